#pragma once

#include <QLineEdit>

/// The program's one-line text field: "Open Sans" text, dark on near white, centred. It raises
/// TextChange only when its text really changes (typing or code), and LostFocus when the
/// keyboard focus leaves it. Its text is always plain.
class TextField final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextField)
public:
    /// A field of at most `maximumCharacters` characters with the given text.
    TextField(const QString& text, int maximumCharacters, QWidget* parent = nullptr);

signals:
    void TextChange();
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

/// A straight line of one pixel between two points of its parent, in one colour.
class LineControl final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LineControl)
public:
    explicit LineControl(QWidget* parent = nullptr);

    /// Places the line from (x1, y1) to (x2, y2) in its parent's coordinates: a vertical or
    /// horizontal line (the program draws no other).
    void setPoints(const QLine& line);
    QLine points() const { return m_line; }
    void setLineColor(const QColor& colour);
    QColor LineColor() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine m_line;
    QColor m_colour { 0xFF, 0xFF, 0xFF };
};
