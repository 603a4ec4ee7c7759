/*
 * Predicts "simpatici" numbers from recent draws. Elabora loads up to kDrawLimit draws into
 * grdEstr in one batch and selects the first. Each change of that selection clears grdSimp, and
 * ElaboraSimpatici fetches the likeable numbers of every number in the selected draw, one row per
 * drawn number. grdEstr's background painter then marks cells of the row just above the selected
 * draw whose value is among those likeable numbers. It uses SimpaticiCaricati to know that grdSimp
 * holds a complete set for the current draw. The two import buttons send one row's likeable
 * numbers, or those of every row, to the builder.
 */
#include "wStatsPronNumSpia.h"

#include "BuilderImport.h"
#include "CustButton.h"
#include "DebugLog.h"
#include "ListGrid.h"
#include "StatsGrid.h"
#include "mDB.h"

#include <QLabel>

#include <array>

namespace {

const QString kTitle = QStringLiteral("Pronostico numeri Spia e Simpatici");
/// The description reaches down to the draws list: in the fonts of Linux desktops its two
/// paragraphs take four lines, which 65 pixels cut.
constexpr int kDescriptionHeight = 75;

// Column indexes from kFirstLikeableColumn to kLastLikeableColumn, both ends included; the imports
// and the hit check read exactly these columns.
std::vector<int> likeableColumns()
{
    std::vector<int> columns;
    for (int column = spynumbers::kFirstLikeableColumn; column <= spynumbers::kLastLikeableColumn; ++column)
        columns.push_back(column);
    return columns;
}

} // namespace

wStatsPronNumSpia::wStatsPronNumSpia(QWidget* parent)
    : StatsWindow({ QStringLiteral("wStatsPronNumSpia"), kTitle, QSize(1060, 700), QStringLiteral("/numeri-spia/"),
                    QRect(20, 648, 200, 32), QRect(950, 10, 100, 32) },
                  parent)
{
    // buildForm must run first, because connectForm connects to the controls it creates.
    buildForm();
    connectForm();
}

wStatsPronNumSpia::~wStatsPronNumSpia() = default;

void wStatsPronNumSpia::buildForm()
{
    lblTitle = statsform::label(this, "lblTitle", kTitle, QRect(20, 20, 608, 40), 24, false);
    lblDescr = statsform::label(
        this, "lblDescr",
        QStringLiteral("I numeri SPIA rappresentano degli indicatori mediante i quali prevedere, dopo l'estrazione di "
                       "un numero (detto spia), l'uscita di uno o più numeri (detti simpatici). L'analisi viene "
                       "effettuata sulla base delle passate estrazioni ricercando per un numero SPIA i numeri "
                       "SIMPATICI più frequenti nell'estrazione successiva.\r\n"
                       "Lo scopo è quello di pronosticare i numeri SIMPATICI che usciranno dopo l'estrazione di un "
                       "numero SPIA."),
        QRect(20, 70, 1020, kDescriptionHeight), 14, true);
    // Draws on the left; the likeable grid on the right, below its own description.
    grdEstr = statsgrid::make(this, "grdEstr", QRect(20, 145, 450, 475), spynumbers::drawWidthText());
    statsgrid::setColumns(*grdEstr, spynumbers::drawHeadings());
    cmdImporta = statsform::button(this, "cmdImporta", QStringLiteral("Importa il [0] nel sistema"),
                                   QRect(770, 648, 270, 32), statsform::ButtonLook::Gold);
    // Both import buttons stay disabled until ElaboraSimpatici fills grdSimp.
    cmdImporta->setEnabled(false);
    cmdImportaTutto
        = statsform::button(this, "cmdImportaTutto", QStringLiteral("Importa tutti i simpatici nel sistema"),
                            QRect(480, 648, 270, 32), statsform::ButtonLook::Gold);
    cmdImportaTutto->setEnabled(false);
    grdSimp = statsgrid::make(this, "grdSimp", QRect(480, 235, 560, 385), spynumbers::likeableWidthText());
    statsgrid::setColumns(*grdSimp, spynumbers::likeableHeadings());
    lblDescrSimp = statsform::label(
        this, "lblDescrSimp",
        QStringLiteral("In questa griglia vengono visualizzati i numeri SIMPATICI per ciascun numero dell'estrazione "
                       "selezionata.\r\n"
                       "I numeri simpatici sono ordinati per frequenza, dal Simp.1 al Simp.5. In realtà sono molti di "
                       "più ma vengono visualizzati solo i 5 numeri più frequenti."),
        QRect(480, 145, 560, 80), 14, true);
}

void wStatsPronNumSpia::connectForm()
{
    // grdEstr's background goes through grdEstr_Background, because it needs the hit state as well
    // as the colours.
    statsgrid::setPainters(
        *grdEstr, colours, [this](int row, int column) { return grdEstr_Background(row, column); },
        [this](int row, int column) {
            return spynumbers::drawText(colours, row, column, grdEstr->SelectedRow(), statsgrid::isActive(*grdEstr));
        });
    statsgrid::setPainters(
        *grdSimp, colours,
        [this](int row, int column) {
            return spynumbers::likeableBackground(colours, row, column, grdSimp->SelectedRow(), grdSimp->RowCount(),
                                                  grdSimp->Cell(row, column));
        },
        [this](int row, int column) {
            return spynumbers::likeableText(colours, row, column, grdSimp->SelectedRow(),
                                            statsgrid::isActive(*grdSimp));
        });
    connect(grdEstr, &ListGrid::SelectionChanged, this, &wStatsPronNumSpia::grdEstr_Change);
    connect(grdSimp, &ListGrid::SelectionChanged, this, &wStatsPronNumSpia::grdSimp_Change);
    connect(cmdImporta, &CustButton::Action, this, &wStatsPronNumSpia::cmdImporta_Action);
    connect(cmdImportaTutto, &CustButton::Action, this, &wStatsPronNumSpia::cmdImportaTutto_Action);
}

void wStatsPronNumSpia::Event_Open()
{
    SettaGriglie();
    Elabora();
}

void wStatsPronNumSpia::SettaGriglie()
{
    statsgrid::setColumns(*grdEstr, spynumbers::drawHeadings());
    statsgrid::setColumns(*grdSimp, spynumbers::likeableHeadings());
}

void wStatsPronNumSpia::Elabora()
{
    TIRVANA_LOG(QStringLiteral("wStatsPronNumSpia.Elabora"));
    // The flag is cleared first, so no repaint during the reload marks hits from the old likeable
    // grid.
    SimpaticiCaricati = false;
    grdEstr->removeAllRows();
    grdSimp->removeAllRows();
    // Rows are collected into one shared ListGridRows and handed over with a single setSource. A
    // failed query hands over an empty source, which leaves the grid empty.
    auto draws = std::make_shared<ListGridRows>();
    if (const RecordSetPtr rows = mDB::GetRs_ESXX(spynumbers::kDrawLimit)) {
        for (int r = 0; r < rows->RecordCount(); ++r)
            draws->addRow(spynumbers::drawRow(*rows, r));
    }
    // All rows at once: 3000 single inserts would each relayout the list.
    grdEstr->setSource(draws);
    // With no draws nothing is selected, and grdSimp stays empty.
    if (grdEstr->RowCount() > 0)
        grdEstr->setSelectedRow(0);
}

void wStatsPronNumSpia::grdEstr_Change()
{
    // A negative selection leaves grdSimp as it was.
    if (grdEstr->SelectedRow() < 0)
        return;
    grdSimp->removeAllRows();
    // Cleared before reloading, so the painter never pairs the new draw with likeable numbers of
    // the previous one.
    SimpaticiCaricati = false;
    ElaboraSimpatici();
}

void wStatsPronNumSpia::ElaboraSimpatici()
{
    TIRVANA_LOG(QStringLiteral("wStatsPronNumSpia.ElaboraSimpatici"));
    grdSimp->removeAllRows();
    const int selected = grdEstr->SelectedRow();
    if (selected < 0)
        return;
    // drawn[k] is the whole value of the k-th drawn cell, counted from kFirstDrawnColumn.
    // likeable[k] holds the seven values GetNumeriSimpatici returns for it.
    std::array<qint64, spynumbers::kLikeableRows> drawn {};
    std::array<std::array<qint64, 7>, spynumbers::kLikeableRows> likeable {};
    for (int k = 0; k < spynumbers::kLikeableRows; ++k)
        drawn[static_cast<size_t>(k)]
            = statscells::wholeValue(grdEstr->Cell(selected, spynumbers::kFirstDrawnColumn + k));
    // All six queries run before any row is shown.
    for (size_t k = 0; k < drawn.size(); ++k)
        likeable[k] = mDB::GetNumeriSimpatici(drawn[k]);
    for (size_t k = 0; k < drawn.size(); ++k)
        grdSimp->addRow(spynumbers::likeableRow(static_cast<int>(k) + 1, drawn[k], likeable[k]));
    // Whenever a draw is selected, the first likeable row is selected and both imports are
    // enabled.
    grdSimp->setSelectedRow(0);
    cmdImporta->setEnabled(true);
    cmdImportaTutto->setEnabled(true);
    // The flag needs a row above the selected draw and a full likeable grid. With draw 0 selected,
    // no row lies above it, so nothing could be marked.
    if (selected >= 1 && grdSimp->RowCount() == spynumbers::kLikeableRows) {
        SimpaticiCaricati = true;
        // The repaint makes grdEstr_Background read the flag again and mark the hits.
        grdEstr->viewport()->update();
    }
}

spynumbers::HitState wStatsPronNumSpia::hitState() const
{
    spynumbers::HitState state;
    state.loaded = SimpaticiCaricati;
    state.selectedRow = grdEstr->SelectedRow();
    state.likeableRows = grdSimp->RowCount();
    // Every likeable cell of grdSimp, the numbers a cell above the selected draw is compared with.
    state.likeable = statsimport::allValues(*grdSimp, likeableColumns());
    return state;
}

statscells::CellBackground wStatsPronNumSpia::grdEstr_Background(int row, int column) const
{
    const int selected = grdEstr->SelectedRow();
    bool frame = false;
    // Only the row just above the selected draw can hold a hit: the likeable cells are read there.
    if (row + 1 == selected && row < grdEstr->RowCount()) {
        const spynumbers::HitState state = hitState();
        if (spynumbers::searched(state, row, column)) {
            const qint64 v = statscells::wholeValue(grdEstr->Cell(row, column));
            // firstHit gives the index of the first likeable number equal to v, or a negative
            // value when there is none. A match at index 2 logs three comparisons; no match logs
            // one line per likeable number.
            const int hit = spynumbers::firstHit(v, state.likeable);
            // One line per comparison, up to the match.
            const int compared = hit >= 0 ? hit + 1 : static_cast<int>(state.likeable.size());
            for (int i = 0; i < compared; ++i)
                TIRVANA_LOG(QStringLiteral("Check: ") + QString::number(v) + QStringLiteral(" -> ")
                            + QString::number(state.likeable[static_cast<size_t>(i)]));
            // The cell is marked only when a match was found; drawBackground applies the mark
            // together with the selected-row colouring.
            frame = hit >= 0;
        }
    }
    return spynumbers::drawBackground(colours, row, column, selected, frame);
}

void wStatsPronNumSpia::grdSimp_Change()
{
    const int row = grdSimp->SelectedRow();
    // The caption is built from the selected row index and that row's five likeable cells.
    std::array<QString, 5> texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = grdSimp->Cell(row, spynumbers::kFirstLikeableColumn + static_cast<int>(i));
    cmdImporta->setCaption(spynumbers::importCaption(row, texts));
}

void wStatsPronNumSpia::cmdImporta_Action()
{
    const int row = grdSimp->SelectedRow();
    // With no likeable row selected, nothing is sent.
    if (row < 0)
        return;
    statsimport::toBuilder(ParentWindow, statsimport::rowValues(*grdSimp, row, likeableColumns()), windowTitle());
}

void wStatsPronNumSpia::cmdImportaTutto_Action()
{
    // A selected row is needed even though every row is sent; ElaboraSimpatici always selects row
    // 0 after filling grdSimp.
    if (grdSimp->SelectedRow() < 0)
        return;
    statsimport::toBuilder(ParentWindow, statsimport::allValues(*grdSimp, likeableColumns()), windowTitle());
}
