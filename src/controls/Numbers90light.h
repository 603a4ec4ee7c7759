#pragma once

#include "NumberGrid.h"

#include <QColor>
#include <QWidget>

#include <array>

/// The compact 90-number picker: a 10 x 9 grid without group buttons. A click toggles a number;
/// each number shows its own colour when selected, drawn at random when the picker is made.
class Numbers90light : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Numbers90light)
public:
    explicit Numbers90light(QWidget* parent = nullptr);

    QColor ColorBack { 0xFF, 0xFF, 0xFF };
    QColor ColorBackSel { 0xFD, 0xC3, 0x00 };
    QColor ColorBackDisable { 0xC0, 0xC0, 0xC0 };
    QColor ColorBorder { 0xFD, 0xC3, 0x00 };
    QColor ColorBorderSel { 0xFD, 0xC3, 0x00 };
    QColor ColorBorderDisable { 0xFD, 0xC3, 0x00 };
    QColor ColorText { 0x33, 0x33, 0x33 };
    QColor ColorTextSel { 0x33, 0x33, 0x33 };
    QColor ColorTextDisable { 0xFF, 0xFF, 0xFF };
    QString TextFont = QStringLiteral("Open Sans");
    qint64 TextSize = 14;
    bool TextBold = false;
    bool TextUnderline = false;
    numbergrid::States Numeri {};
    qint64 TotNumDisabilitati = 0;
    qint64 TotNumNonSelezionati = 0;
    qint64 TotNumSelezionati = 0;
    /// The fill of each number when selected.
    std::array<QColor, 91> ColorBackNumeri {};

    void AbilitaNumero(qint64 n);
    void DeselezionaNumero(qint64 n);
    void DisabilitaNumero(qint64 n);
    void SelezionaNumero(qint64 n);
    QString GetNumeriStats();
    std::vector<qint64> GetNumeriSelezionati() const;

    numbergrid::CellColours coloursFor(int number) const;

signals:
    void Action(qint64 number, qint64 state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setState(qint64 n, qint64 state);
};
