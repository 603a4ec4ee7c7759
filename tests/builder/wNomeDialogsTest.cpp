/*
 * Tests the two name dialogs, wNomeSistema and wNomeAlgoritmo, through one parameterized suite.
 * Each Kind row supplies a factory, and lambdas that reach that dialog's own name property and
 * confirm method by casting the shared NameDialog. Each case opens the dialog modally through ask
 * or answerModal and lets a drive lambda act on it while it is open. Whatever must be seen while
 * it is open, such as the text, the selection, the focus or the visibility, is stored in locals
 * and asserted after the modal call returns. One plain test checks NameDialog::confirmedName
 * directly.
 */
#include "BuilderPage.h"
#include "CustButton.h"
#include "TextField.h"
#include "wNomeAlgoritmo.h"
#include "wNomeSistema.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

/// What tells the two name dialogs apart: their texts, their name property and their confirm
/// method.
struct Kind
{
    // Prints the parameter, suffixes the test names and must equal the dialog's objectName.
    const char* name;
    // Each call builds a fresh dialog, so no state carries over between cases.
    std::function<std::unique_ptr<NameDialog>()> make;
    const char* title;
    const char* label;
    const char* designText;
    // These lambdas cast down to the concrete dialog, which holds only when they get a dialog made
    // by the same row's make.
    std::function<QString(const NameDialog&)> nameOf;
    std::function<void(NameDialog&)> confirm;
    std::function<void(NameDialog&, const QString&)> presetName;
};

// The system row's label ("Nome Sistema") differs in case from its title ("Nome sistema").
// designText is the text the field holds before any caller sets it.
const Kind kKinds[] = {
    { "wNomeSistema", [] { return std::make_unique<wNomeSistema>(); }, "Nome sistema", "Nome Sistema", "Nome sistema",
      [](const NameDialog& d) { return static_cast<const wNomeSistema&>(d).NomeSistema; },
      [](NameDialog& d) { static_cast<wNomeSistema&>(d).SalvaSistema(); },
      [](NameDialog& d, const QString& name) { static_cast<wNomeSistema&>(d).NomeSistema = name; } },
    { "wNomeAlgoritmo", [] { return std::make_unique<wNomeAlgoritmo>(); }, "Nome algoritmo", "Nome algoritmo",
      "Nome algoritmo", [](const NameDialog& d) { return static_cast<const wNomeAlgoritmo&>(d).NomeAlgoritmo; },
      [](NameDialog& d) { static_cast<wNomeAlgoritmo&>(d).SalvaAlgoritmo(); },
      [](NameDialog& d, const QString& name) { static_cast<wNomeAlgoritmo&>(d).NomeAlgoritmo = name; } },
};

/// Runs `open`, which shows the modal dialog, while `drive` works it (see answerDialog).
void answerModal(const std::function<void()>& open, const std::function<void(NameDialog&)>& drive)
{
    // Only fixes the dialog type, so every drive lambda receives a NameDialog&.
    answerDialog<NameDialog>(open, drive);
}

/// Shows `dialog` as every caller does: the proposed name in the field and bDaSalvare false.
void ask(NameDialog& dialog, const QString& proposed, const std::function<void(NameDialog&)>& drive)
{
    // bDaSalvare is reset so that a case can tell a confirmation (true) from a cancel (false)
    // afterwards.
    dialog.txtNome->setText(proposed);
    dialog.bDaSalvare = false;
    // Opened with no parent window; only the centring test passes one.
    answerModal([&] { dialog.ShowModalWithin(nullptr); }, drive);
}

void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void retype(TextField* field, const QString& text)
{
    // Empties the field and types through key events, as a user would, rather than calling
    // setText, so the field's own keystroke handling applies to the new text.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Found by googletest through argument-dependent lookup in this namespace, so failure messages
// show the kind's name instead of raw bytes.
void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

class NameDialogTest : public ::testing::TestWithParam<Kind>
{
};

// The name generator yields "wNomeSistema" and "wNomeAlgoritmo", which are valid test-name
// suffixes because they hold only letters.
INSTANTIATE_TEST_SUITE_P(Both,
                         NameDialogTest,
                         ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

TEST_P(NameDialogTest, ControlsSizeTitleAndFocusAreTheDesigns)
{
    const Kind& kind = GetParam();
    const std::unique_ptr<NameDialog> dialog = kind.make();
    EXPECT_EQ(dialog->objectName(), QString::fromLatin1(kind.name));
    // Expected name, class, geometry and text of each control, in the design's order. pushChiudi
    // sits at negative coordinates, outside the dialog's area.
    const struct
    {
        const char* name;
        const char* kind;
        QRect rect;
        const char* text;
    } controls[] = {
        { "lblNome", "QLabel", { 20, 20, 370, 22 }, kind.label },
        { "cmdClose", "CustButton", { 20, 96, 150, 30 }, "Annulla" },
        { "txtNome", "TextField", { 20, 54, 370, 30 }, kind.designText },
        { "cmdSalva", "CustButton", { 240, 96, 150, 30 }, "Salva" },
        { "pushChiudi", "QPushButton", { -130, -80, 80, 22 }, "Chiudi" },
    };
    // Filled in table order, so the later comparison with children() checks both the creation
    // order and that there are no other children.
    QObjectList created;
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        auto* w = dialog->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        created << w;
        // inherits compares by class name, so a subclass of the expected class also passes.
        EXPECT_TRUE(w->inherits(c.kind)) << w->metaObject()->className();
        EXPECT_EQ(w->geometry(), c.rect);
        QString text;
        // The text to check is taken by widget type. A widget of none of these types leaves it
        // empty, which fails against the non-empty design texts.
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            text = label->text();
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_FALSE(label->wordWrap());
            EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
            text = field->text();
            EXPECT_EQ(field->maxLength(), 255);
            EXPECT_EQ(field->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
            EXPECT_EQ(field->echoMode(), QLineEdit::Normal);
            EXPECT_TRUE(field->inputMask().isEmpty());
            EXPECT_TRUE(field->hasFrame());
            EXPECT_EQ(field->palette().color(QPalette::Text), QColor(0, 0, 0));
            EXPECT_EQ(field->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
        } else if (const auto* button = qobject_cast<const CustButton*>(w)) {
            text = button->Caption();
            EXPECT_EQ(button->ColorBack, QColor(0xFD, 0xC3, 0x00));
        } else if (const auto* push = qobject_cast<const QPushButton*>(w)) {
            text = push->text();
            EXPECT_FALSE(push->autoDefault());
            EXPECT_FALSE(push->isDefault());
        }
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
    // Made in the design's order.
    EXPECT_EQ(dialog->children(), created);

    EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(kind.title));
    // Equal minimum and maximum sizes fix the dialog at 410 by 145.
    EXPECT_EQ(dialog->minimumSize(), QSize(410, 145));
    EXPECT_EQ(dialog->maximumSize(), QSize(410, 145));
    EXPECT_TRUE(dialog->isModal());
    // A customized title bar with the close, minimize and maximize hints all cleared leaves none
    // of those buttons.
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType button :
         { Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint })
        EXPECT_FALSE(dialog->windowFlags().testFlag(button));
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xFF));

    // Only the field and the hidden cancel button take the focus, in that order.
    QWidgetList focusable;
    // Walks the focus chain from the dialog back round to it and keeps the widgets that accept
    // focus.
    for (QWidget* w = dialog->nextInFocusChain(); w != dialog.get(); w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus)
            focusable << w;
    }
    EXPECT_EQ(focusable, (QWidgetList { dialog->txtNome, dialog->pushChiudi }));

    // A dialog that was never shown is neither saving nor holding a name.
    EXPECT_FALSE(dialog->bDaSalvare);
    EXPECT_TRUE(kind.nameOf(*dialog).isEmpty());
}

TEST_P(NameDialogTest, TheProposedNameShowsSelectedInTheFocusedFieldAndTypingReplacesIt)
{
    const std::unique_ptr<NameDialog> dialog = GetParam().make();
    QString shown;
    QString selected;
    QWidget* focused = nullptr;
    dialog->txtNome->setText(QStringLiteral("Sistema 12 numeri"));
    // Whatever part of it was selected before.
    dialog->txtNome->setSelection(2, 3);
    dialog->bDaSalvare = false;
    answerModal([&] { dialog->ShowModalWithin(nullptr); },
                [&](NameDialog& d) {
                    shown = d.txtNome->text();
                    selected = d.txtNome->selectedText();
                    focused = d.focusWidget();
                    // Typed into the field as it opened, with nothing clicked first.
                    QTest::keyClicks(d.txtNome, QStringLiteral("Ambo <b>secco</b>"));
                    click(d.cmdSalva);
                });
    EXPECT_EQ(shown, QStringLiteral("Sistema 12 numeri"));
    // The selection equal to the whole shown text proves that everything was selected.
    EXPECT_EQ(selected, shown);
    EXPECT_EQ(focused, dialog->txtNome);
    EXPECT_TRUE(dialog->bDaSalvare);
    // Because the whole text was selected, the keystrokes replace it. The markup stays literal,
    // with no rich-text interpretation.
    EXPECT_EQ(GetParam().nameOf(*dialog), QStringLiteral("Ambo <b>secco</b>"));
}

// Every way of confirming is crossed with every text, giving 4 × 4 = 16 fresh dialogs.
TEST_P(NameDialogTest, ConfirmingGivesTheTrimmedNameAndBlankGivesAnEmptyOne)
{
    const Kind& kind = GetParam();
    const struct
    {
        const char* way;
        std::function<void(NameDialog&)> confirm;
    } ways[] = {
        { "Salva", [](NameDialog& d) { click(d.cmdSalva); } },
        { "Return", [](NameDialog& d) { QTest::keyClick(d.txtNome, Qt::Key_Return); } },
        { "Enter", [](NameDialog& d) { QTest::keyClick(d.txtNome, Qt::Key_Enter, Qt::KeypadModifier); } },
        { "confirm method", kind.confirm },
    };
    // Only the outer blanks go: " Nome  con spazi   " keeps its inner double space. Empty and
    // all-blank input both confirm with an empty name.
    const struct
    {
        const char* typed;
        const char* name;
    } texts[] = {
        { "  Sistema prova  ", "Sistema prova" },
        { " Nome  con spazi   ", "Nome  con spazi" },
        { "", "" },
        { "   ", "" },
    };
    for (const auto& w : ways) {
        for (const auto& t : texts) {
            SCOPED_TRACE(std::string(w.way) + " on '" + t.typed + "'");
            const std::unique_ptr<NameDialog> dialog = kind.make();
            ask(*dialog, QStringLiteral("Proposta"), [&](NameDialog& d) {
                retype(d.txtNome, QString::fromUtf8(t.typed));
                w.confirm(d);
            });
            // Even an empty name counts as a confirmation: bDaSalvare is true and the result is
            // Accepted.
            EXPECT_TRUE(dialog->bDaSalvare);
            EXPECT_EQ(kind.nameOf(*dialog), QString::fromUtf8(t.name));
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
        }
    }
}

TEST_P(NameDialogTest, ReturnConfirmsOnItsReleaseAndOnlyAfterItsOwnPress)
{
    const Kind& kind = GetParam();
    const std::unique_ptr<NameDialog> dialog = kind.make();
    bool openAfterPress = false;
    bool openAfterStrayRelease = false;
    // The proposed text here is already what is confirmed, since nothing is retyped. The trimmed
    // "Sistema prova" shows the release confirmed it.
    ask(*dialog, QStringLiteral("  Sistema prova  "), [&](NameDialog& d) {
        // The release of a Return pressed before the dialog opened.
        QTest::keyRelease(d.txtNome, Qt::Key_Return);
        // A release with no matching press inside the dialog must leave it open, and so must the
        // press alone. Only the release of its own press closes it.
        openAfterStrayRelease = d.isVisible();
        QTest::keyPress(d.txtNome, Qt::Key_Return);
        openAfterPress = d.isVisible();
        QTest::keyRelease(d.txtNome, Qt::Key_Return);
    });
    EXPECT_TRUE(openAfterStrayRelease);
    EXPECT_TRUE(openAfterPress);
    EXPECT_TRUE(dialog->bDaSalvare);
    EXPECT_EQ(kind.nameOf(*dialog), QStringLiteral("Sistema prova"));
}

TEST_P(NameDialogTest, AnnullaEscapeAndClosingCancelWhateverWasTyped)
{
    const Kind& kind = GetParam();
    const struct
    {
        const char* way;
        std::function<void(NameDialog&)> cancel;
    } ways[] = {
        { "Annulla", [](NameDialog& d) { click(d.cmdClose); } },
        { "Escape", [](NameDialog& d) { QTest::keyClick(d.txtNome, Qt::Key_Escape); } },
        { "hidden button", [](NameDialog& d) { d.pushChiudi->click(); } },
        { "closing", [](NameDialog& d) { d.close(); } },
        { "AnnullaSalvataggio", [](NameDialog& d) { d.AnnullaSalvataggio(); } },
    };
    // Five ways of cancelling, each on a fresh dialog.
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        const std::unique_ptr<NameDialog> dialog = kind.make();
        ask(*dialog, QStringLiteral("Proposta"), [&](NameDialog& d) {
            retype(d.txtNome, QStringLiteral("Sistema prova"));
            // Whatever the properties hold, cancelling clears them.
            d.bDaSalvare = true;
            kind.presetName(d, QStringLiteral("Sistema prova"));
            w.cancel(d);
        });
        EXPECT_FALSE(dialog->bDaSalvare);
        EXPECT_TRUE(kind.nameOf(*dialog).isEmpty());
        EXPECT_FALSE(dialog->isVisible());
    }
}

// The field caps its text at 255 UTF-16 units and the confirmed name never exceeds that.
TEST_P(NameDialogTest, TheNameNeverExceeds255Characters)
{
    const Kind& kind = GetParam();
    const QString longest(255, QLatin1Char('a'));
    const struct
    {
        const char* what;
        QString proposed;
        QString typed;
        QString name;
    } cases[] = {
        { "typed beyond the limit", QString(), QString(300, QLatin1Char('a')), longest },
        { "proposed beyond the limit", QString(300, QLatin1Char('a')), QString(), longest },
        { "blanks counted by the field", QStringLiteral("  ") + longest, QString(), QString(253, QLatin1Char('a')) },
        // A character outside the basic plane is two UTF-16 units: the field may keep only the
        // first; the name drops that lone half.
        { "a pair cut by the field", QString(254, QLatin1Char('a')) + QString::fromUtf8("\U0001F340"), QString(),
          QString(254, QLatin1Char('a')) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<NameDialog> dialog = kind.make();
        // Measured inside drive, while the field still holds the text.
        qsizetype held = 0;
        ask(*dialog, c.proposed, [&](NameDialog& d) {
            // An empty typed string means the proposed text is confirmed as it stands.
            if (!c.typed.isEmpty())
                retype(d.txtNome, c.typed);
            held = d.txtNome->text().size();
            click(d.cmdSalva);
        });
        EXPECT_LE(held, 255);
        EXPECT_TRUE(dialog->bDaSalvare);
        EXPECT_EQ(kind.nameOf(*dialog), c.name);
    }
}

// The name is trimmed first and then cut to 255 UTF-16 units without splitting a surrogate pair.
TEST(NameDialogName, TrimsAndCutsTo255Characters)
{
    const QString pair = QString::fromUtf8("\U0001F340");
    // Worked cases. Non-breaking (U+00A0) and ideographic (U+3000) spaces are trimmed too. 300
    // letters padded with blanks give 255. 254 letters plus a pair make 256 units, and the cut at
    // 255 would split the pair, so 254 remain. 253 letters plus a pair make exactly 255 and are
    // kept whole.
    const struct
    {
        QString text;
        QString name;
    } cases[] = {
        { QStringLiteral(" \t Terno \r\n"), QStringLiteral("Terno") },
        { QStringLiteral(" \t\n "), QString() },
        { QString(), QString() },
        { QString::fromUtf8("\u00A0Terno\u3000"), QStringLiteral("Terno") },
        { QStringLiteral("  ") + QString(300, QLatin1Char('b')) + QStringLiteral("  "),
          QString(255, QLatin1Char('b')) },
        { QString(254, QLatin1Char('c')) + pair, QString(254, QLatin1Char('c')) },
        { QString(253, QLatin1Char('c')) + pair, QString(253, QLatin1Char('c')) + pair },
    };
    for (const auto& c : cases) {
        // The input's length identifies the failing case.
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(NameDialog::confirmedName(c.text), c.name);
    }
}

TEST_P(NameDialogTest, ShownWithinAWindowItIsItsChildCentredOnIt)
{
    // Worked example: x = 100 + (1260 − 410) / 2 = 525 and y = 50 + (800 − 145) / 2 = 377.5,
    // giving 377. For the narrow window, x = 100 + (300 − 410) / 2 = 45 and y = 50 + 0.5, giving
    // 50.
    const struct
    {
        QRect parent;
        QPoint expected;
    } cases[] = {
        // The half pixel of the vertical offset is dropped.
        { { 100, 50, 1260, 800 }, { 525, 377 } },
        // A narrower window: the dialog reaches beyond its left edge.
        { { 100, 50, 300, 146 }, { 45, 50 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent.width());
        QWidget parent;
        parent.setGeometry(c.parent);
        parent.show();
        // The parent is shown and exposed first, so the dialog is placed against a window that is
        // really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        const std::unique_ptr<NameDialog> dialog = GetParam().make();
        QWidget* shownParent = nullptr;
        QRect shownAt;
        answerModal([&] { dialog->ShowModalWithin(&parent); },
                    [&](NameDialog& d) {
                        shownParent = d.parentWidget();
                        shownAt = d.geometry();
                        click(d.cmdClose);
                    });
        EXPECT_EQ(shownParent, &parent);
        // The expected position is in the same coordinates as the parent's geometry, and the size
        // stays the fixed 410 by 145.
        EXPECT_EQ(shownAt, QRect(c.expected, QSize(410, 145)));
    }
}

} // namespace
