#pragma once

#include "FrequencySearch.h"
#include "StatsColours.h"
#include "StatsWindow.h"

#include <array>

class ListGrid;
class QLabel;
class QTimer;

/// The window "Frequenze Gemelli": how often the twins (11, 22 … 88) came out over the whole
/// archive, singly (`grdRis1`), in pairs (`grdRis2`) and in triples (`grdRis3`), each with the
/// number of draws that held it, every one listed. "Ricerca Gemelli" starts the three searches
/// side by side, each on a worker thread of its own polled by its own 300 ms timer; the
/// buttons come back when the third search is shown, and the three import buttons, each over its
/// own grid's selected row, follow `grdRis3`. A new start joins any worker left from the last
/// one and drops its result, so each grid shows the last search only. Closing stops the timers
/// and joins the workers first. Made anew at each opening (`ShowModal`).
class wStatsFreqGemelli final : public StatsWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wStatsFreqGemelli)
public:
    explicit wStatsFreqGemelli(QWidget* parent = nullptr);
    ~wStatsFreqGemelli() override;

    /// Sets up the three grids.
    void Event_Open() override;
    /// Sets the three grids' columns, headings and alignments; leaves their rows alone.
    void SettaGriglia();

    /// The colours of the grids.
    StatsColours colours;

    // Controls.
    QLabel* lblTitle = nullptr;
    QLabel* lblDescr = nullptr;
    CustButton* cmdElabora = nullptr;
    ListGrid* grdRis1 = nullptr;
    QTimer* TmrRicerca1 = nullptr;
    FrequencySearch ThrRicerca1 { mDB::FrequencyKind::Gemelli1 };
    ListGrid* grdRis2 = nullptr;
    QTimer* TmrRicerca2 = nullptr;
    FrequencySearch ThrRicerca2 { mDB::FrequencyKind::Gemelli2 };
    ListGrid* grdRis3 = nullptr;
    FrequencySearch ThrRicerca3 { mDB::FrequencyKind::Gemelli3 };
    QTimer* TmrRicerca3 = nullptr;
    CustButton* cmdImporta1 = nullptr;
    CustButton* cmdImporta2 = nullptr;
    CustButton* cmdImporta3 = nullptr;

protected:
    /// Stops the timers and joins the workers, then closes.
    void cmdClose_Action() override;

private:
    /// One of the three searches: its grid, timer, worker, import button and twins per row.
    struct Search
    {
        ListGrid* grid;
        QTimer* timer;
        FrequencySearch* worker;
        CustButton* import;
        int size;
    };
    std::array<Search, 3> searches();

    void cmdElabora_Action();
    /// The tick of the timer of search `index` (0 to 2).
    void TmrRicerca_Action(size_t index);
    void cmdImporta_Action(size_t index);
};
