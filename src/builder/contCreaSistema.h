#pragma once

#include "BuilderState.h"
#include "NumberGrid.h"
#include "PageColours.h"
#include "ResultGrid.h"
#include "WorkerJob.h"

#include <QWidget>

#include <QElapsedTimer>

#include <atomic>
#include <functional>

class Canvas;
class CustButton;
class FormAnchors;
class LineControl;
class ListGrid;
class MainWindowLinks;
class Numbers90;
class QComboBox;
class QLabel;
class QProgressBar;
class QSlider;
class QTimer;
class TextField;
class contCheckBox;

/// The system-builder page: the 90-number board with its commands and picks on the left, the
/// conditions in the middle, the generation stages and the result grid on the right. The page is
/// the one home of the builder's state (`BuilderState`), which other windows reach only through
/// the page's methods; its controls carry the design's names.
///
/// Split by concern: contCreaSistema.cpp (construction, opening, state), contCreaSistema_Form.cpp
/// (the board, pick rows and stage panel), contCreaSistema_Board.cpp (the board's commands,
/// picks, algorithms, import and counters), contCreaSistema_Conditions.cpp (the condition
/// controls, their handlers and the reset), contCreaSistema_Groups.cpp (the group buttons and
/// their dialog), contCreaSistema_Run.cpp (the lock, the snapshot, runs), contCreaSistema_Layout.cpp
/// (lines and resizing).
class contCreaSistema final : public QWidget, private PageColours
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(contCreaSistema)
public:
    explicit contCreaSistema(QWidget* parent = nullptr);
    ~contCreaSistema() override;

    /// The page's opening, run once by the window that holds it after it has connected Open:
    /// evens out the pick pop-ups and the sum fields, places the lines, resets the conditions
    /// (the sliders stay, the page is not attached yet) and raises Open.
    void Event_Open();

    /// The state of the builder, for reading.
    const BuilderState& state() const { return m_state; }
    MainWindowLinks* ParentWindow() const { return m_parentWindow; }
    /// Attaches the page to the main window (the window's handler of Open).
    void setParentWindow(MainWindowLinks* window) { m_parentWindow = window; }
    /// The grid colours the main window's form gives the page.
    void setGridColours(const PageColours& colours);
    const PageColours& gridColours() const { return *this; }

    /// Rewrites the three counters under the board from the board's counts.
    void AggiornaLabel();
    /// Rewrites the minimum-distance example from its slider.
    void CambiaEsempioDistanzaMin();
    /// Places and colours the three separator lines for the page's height.
    void ResizeLine();
    /// Adapts the pick rows, the reset button, the counters and the condition frames to the
    /// page's height.
    void ResizeObjects();
    /// Puts every condition back to its starting state (the sliders only once attached).
    void AzzeraCondizioni();
    /// Selects the numbers of the first line of a text file the player chooses (";" between
    /// them); the numbers outside 1..90 are passed over.
    void ImportaNumeriCSV();
    /// Marks the system as needing to be built anew (every change of selection or condition).
    void markChanged();

    // ---- Generation runs ----------------------------------------------------------------------
    /// True from "Elabora sistema" to the end or the stop of the run, and while a save writes.
    bool isRunning() const { return m_running; }
    /// Locks (false) or unlocks (true) the page's inputs for a run; the stop button the other way.
    void AbilitaOggettiPerElaborazione(bool enabled);
    /// Whether a condition box is ticked (the user groups included).
    bool IsCondizionato() const;
    /// Copies every condition control into the condition snapshot (numbers of the fields read as
    /// `fieldvalues::readWhole`).
    void takeConditionSnapshot();
    /// The most columns a run may make (C(n, 6) is 15,890,700 for 50 numbers).
    static constexpr qint64 kMaxColumns = 16000000;

    void AvviaProcessoMatrice();
    void AvviaProcessoIntegrali();
    void AvviaProcessoCondizionate();
    void AvviaProcessoRidotte();
    void RimuoviMatrice();
    void RimuoviIntegrali();
    void RimuoviCondizionate();
    void RimuoviRidotte();
    /// The end of a complete run: unlocks and tells the player.
    void FineElaborazione();
    /// The end of a stopped run: idle counts and captions, unlocks and tells the player.
    void FermaElaborazione();
    /// The end of a run whose stage failed: frees every list, so the next run builds anew, puts
    /// the stage panel back as a stop does, unlocks and tells the player.
    void FallimentoElaborazione();

    /// The header of a saved system from the page's controls and state, as "Salva sistema"
    /// writes it (name and identifier excepted).
    SS01_SISTEMI buildHeader() const;
    /// Asks the name and stores the reduced system with its header in one transaction, on a
    /// worker with the page locked; the end of the write unlocks it.
    void SalvaSistema();
    /// Shows the reduced system in the result grid (a whole one only).
    void VisualizzaRidotto();

    // ---- Loading a saved system ------------------------------------------------------------------
    /// Writes a user group (1, 2 or 3) as a saved system stored it: its flag, its limits and its
    /// numbers, as given. Its box is the caller's to set.
    void setUserGroup(int group, bool on, qint64 min, qint64 max, std::vector<qint64> numbers);
    /// Appends a saved system's columns to the reduced list, which then counts as whole, so that
    /// it can be shown and saved again; each keeps its stored column number. Numbers outside
    /// 1..90 are the caller's to refuse.
    void appendSavedColumns(const std::vector<ClsColonna>& columns);
    /// Shows a loaded saved system of `columns` columns in the stage panel: its count as the
    /// reduced system's (and the integral's, for an unconditioned integral), the other stages at 0,
    /// the captions without times.
    void showLoadedSystemCounts(qint64 columns);

    // ---- The number area ----------------------------------------------------------------------
    QLabel* lbl0 = nullptr;
    Numbers90* oNumeri = nullptr;
    CustButton* cmdAzzera = nullptr;
    CustButton* cmdSelTutti = nullptr;
    CustButton* cmdInvertiSel = nullptr;
    CustButton* cmdDeselAbilitati = nullptr;
    CustButton* cmdSelAbilitati = nullptr;
    CustButton* cmdAbilitaTutti = nullptr;
    CustButton* cmdSelGemelli = nullptr;
    CustButton* cmdNumeriCasuali = nullptr;
    CustButton* cmdDisabSel = nullptr;
    QLabel* lblRitardatari = nullptr;
    CustButton* cmdRitardatari = nullptr;
    QComboBox* cboRitardatari = nullptr;
    TextField* txtRitardatari = nullptr;
    QLabel* lblFrequenti = nullptr;
    CustButton* cmdFrequenti = nullptr;
    QComboBox* cboFrequenti = nullptr;
    TextField* txtFrequenti = nullptr;
    QLabel* lblEstrazioni = nullptr;
    CustButton* cmdEstrazioni = nullptr;
    QComboBox* cboEstrazioni = nullptr;
    TextField* txtEstrazioni = nullptr;
    QLabel* lblAlgoritmi = nullptr;
    CustButton* cmdEseguiAlgoritmo = nullptr;
    QComboBox* cboAlgoritmi = nullptr;
    QLabel* lblNumSel = nullptr;
    QLabel* lblNumDesel = nullptr;
    QLabel* lblNumDis = nullptr;

    // ---- The stage panel --------------------------------------------------------------------
    CustButton* cmdElabora = nullptr;
    CustButton* cmdFerma = nullptr;
    QLabel* lblRiduzione = nullptr;
    QComboBox* cboRiduzione = nullptr;
    QLabel* lblColSistMat = nullptr;
    QLabel* lblColMatriceNum = nullptr;
    QProgressBar* prgMat = nullptr;
    QLabel* lblColSistInt = nullptr;
    QLabel* lblColIntegraliNum = nullptr;
    QProgressBar* prgInt = nullptr;
    QLabel* lblColSistCond = nullptr;
    QLabel* lblColCondizionateNum = nullptr;
    QProgressBar* prgCond = nullptr;
    QLabel* lblColSistRid = nullptr;
    QLabel* lblColRidottoNum = nullptr;
    QProgressBar* prgRid = nullptr;
    CustButton* cmdVisualRidotto = nullptr;
    ListGrid* grdSistema = nullptr;
    CustButton* cmdSalvaSistema = nullptr;
    WorkerJob thrMatrice;
    WorkerJob thrIntegrali;
    WorkerJob thrCondizionate;
    WorkerJob thrRidotte;
    QTimer* tmrMatrice = nullptr;
    QTimer* tmrIntegrali = nullptr;
    QTimer* tmrCondizionate = nullptr;
    QTimer* tmrRidotte = nullptr;
    /// "Salva sistema" writes on a worker of its own, watched by its timer.
    WorkerJob thrSalva;
    QTimer* tmrSalva = nullptr;

    // ---- The conditions ---------------------------------------------------------------------
    QLabel* lbl5 = nullptr;
    contCheckBox* chkSomme = nullptr;
    TextField* txtSommaMin = nullptr;
    QLabel* lbl4 = nullptr;
    TextField* txtSommaMax = nullptr;
    contCheckBox* chkPariDispari = nullptr;
    contCheckBox* chkPariDisp06 = nullptr;
    contCheckBox* chkPariDisp15 = nullptr;
    contCheckBox* chkPariDisp24 = nullptr;
    contCheckBox* chkPariDisp33 = nullptr;
    contCheckBox* chkPariDisp42 = nullptr;
    contCheckBox* chkPariDisp51 = nullptr;
    contCheckBox* chkPariDisp60 = nullptr;
    contCheckBox* chkDistanzaMin = nullptr;
    QSlider* sldDistanzaMin = nullptr;
    QLabel* lblDistanzaEsemp = nullptr;
    contCheckBox* chkDistanzaMax = nullptr;
    QSlider* sldDistanzaMax = nullptr;
    Canvas* rctCondGen = nullptr;
    CustButton* cmdAzzeraCondizioni = nullptr;
    LineControl* ln1 = nullptr;
    LineControl* ln2 = nullptr;
    LineControl* ln3 = nullptr;

    QLabel* lbl6 = nullptr;
    QLabel* lbl7 = nullptr;
    QLabel* lbl8 = nullptr;
    contCheckBox* chkGrp_01_15 = nullptr;
    contCheckBox* chkGrp_16_30 = nullptr;
    contCheckBox* chkGrp_31_45 = nullptr;
    contCheckBox* chkGrp_46_60 = nullptr;
    contCheckBox* chkGrp_61_75 = nullptr;
    contCheckBox* chkGrp_76_90 = nullptr;
    contCheckBox* chkGrp_01_30 = nullptr;
    contCheckBox* chkGrp_31_60 = nullptr;
    contCheckBox* chkGrp_61_90 = nullptr;
    contCheckBox* chkGrp_01_45 = nullptr;
    contCheckBox* chkGrp_46_90 = nullptr;
    TextField* txtGrp01_15_Min = nullptr;
    TextField* txtGrp01_15_Max = nullptr;
    TextField* txtGrp16_30_Min = nullptr;
    TextField* txtGrp16_30_Max = nullptr;
    TextField* txtGrp31_45_Min = nullptr;
    TextField* txtGrp31_45_Max = nullptr;
    TextField* txtGrp46_60_Min = nullptr;
    TextField* txtGrp46_60_Max = nullptr;
    TextField* txtGrp61_75_Min = nullptr;
    TextField* txtGrp61_75_Max = nullptr;
    TextField* txtGrp76_90_Min = nullptr;
    TextField* txtGrp76_90_Max = nullptr;
    TextField* txtGrp01_30_Min = nullptr;
    TextField* txtGrp01_30_Max = nullptr;
    TextField* txtGrp31_60_Min = nullptr;
    TextField* txtGrp31_60_Max = nullptr;
    TextField* txtGrp61_90_Min = nullptr;
    TextField* txtGrp61_90_Max = nullptr;
    TextField* txtGrp01_45_Min = nullptr;
    TextField* txtGrp01_45_Max = nullptr;
    TextField* txtGrp46_90_Min = nullptr;
    TextField* txtGrp46_90_Max = nullptr;
    contCheckBox* chkGemelli = nullptr;
    TextField* txtGemelliMin = nullptr;
    TextField* txtGemelliMax = nullptr;
    contCheckBox* chkFissa1 = nullptr;
    TextField* txtFissa1 = nullptr;
    contCheckBox* chkFissa2 = nullptr;
    TextField* txtFissa2 = nullptr;

    Canvas* rctCondGruppi = nullptr;
    CustButton* cmdGrpNum1 = nullptr;
    CustButton* cmdGrpNum2 = nullptr;
    CustButton* cmdGrpNum3 = nullptr;
    contCheckBox* chkGrpNum1 = nullptr;
    contCheckBox* chkGrpNum2 = nullptr;
    contCheckBox* chkGrpNum3 = nullptr;

    /// The members of the label set `lbl` (0, 4, 5, 6, 7, 8); nullptr for another index.
    QLabel* lbl(qint64 index) const;

signals:
    /// Raised as the last step of the page's opening.
    void Open();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void cmdAzzeraCondizioni_Action();
    void oNumeri_Action();
    void cmdAzzera_Action();
    /// Also the handler of "Sel. abilitati".
    void cmdSelTutti_Action();
    void cmdDeselAbilitati_Action();
    void cmdInvertiSel_Action();
    void cmdAbilitaTutti_Action();
    void cmdDisabSel_Action();
    void cmdSelGemelli_Action();
    void cmdNumeriCasuali_Action();
    void cmdRitardatari_Action();
    void cmdFrequenti_Action();
    void cmdEstrazioni_Action();
    void cmdEseguiAlgoritmo_Action();
    void cmdElabora_Action();
    void cmdSalvaSistema_Action();
    void cmdVisualRidotto_Action();
    void cmdFerma_Action();
    void tmrMatrice_Action();
    void tmrIntegrali_Action();
    void tmrCondizionate_Action();
    void tmrRidotte_Action();
    void tmrSalva_Action();
    void cmdGrpNum1_Action();
    void cmdGrpNum2_Action();
    void cmdGrpNum3_Action();

private:
    // Building the form, one area each.
    void buildNumberArea();
    void buildStagePanel();
    void buildConditions();
    void buildRangeConditions();
    void buildUserGroups();
    void connectConditions();
    void connectBoard();
    /// Connects the three group buttons (contCreaSistema_Groups.cpp).
    void connectGroups();
    /// The group buttons' shared handler: the number-group dialog on group 1, 2 or 3.
    void chooseGroupNumbers(int group);
    /// A board command (a board::Command): the dirty flag, the new board, the counters.
    void boardCommand(int command);
    /// Hands the numbers whose state differs to the grid's operations.
    void showBoard(const numbergrid::States& states);
    /// Applies the pop-up's action to the numbers, then refreshes the counters.
    void applyPick(const QComboBox* action, const std::vector<qint64>& numbers);
    void buildTabOrder();
    void grdSistema_Open();
    /// The numbers of a row the result grid shows; nullptr past its rows.
    const ColumnNumbers* shownNumbers(int row) const;
    /// What the result grid's painters read of the page.
    resultgrid::PaintContext paintContext() const;

    // The condition handlers; boxes and fields that behave alike share one body.
    void conditionBox_Action(contCheckBox* box);
    void pariDisp_Action();
    void guardedField_TextChange(TextField* field, double upper, const QString& upperText);
    void fixedField_TextChange(TextField* field, contCheckBox* box);
    void fixedField_LostFocus(TextField* field, contCheckBox* box);
    void sldDistanzaMin_ValueChanged();
    void sldDistanzaMax_ValueChanged();
    void lblDistanzaEsemp_MouseDown();
    void chkGrpNum_Action(contCheckBox* box);

    /// The value controls a condition box governs, in the order they are switched.
    QList<QWidget*> governedBy(const contCheckBox* box) const;
    /// The range boxes with their Min and Max fields, in reset order.
    struct RangeCondition
    {
        contCheckBox* box;
        TextField* min;
        TextField* max;
        int width;
    };
    std::vector<RangeCondition> ranges() const;
    void placeInFrame(QWidget* control, const QWidget* frame, QRect pageRect) const;

    /// One stage's tick: the stop, the counts, the caption's elapsed time, the end.
    struct Stage;
    void stageTick(const Stage& stage);
    void connectPipeline();
    /// The reduced stage's normal end: the list is whole, the dirty flag cleared, the run ended.
    void endOfRun();
    qint64 elapsedSeconds() const;
    /// The message of a save that stored nothing.
    void tellSaveFailed();
    /// The stage panel at rest: counts at 0, bare captions, bars empty.
    void resetStagePanel();
    /// The stage panel's counts at 0 and its captions without times.
    void resetStageCounts();

    BuilderState m_state;
    bool m_running = false;
    /// The selection of the running run (element 0 is 0, then the numbers ascending).
    std::vector<qint64> m_runSelection;
    /// changeCount when the run started: the run clears the dirty flag only if nothing changed.
    qint64 m_runChanges = 0;
    /// What the whole reduced list was made from: the change count, the selection (as
    /// m_runSelection) and the guarantee. A save refuses a page that no longer says the same.
    qint64 m_wholeChanges = -1;
    std::vector<qint64> m_wholeSelection;
    qint64 m_wholeGuarantee = -1;
    /// Whether the run's columns still match the page's selection, guarantee and conditions.
    bool headerMatchesColumns() const;
    /// The identifier the save's worker got for the stored system, -1 when it failed.
    std::atomic<qint64> m_savedId { -1 };
    /// Whether the running stage's body got to its end (it returns false when stopped).
    std::atomic<bool> m_stageCompleted { false };
    QElapsedTimer m_clock;
    MainWindowLinks* m_parentWindow = nullptr;
    FormAnchors* m_anchors = nullptr;
};
