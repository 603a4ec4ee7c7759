/*
 * Shows how often the twins came out singly, in pairs and in triples by running three searches
 * side by side. cmdElabora_Action clears the grids, disables "Ricerca Gemelli" and "Chiudi", and
 * starts one 300 ms timer and one worker per search. Each tick goes to TmrRicerca_Action, which
 * polls only its own worker; once that worker has finished, it stops the timer and fills that
 * grid. searches() ties grid, timer, worker, import button and twins per row together by an index
 * from 0 to 2, so the lambdas connected in the constructor carry only that index. The controls
 * come back when the triples' search is shown, whatever the state of the other two.
 */
#include "wStatsFreqGemelli.h"

#include "BuilderImport.h"
#include "CustButton.h"
#include "FrequencyGrid.h"
#include "ListGrid.h"
#include "mDB.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTimer>

namespace {

// Ten column widths of 70 pixels each, handed to all three grids alike.
const QString kWidths = QStringLiteral("70,70,70,70,70,70,70,70,70,70");

// Makes a named timer that is not yet started, owned and deleted by parent, and ticking every 300
// ms once started.
QTimer* searchTimer(QObject* parent, const char* name)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(300);
    return timer;
}

} // namespace

wStatsFreqGemelli::wStatsFreqGemelli(QWidget* parent)
    : StatsWindow({ QStringLiteral("wStatsFreqGemelli"), QStringLiteral("Frequenze Gemelli"), QSize(960, 560),
                    QStringLiteral("/frequenze-gemelli/"), QRect(20, 508, 200, 32), QRect(850, 10, 100, 32) },
                  parent)
{
    using statsform::ButtonLook;
    lblTitle = statsform::label(this, "lblTitle", windowTitle(), QRect(20, 20, 600, 40), 24, true);
    lblDescr = statsform::label(this, "lblDescr",
                                QStringLiteral("La Frequenza Gemelli è il numero di volte che un gemello, una coppia o "
                                               "una tripla sono usciti in tutte le estrazioni.\r\n"
                                               "Verranno ricercate tutte le combinazioni di Gemelli possibili e "
                                               "confrontati con tutte le estrazioni dall'inizio ad oggi."),
                                QRect(20, 72, 920, 50), 14, true);
    cmdElabora = statsform::button(this, "cmdElabora", QStringLiteral("Ricerca Gemelli"), QRect(740, 508, 200, 32),
                                   ButtonLook::Gold);
    // The twins' grids keep the default text size and row height.
    const int pixelSize = QFontInfo(QApplication::font()).pixelSize();
    // The three grids sit side by side and widen from left to right, as they hold three, four and
    // five columns.
    grdRis1 = frequencygrid::make(this, "grdRis1", QRect(20, 134, 230, 310), kWidths, pixelSize,
                                  ListGrid::kDefaultRowHeight);
    TmrRicerca1 = searchTimer(this, "TmrRicerca1");
    grdRis2 = frequencygrid::make(this, "grdRis2", QRect(260, 134, 300, 310), kWidths, pixelSize,
                                  ListGrid::kDefaultRowHeight);
    TmrRicerca2 = searchTimer(this, "TmrRicerca2");
    grdRis3 = frequencygrid::make(this, "grdRis3", QRect(570, 134, 370, 310), kWidths, pixelSize,
                                  ListGrid::kDefaultRowHeight);
    TmrRicerca3 = searchTimer(this, "TmrRicerca3");
    cmdImporta1 = statsform::button(this, "cmdImporta1", QStringLiteral("Importa gemello nel sistema"),
                                    QRect(20, 450, 230, 32), ButtonLook::Gold);
    cmdImporta2 = statsform::button(this, "cmdImporta2", QStringLiteral("Importa coppia di gemelli nel sistema"),
                                    QRect(260, 450, 300, 32), ButtonLook::Gold);
    cmdImporta3 = statsform::button(this, "cmdImporta3", QStringLiteral("Importa tripla di gemelli nel sistema"),
                                    QRect(570, 450, 370, 32), ButtonLook::Gold);

    connect(cmdElabora, &CustButton::Action, this, &wStatsFreqGemelli::cmdElabora_Action);
    // k is captured by value, so each timer tick and each import click reaches its own entry of
    // searches(). The import buttons start disabled until a search has listed rows.
    const std::array<Search, 3> all = searches();
    for (size_t k = 0; k < all.size(); ++k) {
        all[k].import->setEnabled(false);
        frequencygrid::setPainters(*all[k].grid, colours);
        connect(all[k].timer, &QTimer::timeout, this, [this, k] { TmrRicerca_Action(k); });
        connect(all[k].import, &CustButton::Action, this, [this, k] { cmdImporta_Action(k); });
    }
}

wStatsFreqGemelli::~wStatsFreqGemelli() = default;

std::array<wStatsFreqGemelli::Search, 3> wStatsFreqGemelli::searches()
{
    // Built anew on each call from the current members. The last field is the number of twins in
    // each row (1, 2 or 3), which fromRecords uses to read the result records.
    return { { { grdRis1, TmrRicerca1, &ThrRicerca1, cmdImporta1, 1 },
               { grdRis2, TmrRicerca2, &ThrRicerca2, cmdImporta2, 2 },
               { grdRis3, TmrRicerca3, &ThrRicerca3, cmdImporta3, 3 } } };
}

void wStatsFreqGemelli::Event_Open()
{
    // Sets columns only; the rows stay empty until "Ricerca Gemelli" runs.
    SettaGriglia();
}

void wStatsFreqGemelli::SettaGriglia()
{
    // Each grid gets position, one column per twin, then the count, so grdRis1 has three columns
    // and grdRis3 five.
    const QString position = QStringLiteral("Posizione");
    const QString count = QStringLiteral("N.Uscite");
    frequencygrid::setColumns(*grdRis1, { position, QStringLiteral("Gemello"), count });
    frequencygrid::setColumns(*grdRis2, { position, QStringLiteral("Gemello 1"), QStringLiteral("Gemello 2"), count });
    frequencygrid::setColumns(
        *grdRis3,
        { position, QStringLiteral("Gemello 1"), QStringLiteral("Gemello 2"), QStringLiteral("Gemello 3"), count });
}

void wStatsFreqGemelli::cmdElabora_Action()
{
    SettaGriglia();
    const std::array<Search, 3> all = searches();
    // Old rows go first, so a grid whose search returns nothing shows empty rather than the last
    // result.
    for (const Search& search : all)
        search.grid->removeAllRows();
    // With both buttons off, no second start and no close through "Chiudi" can happen while the
    // workers run; TmrRicerca_Action turns them back on.
    cmdElabora->setEnabled(false);
    cmdClose->setEnabled(false);
    // Without an open database the workers are given an empty file name.
    const QString file = mDB::DB ? mDB::DB->databaseFile() : QString();
    for (const Search& search : all)
        search.timer->start();
    // Each start first joins a worker left running by the last start and drops its result.
    for (const Search& search : all)
        search.worker->start(file);
}

void wStatsFreqGemelli::TmrRicerca_Action(size_t index)
{
    const Search search = searches()[index];
    // A worker still running leaves its timer going, and the next tick 300 ms later checks again.
    if (!search.worker->isFinished())
        return;
    search.timer->stop();
    // take() hands over the worker's result; a null rows pointer is shown as an empty grid.
    const mDB::FrequencyResult rsRic = search.worker->take();
    frequencygrid::show(*search.grid,
                        rsRic.rows ? frequencyrows::fromRecords(*rsRic.rows, search.size, 0)
                                   : std::vector<frequencyrows::Row> {});
    // Only the triples' result re-enables the controls, so grids 1 and 2 may still be waiting when
    // the buttons come back.
    if (search.grid != grdRis3)
        return;
    // All three import buttons follow whether grdRis3 has any row, not whether their own grid has
    // one.
    const bool listed = grdRis3->RowCount() > 0;
    cmdImporta1->setEnabled(listed);
    cmdImporta2->setEnabled(listed);
    cmdImporta3->setEnabled(listed);
    cmdElabora->setEnabled(true);
    cmdClose->setEnabled(true);
}

void wStatsFreqGemelli::cmdImporta_Action(size_t index)
{
    const Search search = searches()[index];
    // Applies the Selected rule to the selected row of this search's own grid. When importNumbers
    // returns no value, nothing is sent to the builder.
    const auto numbers = frequencyrows::importNumbers(frequencygrid::rowsOf(*search.grid),
                                                      frequencyrows::ImportRule::Selected, search.grid->SelectedRow());
    if (numbers)
        statsimport::toBuilder(ParentWindow, *numbers, windowTitle());
}

void wStatsFreqGemelli::cmdClose_Action()
{
    // Each timer is stopped before its worker is cancelled, so no later tick polls a cancelled
    // worker. The base close runs last.
    for (const Search& search : searches()) {
        search.timer->stop();
        search.worker->cancel();
    }
    StatsWindow::cmdClose_Action();
}
