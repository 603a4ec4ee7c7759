/*
 * Drives a one-grid frequency window. The constructor lays out the controls from the spec. A click
 * on the search button clears the grid, locks the search and close buttons, and starts the poll
 * timer and the worker. Once the worker finishes, the timer takes the result, lists it up to the
 * chosen limit and unlocks the buttons. Import buttons, which subclasses supply through
 * importButtons, stay disabled until a search lists rows; after that they send numbers to the
 * builder through importRows.
 */
#include "FrequencyWindow.h"

#include "BuilderImport.h"
#include "CustButton.h"
#include "FrequencyGrid.h"
#include "ListGrid.h"
#include "StatsGrid.h"
#include "mDB.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

#include <algorithm>

FrequencyWindow::FrequencyWindow(const FrequencyWindowSpec& spec, QWidget* parent)
    : StatsWindow(spec.frame, parent)
    , ThrRicerca(spec.kind)
    , m_size(spec.size)
    , m_headings(spec.headings)
{
    lblTitle = statsform::label(this, "lblTitle", spec.frame.title, spec.titleRect, 24, true);
    lblDescr = statsform::label(this, "lblDescr", spec.description, spec.descriptionRect, 14, true);
    cmdElabora
        = statsform::button(this, "cmdElabora", spec.searchCaption, spec.searchRect, statsform::ButtonLook::Gold);
    grdRis = frequencygrid::make(this, "grdRis", spec.gridRect, spec.gridWidths, 14, statsgrid::kRowHeight);
    lblMaxRis = statsform::label(this, "lblMaxRis", spec.limitCaption, spec.limitLabelRect, 14, false);
    // The caption stays on one line: where the font draws it wider than its place, the label
    // grows and the pop-up moves right by as much.
    const int overflow = std::max(
        0, QFontMetrics(lblMaxRis->font()).horizontalAdvance(spec.limitCaption) + 2 - spec.limitLabelRect.width());
    lblMaxRis->resize(spec.limitLabelRect.width() + overflow, spec.limitLabelRect.height());
    cboMaxRis = new QComboBox(this);
    cboMaxRis->setObjectName(QStringLiteral("cboMaxRis"));
    cboMaxRis->addItems(frequencyrows::limitChoices());
    cboMaxRis->setCurrentIndex(0);
    cboMaxRis->setGeometry(spec.limitRect.translated(overflow, 0));
    TmrRicerca = new QTimer(this);
    TmrRicerca->setObjectName(QStringLiteral("TmrRicerca"));
    TmrRicerca->setInterval(300);

    // The painters keep a reference to colours, so it must stay alive while the grid paints.
    frequencygrid::setPainters(*grdRis, colours);
    connect(cmdElabora, &CustButton::Action, this, &FrequencyWindow::cmdElabora_Action);
    connect(TmrRicerca, &QTimer::timeout, this, &FrequencyWindow::TmrRicerca_Action);
}

FrequencyWindow::~FrequencyWindow() = default;

CustButton* FrequencyWindow::importButton(const char* name, const QString& caption, const QRect& rect)
{
    CustButton* button = statsform::button(this, name, caption, rect, statsform::ButtonLook::Gold);
    button->setEnabled(false);
    return button;
}

void FrequencyWindow::Event_Open()
{
    SettaGriglia();
}

void FrequencyWindow::SettaGriglia()
{
    frequencygrid::setColumns(*grdRis, m_headings);
}

void FrequencyWindow::cmdElabora_Action()
{
    SettaGriglia();
    // Old rows go before the search starts, so the grid stays empty while it runs.
    grdRis->removeAllRows();
    cmdElabora->setEnabled(false);
    cmdClose->setEnabled(false);
    // The timer starts before the worker. Its first check comes 300 ms later, and it keeps
    // returning until the worker's finished flag is up.
    TmrRicerca->start();
    // Without an open database, the query is given an empty file name.
    ThrRicerca.start(mDB::DB ? mDB::DB->databaseFile() : QString());
}

void FrequencyWindow::TmrRicerca_Action()
{
    if (!ThrRicerca.isFinished())
        return;
    // The timer is stopped first so that no later tick takes a result again.
    TmrRicerca->stop();
    const mDB::FrequencyResult rsRic = ThrRicerca.take();
    // The limit is the one chosen when the result is shown, also when it changed during the search.
    const int limit = frequencyrows::limitOf(cboMaxRis->currentText());
    frequencygrid::show(*grdRis,
                        rsRic.rows ? frequencyrows::fromRecords(*rsRic.rows, m_size, limit)
                                   : std::vector<frequencyrows::Row> {});
    const bool listed = grdRis->RowCount() > 0;
    for (CustButton* button : importButtons())
        button->setEnabled(listed);
    cmdElabora->setEnabled(true);
    cmdClose->setEnabled(true);
}

void FrequencyWindow::importRows(frequencyrows::ImportRule rule)
{
    const auto numbers = frequencyrows::importNumbers(frequencygrid::rowsOf(*grdRis), rule, grdRis->SelectedRow());
    // Without numbers the rule had nothing to do, so the builder is not touched; an empty list
    // still reaches it.
    if (numbers)
        statsimport::toBuilder(ParentWindow, *numbers, windowTitle());
}

void FrequencyWindow::cmdClose_Action()
{
    // The timer stops before the join, so no tick handles a result while or after the window
    // closes.
    TmrRicerca->stop();
    ThrRicerca.cancel();
    StatsWindow::cmdClose_Action();
}
