#pragma once

#include "CustButton.h"
#include "Fakes.h"
#include "MainWindowLinks.h"
#include "contCreaSistema.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

/// The main window as far as the page needs it: something to be attached to, and the window the
/// page's dialogs show within (none unless a test gives one).
class NoWindow final : public MainWindowLinks
{
public:
    NoWindow() = default;
    explicit NoWindow(QWidget* window)
        : m_window(window)
    { }
    QWidget* windowWidget() override { return m_window; }
    QColor mainColour() const override { return QColor(0x4E, 0x9F, 0x43); }
    contStorico* storico() const override { return nullptr; }
    contCreaSistema* creaSistema() const override { return nullptr; }
    contSistemiSalvati* sistemiSalvati() const override { return nullptr; }
    contAlgoritmi* algoritmi() const override { return nullptr; }
    contImpStampante* impStampante() const override { return nullptr; }
    CustTabButton* creaSistemaButton() const override { return nullptr; }
    void RefreshMontepremio() override { }
    void RefreshDicGiocaOnline() override { }
    void VisualizzaPopupNuovaVersione(const QString&) override { }

private:
    QWidget* m_window = nullptr;
};

/// The page opened as the main window opens it: its own opening, attached through Open, then
/// the start-up's push of "Azzera condizioni"; shown at its design size.
class BuilderPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = std::make_unique<contCreaSistema>();
        QObject::connect(page.get(), &contCreaSistema::Open, page.get(), [this] { page->setParentWindow(&links); });
        page->Event_Open();
        page->cmdAzzeraCondizioni->Push();
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    /// A control's rectangle in the page's coordinates, also for one inside a frame.
    QRect pageRect(const QWidget* control) const
    {
        return QRect(control->mapTo(page.get(), QPoint()), control->size());
    }
    QWidget* control(const char* name) const { return page->findChild<QWidget*>(QString::fromLatin1(name)); }
    void resizeTo(int height)
    {
        page->resize(1260, height);
        QCoreApplication::processEvents();
    }

    NoWindow links;
    std::unique_ptr<contCreaSistema> page;
};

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
