#pragma once

#include "StatsWindow.h"

#include <QColor>

#include <array>

class BoxNumber;
class Canvas;
class Numbers90light;
class QLabel;
class QPainter;

/// The window "Andamento dei ritardi per numero": one number picked in `oNum` (a click on another
/// moves the choice, a click on the picked one clears it), its average, longest and current delay,
/// its count of outcomes and its break point in five boxes, and its delay history on the chart
/// with four of those values as reference lines. Made anew at each opening, so every opening
/// starts with no number and "0" in every box.
class wStatsAndamentoRitardi final : public StatsWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wStatsAndamentoRitardi)
public:
    explicit wStatsAndamentoRitardi(QWidget* parent = nullptr);
    ~wStatsAndamentoRitardi() override;

    /// Does nothing: opening computes no value and picks no number.
    void Event_Open() override;
    /// Fills the five boxes for the picked number (every query of no number gives 0) and asks for
    /// a repaint of each box and, last, of the chart.
    void RiDisegnaGrafico();

    QColor ColorGrafBack { 0xFF, 0xFF, 0xFF };
    QColor ColorGrafBorder { 0xFD, 0xC3, 0x00 };
    QColor ColorGrafTextAnno { 0x33, 0x33, 0x33 };
    QColor ColorGrafLinee { 0x88, 0x88, 0x88 };
    QColor ColorGrafLineeLight { 0xDD, 0xDD, 0xDD };

    // Controls, in the order of creation ("Chiudi" and "Guida" are the frame's).
    QLabel* lblTitle = nullptr;
    QLabel* lblDescr = nullptr;
    Numbers90light* oNum = nullptr;
    Canvas* picRis = nullptr;
    BoxNumber* oMedio = nullptr;
    BoxNumber* oMassimo = nullptr;
    BoxNumber* oAttuale = nullptr;
    BoxNumber* oNumUscite = nullptr;
    BoxNumber* oPronostico = nullptr;
    QLabel* lblDescr1 = nullptr;

    /// The boxes whose values the chart draws as reference lines, in drawing order: current
    /// delay, average, break point, longest.
    std::array<BoxNumber*, 4> referenceBoxes() const;

private:
    void buildForm();
    void connectForm();
    /// Every selected number is filled with the colour of "Chiudi".
    void oNum_Open();
    /// Leaves the clicked number as the only candidate, then refreshes.
    void oNum_Action(qint64 number);
    void picRis_Paint(QPainter& p);
};
