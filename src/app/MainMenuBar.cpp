/*
 * Builds the program's single menu bar with four top menus, created left to right in the order of
 * the Untitled0 to Untitled3 calls. Each menu is a direct child QMenu whose menu action carries
 * the menu's name. Each item is a QAction named after the item, carrying the AutoEnable and
 * CommandKey properties and, when given, an Index. menu() and item() find menus and items by
 * walking these children by name. Edit items send a key press to the focused control, and Exit
 * closes the window the bar stands on.
 */
#include "MainMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

// A QPointer reads null once the bar is deleted, so instance() then builds a new one instead of
// returning a dangling pointer.
QPointer<MainMenuBar> MainMenuBar::s_instance;

MainMenuBar* MainMenuBar::instance()
{
    if (!s_instance)
        s_instance = new MainMenuBar();
    return s_instance;
}

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

QMenu* MainMenuBar::addTopMenu(const QString& name, const QString& text)
{
    auto* topMenu = new QMenu(text, this);
    topMenu->setObjectName(name);
    QAction* action = topMenu->menuAction();
    action->setObjectName(name);
    // The menu action gets the same AutoEnable and CommandKey properties as an item, with an empty
    // key.
    action->setProperty("AutoEnable", true);
    action->setProperty("CommandKey", QString());
    action->setVisible(true);
    addMenu(topMenu);
    return topMenu;
}

QAction* MainMenuBar::addItem(
    const QString& menuName, const QString& name, const QString& text, const QString& commandKey, int index)
{
    // menuName must already have been added by addTopMenu: menu() looks only among the bar's
    // direct child menus.
    QMenu* target = menu(menuName);
    // Text "-" makes a separator. Separators get no CommandKey property and no shortcut.
    const bool separator = text == QLatin1String("-");
    QAction* action = separator ? target->addSeparator() : target->addAction(text);
    action->setObjectName(name);
    action->setProperty("AutoEnable", true);
    // Index is stored only when given. item() reads a missing Index as 0.
    if (index >= 0)
        action->setProperty("Index", index);
    action->setVisible(true);
    if (!separator) {
        action->setProperty("CommandKey", commandKey);
        // The key is parsed as portable text, so "Ctrl+Z" becomes a shortcut on the action itself.
        if (!commandKey.isEmpty())
            action->setShortcut(QKeySequence::fromString(commandKey, QKeySequence::PortableText));
    }
    return action;
}

QMenu* MainMenuBar::menu(const QString& name) const
{
    return findChild<QMenu*>(name, Qt::FindDirectChildrenOnly);
}

QAction* MainMenuBar::item(const QString& name, int index) const
{
    // Menus are scanned in child order and the first action matching the name (and the Index, when
    // one is asked for) wins.
    const QList<QMenu*> menus = findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    for (QMenu* m : menus) {
        for (QAction* action : m->actions()) {
            if (action->objectName() != name)
                continue;
            if (index < 0 || action->property("Index").toInt() == index)
                return action;
        }
    }
    return nullptr;
}

void MainMenuBar::Untitled0()
{
    addTopMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    QAction* quit = addItem(QStringLiteral("FileMenu"), QStringLiteral("FileQuit"), QStringLiteral("E&xit"));
    // QuitRole lets platforms that have an application menu move Exit into it.
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, &MainMenuBar::quitFromMenu);
}

void MainMenuBar::Untitled1()
{
    const QString edit = QStringLiteral("EditMenu");
    addTopMenu(edit, QStringLiteral("&Edit"));
    struct EditItem
    {
        const char* name;
        const char* text;
        const char* commandKey;
        QKeySequence keys;
    };
    const EditItem items[] = {
        { "EditUndo", "&Undo", "Ctrl+Z", QKeySequence(Qt::CTRL | Qt::Key_Z) },
        { "EditSeparator1", "-", "", {} },
        { "EditCut", "Cu&t", "Ctrl+X", QKeySequence(Qt::CTRL | Qt::Key_X) },
        { "EditCopy", "&Copy", "Ctrl+C", QKeySequence(Qt::CTRL | Qt::Key_C) },
        { "EditPaste", "&Paste", "Ctrl+V", QKeySequence(Qt::CTRL | Qt::Key_V) },
        { "EditClear", "&Delete", "", QKeySequence(Qt::Key_Delete) },
        { "EditSeparator2", "-", "", {} },
        { "EditSelectAll", "Select &All", "Ctrl+A", QKeySequence(Qt::CTRL | Qt::Key_A) },
    };
    for (const EditItem& entry : items) {
        // Names and command keys are plain ASCII; the visible text is read as UTF-8.
        QAction* action = addItem(edit, QString::fromLatin1(entry.name), QString::fromUtf8(entry.text),
                                  QString::fromLatin1(entry.commandKey));
        // Separators carry no keys, so only real commands forward a key. Delete has no command key
        // and hence no shortcut, but choosing it from the menu still sends Delete to the control.
        if (!entry.keys.isEmpty()) {
            const QKeySequence keys = entry.keys;
            // The sequence is captured by value because the items array is local to this method.
            connect(action, &QAction::triggered, this, [this, keys] { sendEditKey(keys); });
        }
    }
}

void MainMenuBar::Untitled2()
{
    const QString stats = QStringLiteral("mnuStatistiche");
    addTopMenu(stats, QStringLiteral("&Statistiche"));
    addItem(stats, QStringLiteral("mnuStatsFreqAmbi"), QStringLiteral("Frequenza Ambi"));
    addItem(stats, QStringLiteral("mnuStatsFreqTerni"), QStringLiteral("Frequenza Terni"));
    addItem(stats, QStringLiteral("mnuStatsFreqGemelli"), QStringLiteral("Frequenza Gemelli"));
    addItem(stats, QStringLiteral("mnuStatsSep1"), QStringLiteral("-"));
    addItem(stats, QStringLiteral("mnuStatsCronomiaFreq"), QStringLiteral("Cronomia Frequenze"));
    addItem(stats, QStringLiteral("mnuStatsCronomiaRit"), QStringLiteral("Cronomia Ritardi"));
    addItem(stats, QStringLiteral("mnuStatsSep2"), QStringLiteral("-"));
    addItem(stats, QStringLiteral("mnuStatsAndamentoNumeri"), QStringLiteral("Andamento dei numeri nel tempo"));
    addItem(stats, QStringLiteral("mnuStatsNumeriInUscitaRit"), QStringLiteral("Andamento dei ritardi per numero"));
    // This separator shares the name mnuStatsSep3 with the later one; Index 1 and 0 tell them
    // apart, and item("mnuStatsSep3") without an index returns this one, which comes first.
    addItem(stats, QStringLiteral("mnuStatsSep3"), QStringLiteral("-"), {}, 1);
    addItem(stats, QStringLiteral("mnuStatsPronNumRit"), QStringLiteral("Pronostico numeri in base ai ritardi"));
    addItem(stats, QStringLiteral("mnuStatsPronNumSpia"), QStringLiteral("Pronostico numeri Spia e Simpatici"));
    addItem(stats, QStringLiteral("mnuStatsSep4"), QStringLiteral("-"));
    addItem(stats, QStringLiteral("mnuStatsFirmaGrafica"), QStringLiteral("Firma Grafica estrazioni"));
    addItem(stats, QStringLiteral("mnuStatsSep3"), QStringLiteral("-"), {}, 0);
    addItem(stats, QStringLiteral("mnuStatsMediaVincite"), QStringLiteral("Importi Medi per Vincita"));
}

void MainMenuBar::Untitled3()
{
    const QString help = QStringLiteral("mnuHelp");
    addTopMenu(help, QStringLiteral("&Help"));
    addItem(help, QStringLiteral("mnuVideoTutorial"), QStringLiteral("Guida per iniziare"));
    addItem(help, QStringLiteral("mnuGuidaAiSistemi"), QStringLiteral("Guida ai sistemi"));
    addItem(help, QStringLiteral("mnuGuidaAgliAlgoritmi"), QStringLiteral("Guida agli algoritmi"));
    addItem(help, QStringLiteral("mnuGuidaVerificaSistema"), QStringLiteral("Guida per verificare un sistema"));
    addItem(help, QStringLiteral("mnuGuidaGiocaOnLine"), QStringLiteral("Guida per giocare online"));
    addItem(help, QStringLiteral("mnuGuidaSettingStampante"), QStringLiteral("Guida per settare la stampante"));
    addItem(help, QStringLiteral("mnuGuidaStatistiche"), QStringLiteral("Guida alle statistiche"));
    addItem(help, QStringLiteral("UntitledSeparator"), QStringLiteral("-"));
    addItem(help, QStringLiteral("mnuSitoWeb"), QStringLiteral("Visita il sito web..."));
    addItem(help, QStringLiteral("mnuSep2"), QStringLiteral("-"));
    addItem(help, QStringLiteral("mnuInfoSu"), QStringLiteral("Informazioni su..."));
}

void MainMenuBar::sendEditKey(const QKeySequence& keys)
{
    // With no control focused, the command does nothing.
    QWidget* target = QApplication::focusWidget();
    if (!target || keys.isEmpty())
        return;
    // Sent straight to the control, so the menu's own shortcut is not triggered again.
    const QKeyCombination combination = keys[0];
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers());
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

void MainMenuBar::quitFromMenu()
{
    // Closing the window runs its close handling, which closes the databases and quits.
    if (QWidget* host = parentWidget())
        host->window()->close();
    else
        QCoreApplication::quit();
}
