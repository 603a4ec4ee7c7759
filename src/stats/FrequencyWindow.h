#pragma once

#include "FrequencyRows.h"
#include "FrequencySearch.h"
#include "StatsColours.h"
#include "StatsWindow.h"

#include <QStringList>

#include <vector>

class ListGrid;
class QComboBox;
class QLabel;
class QTimer;

/// Where a one-grid frequency window puts its controls and what it counts.
struct FrequencyWindowSpec
{
    StatsFrameSpec frame;
    mDB::FrequencyKind kind = mDB::FrequencyKind::Ambi;
    /// Numbers per row: 2 for pairs, 3 for triples.
    int size = 2;
    QRect titleRect;
    QString description;
    QRect descriptionRect;
    QString searchCaption;
    QRect searchRect;
    QRect gridRect;
    QString gridWidths;
    QStringList headings;
    QString limitCaption;
    QRect limitLabelRect;
    QRect limitRect;
};

/// A frequency window with one grid ("Frequenze Ambi", "Frequenze Terni"): "Ricerca …" counts
/// every combination over the whole archive on a worker thread (`ThrRicerca`) while the window
/// stays responsive; `TmrRicerca` (300 ms) waits for the worker, then lists the most frequent
/// combinations up to the limit chosen in `cboMaxRis` at that moment, selects the first and
/// enables the import buttons when there are rows. "Ricerca …" and "Chiudi" stay disabled from
/// the click until the result is shown, whatever the result (rows, none or a failure). Closing
/// stops the timer and joins the worker first. Made anew at each opening (`ShowModal`).
class FrequencyWindow : public StatsWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrequencyWindow)
public:
    ~FrequencyWindow() override;

    /// Sets up the grid.
    void Event_Open() override;
    /// Sets the grid's columns, headings and alignments; leaves its rows alone.
    void SettaGriglia();

    /// The colours of the grid.
    StatsColours colours;

    // Controls.
    QLabel* lblTitle = nullptr;
    QLabel* lblDescr = nullptr;
    CustButton* cmdElabora = nullptr;
    ListGrid* grdRis = nullptr;
    QLabel* lblMaxRis = nullptr;
    QComboBox* cboMaxRis = nullptr;
    QTimer* TmrRicerca = nullptr;
    FrequencySearch ThrRicerca;
    CustButton* cmdImporta = nullptr;
    CustButton* cmdImportaAll = nullptr;

protected:
    FrequencyWindow(const FrequencyWindowSpec& spec, QWidget* parent);

    /// An import button of the window's gold set, disabled.
    CustButton* importButton(const char* name, const QString& caption, const QRect& rect);
    /// Every import button, which the end of a search enables or disables together.
    virtual std::vector<CustButton*> importButtons() const = 0;
    /// Sends the numbers `rule` picks from the rows shown to the builder; nothing when the
    /// rule finds nothing to do.
    void importRows(frequencyrows::ImportRule rule);

    /// Stops the timer and joins the worker, then closes.
    void cmdClose_Action() override;

private:
    void cmdElabora_Action();
    void TmrRicerca_Action();

    int m_size;
    QStringList m_headings;
};
