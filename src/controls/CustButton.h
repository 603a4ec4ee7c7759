#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

/// What the program's self-painted buttons share: the pointer flags and their handling. The
/// pointer entering and leaving and a press change the flags only while enabled; a taken press
/// comes back as a release wherever the pointer is then.
class CanvasButtonBase : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CanvasButtonBase)
public:
    explicit CanvasButtonBase(QWidget* parent = nullptr);

    bool bIsOver = false;
    bool bIsDown = false;

signals:
    void Action();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    /// The release of a taken press while enabled.
    virtual void released();
};

/// A rounded command button with a one-line caption.
class CustButton : public CanvasButtonBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustButton)
public:
    explicit CustButton(QWidget* parent = nullptr);

    QColor ColorBack { 0xFD, 0xC3, 0x00 };
    QColor ColorText { 0x33, 0x33, 0x33 };
    qint64 Radius = 6;
    QColor ColorBorder { 0xFD, 0xC3, 0x00 };
    qint64 TextSize = 14;
    QString TextFont = QStringLiteral("Open Sans");
    bool TextBold = false;
    bool TextUnderline = false;
    QColor ColorTextOver { 0x33, 0x33, 0x33 };
    QColor ColorBackOver { 0xFF, 0xD9, 0x53 };
    QColor ColorBorderOver { 0xFD, 0xC3, 0x00 };
    QColor ColorTextDown { 0x33, 0x33, 0x33 };
    QColor ColorBackDown { 0xD7, 0xA7, 0x00 };
    QColor ColorBorderDown { 0xFD, 0xC3, 0x00 };
    QColor ColorBackDisable { 0xC0, 0xC0, 0xC0 };
    QColor ColorBorderDisable { 0x80, 0x80, 0x80 };
    QColor ColorTextDisable { 0x80, 0x80, 0x80 };

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    /// Raises Action, enabled or not.
    void Push();
    /// The blue colour set of the help buttons.
    void useHelpColours();

    QColor currentBack() const;
    QColor currentBorder() const;
    QColor currentText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString mCaption = QStringLiteral("Custom Buttom");
};

/// The same rounded button showing a picture at its natural size instead of a caption.
class CustImageButton : public CanvasButtonBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustImageButton)
public:
    explicit CustImageButton(QWidget* parent = nullptr);

    QColor ColorBack { 0xFD, 0xC3, 0x00 };
    qint64 Radius = 6;
    QColor ColorBorder { 0xFD, 0xC3, 0x00 };
    QColor ColorBackOver { 0xFF, 0xD9, 0x53 };
    QColor ColorBorderOver { 0xFD, 0xC3, 0x00 };
    QColor ColorBackDown { 0xD7, 0xA7, 0x00 };
    QColor ColorBorderDown { 0xFD, 0xC3, 0x00 };
    QColor ColorBackDisable { 0xC0, 0xC0, 0xC0 };
    QColor ColorBorderDisable { 0x80, 0x80, 0x80 };
    QPixmap Icon;

    void Push();

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A page tab of the main window: a button shaped as a tab that keeps a selected state.
/// Clicking an unselected tab selects it and raises Action; the window deselects the others.
class CustTabButton : public CanvasButtonBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustTabButton)
public:
    explicit CustTabButton(QWidget* parent = nullptr);

    QColor ColorBackSelected { 0x4E, 0x9F, 0x43 };
    QColor ColorTextSelected { 0xFD, 0xC3, 0x00 };
    qint64 Radius = 10;
    QColor ColorBorderSelected { 0xFD, 0xC3, 0x00 };
    QString Caption = QStringLiteral("Custom Buttom");
    qint64 TextSize = 14;
    QString TextFont = QStringLiteral("Open Sans");
    bool TextBold = false;
    bool TextUnderline = false;
    QColor ColorTextOver { 0x33, 0x33, 0x33 };
    QColor ColorBackOver { 0xFF, 0xD9, 0x53 };
    QColor ColorBorderOver { 0xFD, 0xC3, 0x00 };
    QColor ColorTextDown { 0x33, 0x33, 0x33 };
    QColor ColorBackDown { 0xD7, 0xA7, 0x00 };
    QColor ColorBorderDown { 0xFD, 0xC3, 0x00 };
    QColor ColorBackDisable { 0xC0, 0xC0, 0xC0 };
    QColor ColorBorderDisable { 0x80, 0x80, 0x80 };
    QColor ColorTextDisable { 0x80, 0x80, 0x80 };
    QColor ColorBackUnselected { 0xFD, 0xC3, 0x00 };
    QColor ColorBorderUnselected { 0xFD, 0xC3, 0x00 };
    QColor ColorTextUnselected { 0x33, 0x33, 0x33 };

    bool Selected() const { return mSelected; }
    void setSelected(bool selected);
    /// Selects the tab and raises Action, whatever its state.
    void Push();

    QColor currentBack() const;
    QColor currentText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool mSelected = false;
};
