#pragma once

#include "StatsColours.h"
#include "StatsWindow.h"

#include <array>

class ListGrid;
class QLabel;

/// The window "Pronostico numeri in base ai ritardi": the numbers with their count of
/// appearances, longest, average and current delay, break point and a rating of 0 to 5 stars,
/// in the order and through the filter its two groups of option boxes choose (one box on in
/// each group), and two buttons that send the selected number or every listed number to the
/// builder. Made anew at each opening (`ShowModal`), so every opening starts from "Numero
/// Uscite" and "Ritardo attuale >= Punto di Rottura".
class wStatsPronNumRit final : public StatsWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(wStatsPronNumRit)
public:
    explicit wStatsPronNumRit(QWidget* parent = nullptr);
    ~wStatsPronNumRit() override;

    /// Sets up the grid, then lists the numbers (`Elabora`).
    void Event_Open() override;
    /// Sets the grid's seven centred columns and their headings.
    void SettaGriglia();
    /// Lists the numbers for the boxes that are on: the grid's rows, both import buttons
    /// (enabled only with rows) and the first row selected.
    void Elabora();

    /// The clauses of the last run, as the log shows them.
    QString QueryFiltro;
    QString QueryOrder;
    /// The colours of the grid.
    StatsColours colours;

    // Controls, in the order of creation.
    RectFrame* rct2 = nullptr;
    QLabel* lblOrdina = nullptr;
    contOptionalBox* optOrdinaRitMedio = nullptr;
    contOptionalBox* optOrdinaRitAttuale = nullptr;
    contOptionalBox* optOrdinaRitMassimo = nullptr;
    contOptionalBox* optOrdinaNumUscite = nullptr;
    contOptionalBox* optOrdinaNumero = nullptr;
    RectFrame* rct1 = nullptr;
    QLabel* lblFiltro = nullptr;
    contOptionalBox* optFiltroMassimo = nullptr;
    contOptionalBox* optFiltroMedio = nullptr;
    contOptionalBox* optFiltroRottura = nullptr;
    contOptionalBox* optFiltroNessuno = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblDescr = nullptr;
    ListGrid* grdRis = nullptr;
    CustButton* cmdImporta = nullptr;
    CustButton* cmdImportaTutto = nullptr;

    /// The order boxes in the order they are tested: Numero, Numero Uscite, Ritardo Massimo,
    /// Ritardo Medio, Ritardo Attuale.
    std::array<contOptionalBox*, 5> orderBoxes() const;
    /// The filter boxes in the order they are tested: Nessuno, Punto di Rottura, Medio, Massimo.
    std::array<contOptionalBox*, 4> filterBoxes() const;

private:
    void buildForm();
    void connectForm();
    /// Leaves `box` as the only box on in its group.
    void SelezionaOptOrdina(contOptionalBox* box);
    void SelezionaOptFiltro(contOptionalBox* box);
    void grdRis_Change();
    void cmdImporta_Action();
    void cmdImportaTutto_Action();
};
