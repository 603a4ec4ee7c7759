#pragma once

#include "SpyNumbers.h"
#include "StatsColours.h"
#include "StatsWindow.h"

class ListGrid;
class QLabel;

/// The window "Pronostico numeri Spia e Simpatici": the latest 3000 draws, newest first, on the
/// left (`grdEstr`); the likeable numbers of each number of the selected draw, with a star
/// rating, on the right (`grdSimp`); the numbers of the draw that followed the selected one that
/// are among those likeable numbers framed; and two buttons that send the selected row's or
/// every row's likeable numbers to the builder. Made anew at each opening (`ShowModal`).
class wStatsPronNumSpia final : public StatsWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wStatsPronNumSpia)
public:
    explicit wStatsPronNumSpia(QWidget* parent = nullptr);
    ~wStatsPronNumSpia() override;

    /// Sets up both grids, then loads the draws (`Elabora`), which selects the newest one.
    void Event_Open() override;
    /// Sets both grids' centred columns and their headings.
    void SettaGriglie();
    /// Loads the latest draws into `grdEstr` and selects the first one.
    void Elabora();
    /// Fills `grdSimp` for the draw selected in `grdEstr`: six rows, the first selected, both
    /// import buttons enabled; and, when that draw has a following one in the list, marks the
    /// likeable numbers loaded and repaints `grdEstr` so that it frames the hits.
    void ElaboraSimpatici();

    /// `grdSimp` holds the likeable numbers of the selected draw, which is not the newest.
    bool SimpaticiCaricati = false;
    /// The colours of both grids.
    StatsColours colours;

    // Controls, in the order of creation.
    QLabel* lblTitle = nullptr;
    QLabel* lblDescr = nullptr;
    ListGrid* grdEstr = nullptr;
    CustButton* cmdImporta = nullptr;
    CustButton* cmdImportaTutto = nullptr;
    ListGrid* grdSimp = nullptr;
    QLabel* lblDescrSimp = nullptr;

    /// What the draws list's painter compares: the flag, its selection and the likeable cells.
    spynumbers::HitState hitState() const;

private:
    void buildForm();
    void connectForm();
    statscells::CellBackground grdEstr_Background(int row, int column) const;
    void grdEstr_Change();
    void grdSimp_Change();
    void cmdImporta_Action();
    void cmdImportaTutto_Action();
};
