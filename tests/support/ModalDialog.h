#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

/// Runs `open`, which shows a modal dialog of type D, and drives that dialog with `drive` once it
/// shows. A dialog still open after five seconds fails the test and is closed, so nothing hangs.
template <class D> void answerDialog(const std::function<void()>& open, const std::function<void(D&)>& drive)
{
    bool driven = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        driven = true;
        drive(*dialog);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &guard, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->done(QDialog::Rejected);
        }
    });
    poll.start(0);
    guard.start(5000);
    open();
    EXPECT_TRUE(driven) << "no dialog was shown";
}
