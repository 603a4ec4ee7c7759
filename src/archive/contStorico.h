#pragma once

#include "ArchiveGrids.h"
#include "PageColours.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CustButton;
class FormAnchors;
class ListGrid;
class MainWindowLinks;
class QLabel;
class contRiepilogo;

/// The draw-archive page of the main window: the newest draws with their statistics, the late and
/// frequent numbers, the sum, even/odd, distance and range-group statistics of the archive, the
/// prize box of the selected draw and the button that opens the synchronisation window.
class contStorico final : public QWidget, public PageColours
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contStorico)
public:
    explicit contStorico(QWidget* parent = nullptr);
    ~contStorico() override;

    MainWindowLinks* ParentWindow = nullptr;

    /// The page's labels by their form index (0, 1, 3, 6, 9, 12, 13, 14, 15, 17, 18, 19);
    /// nullptr for another index.
    QLabel* lbl(qint64 index) const;

    ListGrid* grdEstrazioni = nullptr;
    ListGrid* grdRitardatari = nullptr;
    ListGrid* grdFrequenti = nullptr;
    ListGrid* grdGruppi15 = nullptr;
    ListGrid* grdGruppi30 = nullptr;
    ListGrid* grdGruppi45 = nullptr;
    ListGrid* grdGruppi15Tot = nullptr;
    ListGrid* grdGruppi30Tot = nullptr;
    ListGrid* grdGruppi45Tot = nullptr;
    ListGrid* grdSomma = nullptr;
    ListGrid* grdPariDispari = nullptr;
    ListGrid* grdDistanze = nullptr;
    contRiepilogo* cntRiep = nullptr;
    CustButton* cmdAggiornaEstrazioni = nullptr;

    /// The selected draw becomes the program's draw: its prizes in the box, its year, contest and
    /// numbers on the saved-systems page; the grids that mark its numbers repaint.
    void grdEstrazioni_Change();
    /// Opens the synchronisation window over the main window.
    void cmdAggiornaEstrazioni_Action();

    /// Reloads the page's grids from the archive, block by block: the draws (selecting the
    /// newest), the rankings, the sums, even/odd and distances, the range groups. A block whose
    /// query gives nothing ends the refresh there and the later grids keep their rows;
    /// AfterRefreshData follows only a complete refresh.
    void RefreshData();
    /// The rank of a number in the frequent-number grid as it stands; 0 when it is not there.
    qint64 GetPosFrequenza(qint64 number) const;
    /// The rank of a number in the late-number grid as it stands; 0 when it is not there.
    qint64 GetPosRitardo(qint64 number) const;
    void RefreshRitardatari();
    void RefreshFrequenti();

    /// The numbers of the draw selected in the draw grid; none while no draw is selected.
    archivegrids::Selection selectedDraw() const;

signals:
    void AfterRefreshData();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    /// On a page too short for the statistics grids' design heights, stacks them under the prize box
    /// without overlap: each keeps its heading and one row, the sums' grid first, then the even/odd
    /// and the distances' grids give up rows.
    void arrangeStatistics();
    ListGrid* makeGrid(const char* name, int columns, QRect place, Qt::Edges anchors);
    void bindPainters();
    void bindRankPainters(ListGrid* grid);
    void bindDistributionPainters(ListGrid* grid, int countColumn);
    void bindUniformPainters(ListGrid* grid);

    bool refreshDraws();
    /// One block of the refresh: clears the grid, sets its widths, headings and centred columns,
    /// runs the query and adds a row per record with the record's dictionary. False when the query
    /// gives nothing, with the grid left empty under its headings.
    bool fillGrid(ListGrid* grid,
                  const QString& widths,
                  const QStringList& headings,
                  const std::function<RecordSetPtr()>& query,
                  const std::function<QStringList(const RecordSet&, int)>& cells);
    bool fillRankGrid(ListGrid* grid,
                      const QString& thirdHeading,
                      RecordSetPtr (*query)(qint64),
                      const char* thirdColumn,
                      bool date,
                      std::vector<qint64>& numbers);
    static qint64 lookUpRank(const ListGrid* grid, qint64 number);

    std::array<QLabel*, 20> m_lbl {};
    FormAnchors* m_anchors = nullptr;
    std::shared_ptr<archivegrids::DrawRows> m_draws;
    // The numbers the rank grids show, row by row, for their bold marks.
    std::vector<qint64> m_lateNumbers;
    std::vector<qint64> m_frequentNumbers;
};
