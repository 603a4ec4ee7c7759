#pragma once

#include <QColor>
#include <QWidget>

/// A value in large type under a coloured label band, in a box with rounded corners. Setting a
/// property repaints nothing: the owner calls RefreshPaint.
class BoxNumber final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BoxNumber)
public:
    explicit BoxNumber(QWidget* parent = nullptr);

    QString Valore = QStringLiteral("0");
    QString Etichetta = QStringLiteral("Etichetta");
    QColor ColorBorder { 0xFD, 0xC3, 0x00 };
    QColor ColorValoreBack { 0xFF, 0xFE, 0xFE };
    QColor ColorEtichettaBack { 0xFD, 0xC3, 0x00 };
    QColor ColorEtichettaText { 0xFF, 0xFE, 0xFE };
    QColor ColorValoreText { 0x33, 0x33, 0x33 };
    qint64 Arco = 8;
    qint64 TextSizeEtichetta = 20;
    qint64 TextSizeValore = 66;
    bool TextBoldEtichetta = false;
    bool TextBoldValore = true;

    /// Asks for a repaint of the whole box.
    void RefreshPaint();

protected:
    void paintEvent(QPaintEvent* event) override;
};
