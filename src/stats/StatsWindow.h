#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>

class CustButton;
class MainWindowLinks;
class QLabel;
class RectFrame;
class contOptionalBox;

/// How a statistics window is framed: its object name, title, fixed size, the path of its guide
/// page on the program's web site, and where its "Chiudi" and "Guida" buttons stand.
struct StatsFrameSpec
{
    QString objectName;
    QString title;
    QSize size;
    /// Appended to the web site's address ("/pronostico-ritardi/").
    QString helpPath;
    QRect closeRect { 20, 648, 200, 32 };
    QRect guideRect;
};

/// The frame every statistics window shares. The window is a QDialog made anew at each opening
/// and shown by `ShowModal`: its `Event_Open` runs, it is centred on the main screen and
/// `exec()` returns once it has closed. It has a fixed size, a title bar with only a close box,
/// the background 4E9F43, a gold "Chiudi" (`cmdClose`) and a blue "Guida" (`cmdGuida`, which
/// opens the window's guide page through the URL seam and changes nothing else).
///
/// Closing: "Chiudi", the Esc key and the close box all end in `cmdClose`'s Push, so a window
/// that has to refuse closing (or tidy up first) does it in one place, `cmdClose_Action`, and
/// Esc works even while "Chiudi" is disabled.
///
/// The grids of a statistics window count as active while the window is the active window
/// (`statsgrid::isActive`); the frame repaints every grid when that changes.
class StatsWindow : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatsWindow)
public:
    ~StatsWindow() override;

    /// Runs the window's opening, centres it on the main screen and shows it modally; returns
    /// when the window has closed.
    void ShowModal();
    /// The window's opening: sets up its grids and fills them. `ShowModal` runs it before the
    /// window shows.
    virtual void Event_Open() = 0;

    /// The main window, through which the imports reach the builder page; set by the opener.
    MainWindowLinks* ParentWindow = nullptr;

    CustButton* cmdClose = nullptr;
    CustButton* cmdGuida = nullptr;

    /// The address "Guida" opens: the web site's address followed by the window's guide path.
    QString helpAddress() const;

protected:
    StatsWindow(const StatsFrameSpec& spec, QWidget* parent);

    /// Esc and the close box: pushes "Chiudi".
    void reject() override;
    void changeEvent(QEvent* event) override;
    /// What "Chiudi" does: closes the window.
    virtual void cmdClose_Action();

private:
    void cmdGuida_Action();

    QString m_helpPath;
};

/// The controls of the statistics windows in their shared looks. Each is created with its
/// object name and settings only; the caller connects it afterwards.
namespace statsform {

enum class ButtonLook
{
    Gold, ///< "Chiudi" and the import buttons
    Blue, ///< "Guida"
};

/// A rounded button: radius 6, "Open Sans" 14, gold or blue, grey while disabled; it takes no
/// keyboard focus.
CustButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& rect, ButtonLook look);

/// A label in the system font at `pixelSize`, text FFFEFE, left-aligned, plain text, not
/// selectable; `wrap` lets it run over several lines. `rect` is in the parent's coordinates.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& rect, int pixelSize, bool wrap);

/// An option box: the round check on the left, gold mark on white, border 666666, caption
/// FEFEFE in the system font 14; it takes no keyboard focus. `rect` is in the parent's
/// coordinates.
contOptionalBox* option(QWidget* parent, const char* name, const QString& caption, const QRect& rect, bool on);

/// A frame filled with 4E9F43 and bordered by one pixel of FDC300.
RectFrame* frame(QWidget* parent, const char* name, const QRect& rect);

} // namespace statsform
