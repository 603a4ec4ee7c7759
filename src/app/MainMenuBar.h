#pragma once

#include <QMenuBar>
#include <QPointer>

class QAction;
class QMenu;

/// The program's one menu bar: "&File", "&Edit", "&Statistiche" and "&Help". It carries no
/// behaviour of its own beyond the standard commands: the main window connects a handler to
/// each Statistics and Help item, found by the item's name.
///
/// Each item is a QAction whose objectName is the item's name; the properties "Index",
/// "AutoEnable" and "CommandKey" keep the rest of its description. The Edit commands go to the
/// focused control as the matching key press; "E&xit" closes the window the bar stands on.
class MainMenuBar final : public QMenuBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainMenuBar)
public:
    /// The single instance, created on the first call.
    static MainMenuBar* instance();

    /// The item with this name (and Index, for the two separators that share a name).
    QAction* item(const QString& name, int index = -1) const;
    /// The top-level menu with this name.
    QMenu* menu(const QString& name) const;

    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();

private:
    MainMenuBar();
    QMenu* addTopMenu(const QString& name, const QString& text);
    QAction* addItem(const QString& menuName,
                     const QString& name,
                     const QString& text,
                     const QString& commandKey = {},
                     int index = -1);
    void sendEditKey(const QKeySequence& keys);
    void quitFromMenu();

    static QPointer<MainMenuBar> s_instance;
};
