#pragma once

#include "StatsWindow.h"

#include <QColor>

class Canvas;
class Numbers90light;
class QComboBox;
class QLabel;
class QPainter;

/// The window "Andamento dei numeri nel tempo": for the year chosen in `cboAnno`, one line per
/// number picked in `oNum` through its outcomes in each month, in the colour the picker fills the
/// number with (the picker is the chart's legend). Made anew at each opening, so every opening
/// starts with no number picked, new colours and the current year.
class wStatsAndamentoNumeri final : public StatsWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wStatsAndamentoNumeri)
public:
    explicit wStatsAndamentoNumeri(QWidget* parent = nullptr);
    ~wStatsAndamentoNumeri() override;

    /// Does nothing: the form's creation has filled the year list.
    void Event_Open() override;
    /// Asks for a repaint of the chart, which reads the year and the picks as they stand then.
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
    QLabel* lblAnno = nullptr;
    QComboBox* cboAnno = nullptr;
    Canvas* picRis = nullptr;
    CustButton* cmdAzzera = nullptr;
    CustButton* cmdSelTutti = nullptr;

private:
    void buildForm();
    void connectForm();
    /// Fills the years, this year first, and selects it.
    void cboAnno_Open();
    void picRis_Paint(QPainter& p);
    void cmdAzzera_Action();
    void cmdSelTutti_Action();
};
