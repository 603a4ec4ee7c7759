/*
 * Runs the real Qt dialog service installed by seams::installQtServices and inspects the message
 * boxes it shows. Each call blocks while its box is open, so the check is queued first on a
 * zero-time single-shot timer. The timer then fires inside the box's event loop, finds the visible
 * QMessageBox among the top-level widgets, reads it and closes it with done, which lets the call
 * return. A scope guard puts back the fake dialogs, URL opener and print dialogs, so later tests
 * still run against the fakes.
 */
#include "WidgetSeams.h"
#include "Fakes.h"
#include "GuiFakes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// The text format of each label of the message box the call shows, by the label's text; the box
/// is closed as soon as it is up.
QHash<QString, Qt::TextFormat> shownFormats(const std::function<void()>& call)
{
    QHash<QString, Qt::TextFormat> formats;
    // A zero timeout runs the lambda at the next turn of the event loop, which is the box's own
    // loop, since call() does not return until the box closes.
    QTimer::singleShot(0, [&formats] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            // Skips other top-level widgets and any box that is not visible.
            if (!box || !box->isVisible())
                continue;
            // Keyed by label text, so a test looks up the format of the label showing a given
            // string.
            for (const QLabel* label : box->findChildren<QLabel*>())
                formats.insert(label->text(), label->textFormat());
            // Closing the box is what lets call() return.
            box->done(QDialog::Rejected);
        }
    });
    // The timer was queued before this call, because nothing after it runs while the box is open.
    call();
    return formats;
}

} // namespace

TEST(QtDialogs, MessageBoxesShowDatabaseTextsAsTheyAre)
{
    seams::installQtServices();
    // Runs when the test ends, even after a failed assertion, so the fakes are reinstalled either
    // way.
    const auto restoreFakes = qScopeGuard([] {
        seams::setDialogs(&fakes::dialogs());
        seams::setUrlOpener(&fakes::urlOpener());
        seams::setPrintDialogs(&fakes::printDialogs());
    });
    // Both texts hold tags, so a label that read them as rich text would show bold and italic
    // instead of the literal characters.
    const QString message = QStringLiteral("<b>Routine</b> CreateField");
    const QString explanation = QStringLiteral("1 - no such table: <i>T</i>");
    const struct
    {
        std::function<void()> call;
        bool explained;
    } cases[] = {
        { [&] { seams::dialogs().messageBox(message); }, false },
        { [&] { seams::dialogs().showMessage(QStringLiteral("Error"), message, explanation, false); }, true },
        { [&] { seams::dialogs().showMessage(QStringLiteral("Error"), message, explanation, true); }, true },
        { [&] { seams::dialogs().askYesNo(QStringLiteral("Error"), message, explanation); }, true },
    };
    for (const auto& c : cases) {
        const QHash<QString, Qt::TextFormat> formats = shownFormats(c.call);
        // AutoText is the fallback, so a label that is missing from the map fails the check, since
        // only PlainText passes.
        EXPECT_EQ(formats.value(message, Qt::AutoText), Qt::PlainText);
        // Only the calls given an explanation show one; messageBox takes none to check.
        if (c.explained) {
            EXPECT_EQ(formats.value(explanation, Qt::AutoText), Qt::PlainText);
        }
    }
}

TEST(QtDialogs, MessageBoxesAreWideEnoughForTheirTitles)
{
    seams::installQtServices();
    const auto restoreFakes = qScopeGuard([] {
        seams::setDialogs(&fakes::dialogs());
        seams::setUrlOpener(&fakes::urlOpener());
        seams::setPrintDialogs(&fakes::printDialogs());
    });
    // The title is measured in the bold application font.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // Short texts under titles of every length: the box leaves the title room beside the title
    // bar's icon and buttons.
    for (const QString& title : { QStringLiteral("Elaborazione sistema"), QStringLiteral("Salva sistema"),
                                  QStringLiteral("Impossibile aprire il database delle estrazioni") }) {
        const struct
        {
            const char* kind;
            std::function<void()> call;
        } cases[] = {
            { "message", [&] { seams::dialogs().showMessage(title, QStringLiteral("Ok"), QStringLiteral("Sì"), false); } },
            { "yes/no message", [&] { seams::dialogs().showMessage(title, QStringLiteral("Ok"), QString(), true); } },
            { "question", [&] { seams::dialogs().askYesNo(title, QStringLiteral("Ok?"), QString()); } },
        };
        for (const auto& c : cases) {
            int width = 0;
            // Reads the width of the visible box inside its own event loop, then closes it so the
            // call returns.
            QTimer::singleShot(0, [&width] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    auto* box = qobject_cast<QMessageBox*>(top);
                    if (!box || !box->isVisible())
                        continue;
                    width = box->width();
                    box->done(QDialog::Rejected);
                }
            });
            c.call();
            // The box must be at least the title's width plus 120 pixels, the room the test leaves
            // for the title bar's icon and buttons.
            EXPECT_GE(width, metrics.horizontalAdvance(title) + 120) << title.toStdString() << " " << c.kind;
        }
    }
}
