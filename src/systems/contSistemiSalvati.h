#pragma once

#include "PageColours.h"
#include "SavedSystems.h"
#include "UserRecords.h"

#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class Canvas;
class CustButton;
class FormAnchors;
class LineControl;
class ListGrid;
class MainWindowLinks;
class QComboBox;
class QLabel;
class TextField;

namespace savedsystems {
class ColumnsSource;
}

/// The saved-systems page: the list of saved systems, the selected one's chosen numbers and
/// columns, the draw it is verified against (year and contest pop-ups, the eight number fields)
/// with the count per prize category and the verification panel, and the commands on the
/// selected system.
///
/// Split by concern: contSistemiSalvati.cpp (the form, opening and resizing),
/// contSistemiSalvati_List.cpp (the list of systems and a selection), contSistemiSalvati_Columns.cpp
/// (the columns grid), contSistemiSalvati_Verify.cpp (the verification, the draw picker, the
/// panel), contSistemiSalvati_Commands.cpp (delete, rename, CSV), contSistemiSalvati_Load.cpp
/// (loading a system into the builder).
class contSistemiSalvati final : public QWidget, public PageColours
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contSistemiSalvati)
public:
    explicit contSistemiSalvati(QWidget* parent = nullptr);
    ~contSistemiSalvati() override;

    /// The main window, given by its handler of Open and by the page's button.
    MainWindowLinks* ParentWindow = nullptr;
    /// How many of the selected system's chosen numbers were drawn.
    qint64 iNumeriVincenti = 0;

    /// The page's opening, run once by the window that holds it after it has connected Open:
    /// the commands follow the (empty) selection, then Open is raised.
    void Event_Open();

    /// Rebuilds the list (at most 3000 systems, newest day first) and selects the system `id`,
    /// or the first one when no row has it.
    void RefreshData(qint64 id);
    /// Replaces the columns and the columns grid with the system's stored columns. A failed read
    /// is told to the player and leaves the columns and the grid as they were.
    void CaricaColonneSistema(qint64 id);
    /// Writes the draw of the chosen year and contest into the eight number fields, when the
    /// archive holds it.
    void CompilaCampiDaEstrazione();
    /// Verifies every column of the selected system against the draw in the number fields.
    void VerificaSistema();
    /// Restores the selected system on the builder page and shows that page.
    void CaricaSistemaInCreaSistemi();
    /// Deletes the selected system after a question.
    void EliminaSistema();
    /// Writes the selected system's columns to a CSV file the player chooses.
    void EsportaInCSV();
    /// Gives the selected system a new name asked in the name dialog.
    void RinominaSistema();

    /// The draw-archive page's selection: selects the year, then the contest (each running its
    /// handler, as the player's choice does), then writes the draw's numbers, Jolly and SuperStar
    /// into the number fields. A year or contest the pop-ups lack leaves that pop-up as it was.
    void MostraEstrazione(qint64 anno, qint64 concorso, const QStringList& numeri);

    /// The selected system's columns, in ordinal order.
    const std::vector<ClsColonna>& Ridotte() const { return m_ridotte; }
    /// Whether Ridotte() holds the columns of the system `id` as they were read (a failed read
    /// leaves the previous system's).
    bool holdsColumnsOf(qint64 id) const { return m_columnsId == id; }
    /// The row dictionary of the selected system; empty when none is selected.
    QVariantMap selectedSystem() const;
    /// The result text of a column of the columns grid ("" before a verification).
    QString resultText(int row) const;
    /// The draw read by the last verification.
    const savedsystems::DrawReading& lastReading() const { return m_reading; }

    // ---- Controls, in the order of creation --------------------------------------------------------
    QLabel* lbl0 = nullptr;
    ListGrid* grdSistemi = nullptr;
    ListGrid* grdColonne = nullptr;
    CustButton* cmdStampaSistema = nullptr;
    CustButton* cmdStampaProspetto = nullptr;
    CustButton* cmdVerificaSistema = nullptr;
    QLabel* lbl6 = nullptr;
    QLabel* lbl7 = nullptr;
    TextField* txtNum1 = nullptr;
    QLabel* lbl8 = nullptr;
    TextField* txtNum2 = nullptr;
    QLabel* lbl9 = nullptr;
    TextField* txtNum3 = nullptr;
    QLabel* lbl10 = nullptr;
    TextField* txtNum4 = nullptr;
    QLabel* lbl11 = nullptr;
    TextField* txtNum5 = nullptr;
    QLabel* lbl12 = nullptr;
    TextField* txtNum6 = nullptr;
    QLabel* lbl13 = nullptr;
    TextField* txtNumJ = nullptr;
    QLabel* lbl14 = nullptr;
    TextField* txtNumSS = nullptr;
    QLabel* lbl15 = nullptr;
    QLabel* lbl16 = nullptr;
    CustButton* cmdCaricaSistema = nullptr;
    ListGrid* lstNumeri = nullptr;
    ListGrid* grdRis = nullptr;
    CustButton* cmdEliminaSistema = nullptr;
    CustButton* cmdEsportaCSV = nullptr;
    CustButton* cmdGiocaOnline = nullptr;
    QLabel* lbl18 = nullptr;
    LineControl* LnSisSalv = nullptr;
    QComboBox* cboConcorso = nullptr;
    QComboBox* cboAnno = nullptr;
    Canvas* cnvVerifica = nullptr;
    CustButton* cmdRinominaSistema = nullptr;

    /// The members of the label set `lbl` (0, 6 to 16, 18); nullptr for another index.
    QLabel* lbl(qint64 index) const;

signals:
    /// Raised as the last step of the page's opening.
    void Open();
    /// Raised after a refresh that listed at least one system.
    void AfterRefreshData();
    /// Raised after every refresh of the list (a system saved, deleted or renamed), also when it
    /// lists none.
    void ListChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void buildTabOrder();
    /// The resizing rule: the gold line over "Verifica sistema", as wide as the list.
    void placeLine();
    /// Enables or disables the eight commands on the selected system.
    void enableCommands(bool enabled);
    /// Enables or disables the six commands that work on the selected system's columns.
    void enableColumnCommands(bool enabled);
    /// Whether the page holds the selected system's columns, so that a command on them may run.
    bool columnsOfSelected() const;

    void grdSistemi_Change();
    /// Steps shared by a selection and a change of contest: columns, chosen numbers, the count of
    /// winning numbers, the panel, the verification.
    void loadSelected();
    void grdColonne_Open();
    void grdRis_Open();
    void cmdVerificaSistema_Action();
    /// Prints every column of the selected system on play slips.
    void cmdStampaSistema_Action();
    /// Prints the selected system's A4 report, its header in the main window's colour.
    void cmdStampaProspetto_Action();
    /// Shows the selected system's columns in the on-line play window.
    void cmdGiocaOnline_Action();
    void cboAnno_Open();
    void cboAnno_Change();
    void cboConcorso_Change();
    /// Selects an item of a pop-up in code and runs its change handler, even when the item was
    /// already selected.
    void selectYear(int index);
    void selectContest(int index);
    void cnvVerifica_Paint(QPainter& g);

    void paintListBackground(QPainter& g, const QRect& cell, int row, bool selected) const;
    bool paintColumnsBackground(QPainter& g, const QRect& cell, int row, int column, bool selected) const;
    bool paintColumnsText(
        QPainter& g, const QRect& cell, int row, int column, bool selected, QColor& colour, QFont& font) const;
    bool paintNumbersText(QPainter& g, const QRect& cell, int row, int column) const;
    bool paintResultsText(
        QPainter& g, const QRect& cell, int row, int column, bool selected, QColor& colour, QFont& font) const;

    /// The texts of the six drawn-number fields.
    std::array<QString, 6> drawnTexts() const;
    /// Reads the eight fields once into m_reading.
    void readDraw();

    std::vector<ClsColonna> m_ridotte;
    /// The system whose columns m_ridotte holds; none before the first read.
    std::optional<qint64> m_columnsId;
    /// One result per column of m_ridotte (a category, or kNoResult).
    std::vector<std::uint8_t> m_results;
    std::shared_ptr<savedsystems::ColumnsSource> m_columnsSource;
    savedsystems::DrawReading m_reading;
    FormAnchors* m_anchors = nullptr;
};
