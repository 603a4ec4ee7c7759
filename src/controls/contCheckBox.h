#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

/// What the check box and the option box share: a painted box with a caption; a click released
/// over the control asks BeforeAction, then toggles Value and raises Action once.
class BoxControlBase : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BoxControlBase)
public:
    enum EnumCheckSide : qint64
    {
        BoxLeft = 0,
        BoxRight = 1
    };

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    bool Value() const { return mValue; }
    /// The check box raises Action at every set, the option box never.
    virtual void setValue(bool value) = 0;
    /// The click: BeforeAction, then the toggle and one Action.
    void Push();
    /// Asked before a toggle; true refuses it. None connected counts as false.
    std::function<bool()> BeforeAction;

    QColor ColorCheck;
    QColor ColorText;
    qint64 TextSize = 12;
    bool TextBold = false;
    /// "System" names the platform's default interface font.
    QString TextFont = QStringLiteral("System");
    qint64 OffsetBorder = 1;
    QColor ColorBorder { 0x66, 0x66, 0x66 };
    qint64 CheckSide = BoxLeft;
    qint64 OffsetCheck = 1;
    qint64 BorderWidth = 2;
    QColor ColorBackCheck { 0xFF, 0xFF, 0xFF };

signals:
    void Action();

protected:
    BoxControlBase(bool round, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    /// Colours of the inside and of the caption (the check box greys both while disabled).
    virtual QColor insideColour() const { return ColorBackCheck; }
    virtual QColor captionColour() const { return ColorText; }
    /// Whether Push must raise Action itself (the option box's Value set does not).
    virtual bool pushRaisesAction() const = 0;

    void storeValue(bool value);

private:
    bool m_round;
    QString mCaption = QStringLiteral("Button");
    bool mValue = false;
};

/// A check box with a square box. Setting Value raises Action every time, also to the value it
/// already holds.
class contCheckBox final : public BoxControlBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contCheckBox)
public:
    explicit contCheckBox(QWidget* parent = nullptr);
    void setValue(bool value) override;
    QColor ColorDisabled { 0x99, 0x99, 0x99 };

protected:
    QColor insideColour() const override;
    QColor captionColour() const override;
    bool pushRaisesAction() const override { return false; }
};

/// An option box with a round box. Setting Value raises nothing, so a handler can clear the
/// other boxes of its group.
class contOptionalBox final : public BoxControlBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contOptionalBox)
public:
    explicit contOptionalBox(QWidget* parent = nullptr);
    void setValue(bool value) override;

protected:
    bool pushRaisesAction() const override { return true; }
};
