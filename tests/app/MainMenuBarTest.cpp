/*
 * Tests the shared main menu bar. The bar has four top-level menus whose items match kTree in
 * order, including names, captions, shortcuts, separators, visibility and the AutoEnable property.
 * Items are found by object name, with an index to choose between equal names. The Edit items act
 * on the focused widget, and FileQuit closes the window the bar stands on. The same instance
 * serves every test, so a test that gives the bar a parent takes it back before its window is
 * deleted.
 */
#include "MainMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One expected menu entry; an empty shortcut means none, since QKeySequence::fromString of "" is
// an empty sequence.
struct Item
{
    const char* name;
    const char* text; // "-" for a separator
    const char* shortcut;
};

// The expected menus in display order. Two Statistiche separators share the name mnuStatsSep3, and
// the index test relies on that.
const std::vector<std::pair<QString, std::vector<Item>>> kTree = {
    { QStringLiteral("FileMenu"), { { "FileQuit", "E&xit", "" } } },
    { QStringLiteral("EditMenu"),
      { { "EditUndo", "&Undo", "Ctrl+Z" },
        { "EditSeparator1", "-", "" },
        { "EditCut", "Cu&t", "Ctrl+X" },
        { "EditCopy", "&Copy", "Ctrl+C" },
        { "EditPaste", "&Paste", "Ctrl+V" },
        { "EditClear", "&Delete", "" },
        { "EditSeparator2", "-", "" },
        { "EditSelectAll", "Select &All", "Ctrl+A" } } },
    { QStringLiteral("mnuStatistiche"),
      { { "mnuStatsFreqAmbi", "Frequenza Ambi", "" },
        { "mnuStatsFreqTerni", "Frequenza Terni", "" },
        { "mnuStatsFreqGemelli", "Frequenza Gemelli", "" },
        { "mnuStatsSep1", "-", "" },
        { "mnuStatsCronomiaFreq", "Cronomia Frequenze", "" },
        { "mnuStatsCronomiaRit", "Cronomia Ritardi", "" },
        { "mnuStatsSep2", "-", "" },
        { "mnuStatsAndamentoNumeri", "Andamento dei numeri nel tempo", "" },
        { "mnuStatsNumeriInUscitaRit", "Andamento dei ritardi per numero", "" },
        { "mnuStatsSep3", "-", "" },
        { "mnuStatsPronNumRit", "Pronostico numeri in base ai ritardi", "" },
        { "mnuStatsPronNumSpia", "Pronostico numeri Spia e Simpatici", "" },
        { "mnuStatsSep4", "-", "" },
        { "mnuStatsFirmaGrafica", "Firma Grafica estrazioni", "" },
        { "mnuStatsSep3", "-", "" },
        { "mnuStatsMediaVincite", "Importi Medi per Vincita", "" } } },
    { QStringLiteral("mnuHelp"),
      { { "mnuVideoTutorial", "Guida per iniziare", "" },
        { "mnuGuidaAiSistemi", "Guida ai sistemi", "" },
        { "mnuGuidaAgliAlgoritmi", "Guida agli algoritmi", "" },
        { "mnuGuidaVerificaSistema", "Guida per verificare un sistema", "" },
        { "mnuGuidaGiocaOnLine", "Guida per giocare online", "" },
        { "mnuGuidaSettingStampante", "Guida per settare la stampante", "" },
        { "mnuGuidaStatistiche", "Guida alle statistiche", "" },
        { "UntitledSeparator", "-", "" },
        { "mnuSitoWeb", "Visita il sito web...", "" },
        { "mnuSep2", "-", "" },
        { "mnuInfoSu", "Informazioni su...", "" } } },
};

} // namespace

TEST(MainMenuBar, IsBuiltOnceAndSharedByEveryRequest)
{
    EXPECT_EQ(MainMenuBar::instance(), MainMenuBar::instance());
    // One top-level action for each of the four menus.
    EXPECT_EQ(MainMenuBar::instance()->actions().size(), 4);
}

TEST(MainMenuBar, HoldsTheMenuTreeWithCaptionsAndShortcuts)
{
    MainMenuBar* bar = MainMenuBar::instance();
    const QList<QAction*> tops = bar->actions();
    // The size is checked first, so indexing tops and captions by m cannot go out of range.
    ASSERT_EQ(tops.size(), static_cast<int>(kTree.size()));
    const QStringList captions { QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Statistiche"),
                                 QStringLiteral("&Help") };
    for (size_t m = 0; m < kTree.size(); ++m) {
        const auto& [menuName, items] = kTree[m];
        EXPECT_EQ(tops[static_cast<int>(m)]->objectName(), menuName);
        EXPECT_EQ(tops[static_cast<int>(m)]->text(), captions[static_cast<int>(m)]);
        const QList<QAction*> actions = bar->menu(menuName)->actions();
        ASSERT_EQ(actions.size(), static_cast<int>(items.size())) << menuName.toStdString();
        for (size_t i = 0; i < items.size(); ++i) {
            QAction* action = actions[static_cast<int>(i)];
            const Item& expected = items[i];
            SCOPED_TRACE(expected.name);
            EXPECT_EQ(action->objectName(), QString::fromLatin1(expected.name));
            EXPECT_TRUE(action->isVisible());
            // Every entry, separators included, carries AutoEnable set to true.
            EXPECT_TRUE(action->property("AutoEnable").toBool());
            if (QLatin1String(expected.text) == QLatin1String("-")) {
                EXPECT_TRUE(action->isSeparator());
            } else {
                EXPECT_EQ(action->text(), QString::fromUtf8(expected.text));
                EXPECT_EQ(action->shortcut(), QKeySequence::fromString(QString::fromLatin1(expected.shortcut)));
            }
        }
    }
}

TEST(MainMenuBar, TheTwoSeparatorsThatShareANameAreToldApartByIndex)
{
    MainMenuBar* bar = MainMenuBar::instance();
    const QList<QAction*> stats = bar->menu(QStringLiteral("mnuStatistiche"))->actions();
    // The index chooses among entries with the same name. Here index 1 is the separator right
    // after mnuStatsNumeriInUscitaRit, and index 0 is the one right before mnuStatsMediaVincite.
    QAction* one = bar->item(QStringLiteral("mnuStatsSep3"), 1);
    QAction* zero = bar->item(QStringLiteral("mnuStatsSep3"), 0);
    ASSERT_TRUE(one && zero);
    EXPECT_NE(one, zero);
    EXPECT_EQ(stats.indexOf(one) - 1, stats.indexOf(bar->item(QStringLiteral("mnuStatsNumeriInUscitaRit"))));
    EXPECT_EQ(stats.indexOf(zero) + 1, stats.indexOf(bar->item(QStringLiteral("mnuStatsMediaVincite"))));
}

TEST(MainMenuBar, EditCommandsReachTheFocusedControl)
{
    QMainWindow window;
    auto* field = new QLineEdit(QStringLiteral("numeri"), &window);
    window.setCentralWidget(field);
    window.show();
    field->setFocus();
    // Edit commands act on the focused widget, so the window must be active and the field must
    // hold focus before any item is triggered.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), field);

    MainMenuBar* bar = MainMenuBar::instance();
    // Trace: select all selects "numeri", cut empties the field and puts "numeri" on the
    // clipboard, two pastes give "numerinumeri", undo drops the last paste, and Delete with the
    // cursor at 0 removes the "n".
    bar->item(QStringLiteral("EditSelectAll"))->trigger();
    EXPECT_EQ(field->selectedText(), QStringLiteral("numeri"));
    bar->item(QStringLiteral("EditCut"))->trigger();
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("numeri"));
    bar->item(QStringLiteral("EditPaste"))->trigger();
    bar->item(QStringLiteral("EditPaste"))->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("numerinumeri"));
    bar->item(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("numeri"));
    field->setCursorPosition(0);
    bar->item(QStringLiteral("EditClear"))->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("umeri"));
}

TEST(MainMenuBar, ExitClosesTheWindowTheBarStandsOn)
{
    auto* window = new QMainWindow;
    // setMenuBar makes the window the bar's parent, so deleting the window would also delete the
    // shared bar unless the bar is unparented first.
    window->setMenuBar(MainMenuBar::instance());
    window->show();
    ASSERT_TRUE(window->isVisible());
    // Triggering Exit hides the window holding the bar; the bar itself is left in place.
    MainMenuBar::instance()->item(QStringLiteral("FileQuit"))->trigger();
    EXPECT_FALSE(window->isVisible());
    // Take the bar back so it outlives this window.
    MainMenuBar::instance()->setParent(nullptr);
    delete window;
    // Four menus after the delete show the bar survived its former window.
    EXPECT_EQ(MainMenuBar::instance()->actions().size(), 4);
}
