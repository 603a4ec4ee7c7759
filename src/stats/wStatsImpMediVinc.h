#pragma once

#include "StatsWindow.h"

class QLabel;
class contImpMediVinc;

/// The window "Importi Medi per Vincita": the average prize paid to one winner in each category
/// over the whole archive, in the archive page's average box, beside an explanation. The query
/// runs once per opening; a failed one leaves the box's "0,00".
class wStatsImpMediVinc final : public StatsWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wStatsImpMediVinc)
public:
    explicit wStatsImpMediVinc(QWidget* parent = nullptr);
    ~wStatsImpMediVinc() override;

    /// Fills the box's six value labels.
    void Event_Open() override;

    // Controls, in the order of creation ("Chiudi" and "Guida" are the frame's).
    QLabel* lblTitle = nullptr;
    contImpMediVinc* cntRiep = nullptr;
    QLabel* lblDescr = nullptr;
};
