// "Elabora sistema": the stages of a run on their worker jobs, watched by their timers.

#include "contCreaSistema.h"

#include "ConditionFilter.h"
#include "CustButton.h"
#include "DebugLog.h"
#include "FieldValues.h"
#include "ListGrid.h"
#include "Numbers90.h"
#include "Reduced.h"
#include "RunText.h"
#include "Stages.h"
#include "TextField.h"
#include "contCheckBox.h"
#include "mFunz.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <functional>

// Runs "Elabora sistema" as four chained stages: matrix, integral, conditioned, reduced.
// cmdElabora_Action checks the selection and the column count, takes the snapshot, locks the
// controls and starts the matrix stage. Each starter launches a worker job that fills its list in
// m_state and sets the shared m_stageCompleted, and starts a timer. Each timer slot passes
// stageTick a Stage describing its stage; stageTick refreshes the counts, caption and bar and,
// when the job ends well, calls the next starter, with endOfRun last. Stopping is seen on the next
// tick, and a failure frees every list.
struct contCreaSistema::Stage
{
    QTimer* timer;
    WorkerJob* job;
    // The log line written when the stage completes.
    const char* endLine;
    QLabel* caption;
    // The caption's text before the elapsed time; the tick appends the time and ")".
    QString prefix;
    /// The count labels the tick writes, with their lists, earlier stages first.
    std::vector<std::pair<QLabel*, const ColumnList*>> counts;
    /// The bar that shows the progress over the source list; none for the matrix.
    QProgressBar* bar;
    // The list whose size counts as 100% of the bar; job->progress() is measured against it.
    const ColumnList* source;
    /// The stage's finished flag, set once its body got to the end.
    bool* finished;
    /// What the end of the stage does to the bars.
    std::function<void()> resetBars;
    // The member called after a successful end, which chains one stage to the next.
    void (contCreaSistema::*next)();
};

namespace {

// The title of every dialog the run shows.
const QString kRunTitle = QStringLiteral("Elaborazione sistema");

} // namespace

void contCreaSistema::connectPipeline()
{
    connect(cmdElabora, &CustButton::Action, this, &contCreaSistema::cmdElabora_Action);
    connect(cmdFerma, &CustButton::Action, this, &contCreaSistema::cmdFerma_Action);
    connect(cmdSalvaSistema, &CustButton::Action, this, &contCreaSistema::cmdSalvaSistema_Action);
    connect(tmrMatrice, &QTimer::timeout, this, &contCreaSistema::tmrMatrice_Action);
    connect(tmrIntegrali, &QTimer::timeout, this, &contCreaSistema::tmrIntegrali_Action);
    connect(tmrCondizionate, &QTimer::timeout, this, &contCreaSistema::tmrCondizionate_Action);
    connect(tmrRidotte, &QTimer::timeout, this, &contCreaSistema::tmrRidotte_Action);
    connect(tmrSalva, &QTimer::timeout, this, &contCreaSistema::tmrSalva_Action);
}

qint64 contCreaSistema::elapsedSeconds() const
{
    // m_clock restarts at the matrix, conditioned and reduced stages but not at the integral one,
    // so the integral caption counts from the matrix start. The division truncates: 1999 ms shows
    // as 1 second.
    return m_clock.elapsed() / 1000;
}

// ---- Start and stop ------------------------------------------------------------------------------

void contCreaSistema::cmdElabora_Action()
{
    // Ignores the button while a run is in progress.
    if (m_running)
        return;
    // A fixed-number field reading 0 or less is set to "0" and its box is unticked, so the
    // snapshot never uses a non-positive fixed number.
    for (auto [field, box] : { std::pair { txtFissa1, chkFissa1 }, std::pair { txtFissa2, chkFissa2 } }) {
        if (fieldvalues::readNumber(field->text()) <= 0) {
            field->setText(QStringLiteral("0"));
            box->setValue(false);
        }
    }
    // A run needs six numbers, and memory for what it makes: both are told before anything locks.
    oNumeri->GetNumeriStats();
    const qint64 n = oNumeri->TotNumSelezionati;
    if (n < 6) {
        mFunz::ShowDialog(kRunTitle, QStringLiteral("Seleziona almeno 6 numeri"),
                          QStringLiteral("Un sistema si elabora da almeno 6 numeri; ne sono selezionati ")
                              + QString::number(n) + QStringLiteral("."),
                          false);
        return;
    }
    // Too many columns is refused here, before any control is locked or any list is touched.
    const qint64 columns = pipeline::countColumns(n);
    if (columns > kMaxColumns) {
        mFunz::ShowDialog(kRunTitle, QStringLiteral("Troppi numeri selezionati"),
                          QStringLiteral("Con %1 numeri il sistema integrale avrebbe %2 colonne: se ne elaborano al "
                                         "massimo %3. Selezionane al massimo 50.")
                              .arg(n)
                              .arg(runtext::columnCount(columns), runtext::columnCount(kMaxColumns)),
                          false);
        return;
    }
    // The run reads only what it takes now: the selection and every condition.
    m_runSelection = oNumeri->GetNumeriSelezionati();
    takeConditionSnapshot();
    // Keeps the change count at the start, so endOfRun can tell whether anything changed during
    // the run.
    m_runChanges = m_state.changeCount;
    m_state.bFerma = false;
    m_running = true;
    // The controls are locked before the first job starts, so the snapshot and the combo box
    // cannot change during the run.
    AbilitaOggettiPerElaborazione(false);
    AvviaProcessoMatrice();
}

void contCreaSistema::cmdFerma_Action()
{
    // Only raises the flag. The running stage's next tick stops its timer, joins its job and ends
    // the run.
    m_state.bFerma = true;
}

void contCreaSistema::RimuoviMatrice()
{
    m_state.Matrice.clear();
}

void contCreaSistema::RimuoviIntegrali()
{
    m_state.Integrali.clear();
}

void contCreaSistema::RimuoviCondizionate()
{
    m_state.Condizionate.clear();
}

void contCreaSistema::RimuoviRidotte()
{
    m_state.Ridotte.clear();
}

// ---- Stage starters ------------------------------------------------------------------------------

void contCreaSistema::AvviaProcessoMatrice()
{
    // Fixed for the whole run; the reduced stage reads it.
    m_state.bIsCondizionato = IsCondizionato();
    m_clock.restart();
    grdSistema->removeAllRows();
    for (QLabel* count : { lblColMatriceNum, lblColIntegraliNum, lblColCondizionateNum, lblColRidottoNum })
        count->setText(QStringLiteral("0"));
    const QString zero = runtext::HHMMSS(0) + QLatin1Char(')');
    lblColSistMat->setText(QStringLiteral("Matrice: (") + zero);
    lblColSistInt->setText(QStringLiteral("Sistema integrale: (") + zero);
    lblColSistCond->setText(QStringLiteral("Sistema condizionato: (") + zero);
    lblColSistRid->setText(QStringLiteral("Sistema ridotto: (") + zero);
    // With nothing changed since the last whole build, the matrix, integral and conditioned lists
    // are kept, and their jobs only log and report completion. The reduced list is always rebuilt.
    const bool recompute = m_state.bSistemaDaRiElaborare;
    if (recompute) {
        RimuoviMatrice();
        RimuoviIntegrali();
        RimuoviCondizionate();
    }
    RimuoviRidotte();
    m_state.bRidotteComplete = false;
    m_state.bFineElabMatrice = false;
    prgMat->setEnabled(true);
    // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator; the matrix stage
    // reports no progress.
    prgMat->setMaximum(0);
    tmrMatrice->start();
    const qint64 n = static_cast<qint64>(m_runSelection.size()) - 1;
    // Any earlier job is joined before m_stageCompleted is reset, so a late job cannot overwrite
    // the flag of this stage.
    thrMatrice.stopAndJoin();
    m_stageCompleted = false;
    thrMatrice.start([this, recompute, n](WorkerJob& job) {
        if (!recompute)
            TIRVANA_LOG(QStringLiteral("thrMatrice"));
        // A skipped stage counts as completed; otherwise the flag is buildMatrice's result.
        m_stageCompleted = !recompute || pipeline::buildMatrice(n, m_state.Matrice, job);
    });
}

void contCreaSistema::AvviaProcessoIntegrali()
{
    m_state.bFineElabIntegrali = false;
    tmrIntegrali->start();
    const bool recompute = m_state.bSistemaDaRiElaborare;
    thrIntegrali.stopAndJoin();
    m_stageCompleted = false;
    thrIntegrali.start([this, recompute](WorkerJob& job) {
        if (!recompute)
            TIRVANA_LOG(QStringLiteral("thrIntegrali"));
        m_stageCompleted = !recompute
            || pipeline::buildIntegrali(m_state.Matrice, m_runSelection, mFunz::RandomNumber, m_state.NumeriMescolati,
                                        m_state.Integrali, job);
    });
}

void contCreaSistema::AvviaProcessoCondizionate()
{
    m_clock.restart();
    m_state.bFineElabCondizionate = false;
    // From here on, every bar shows a percentage.
    for (QProgressBar* bar : { prgMat, prgInt, prgCond, prgRid })
        bar->setMaximum(100);
    tmrCondizionate->start();
    const bool recompute = m_state.bSistemaDaRiElaborare;
    thrCondizionate.stopAndJoin();
    m_stageCompleted = false;
    // The snapshot was taken when the run started; the controls stay locked meanwhile.
    auto filter = std::make_shared<pipeline::ConditionFilter>(m_state.conditions, m_state.groups);
    thrCondizionate.start([this, recompute, filter](WorkerJob& job) {
        if (!recompute)
            TIRVANA_LOG(QStringLiteral("thrCondizionate"));
        m_stageCompleted
            = !recompute || pipeline::buildCondizionate(m_state.Integrali, *filter, m_state.Condizionate, job);
    });
}

void contCreaSistema::AvviaProcessoRidotte()
{
    m_clock.restart();
    // Read at stage start. cboRiduzione is locked during a run, so it still holds the value it had
    // when the run began.
    m_state.iGaranziaRidotto = cboRiduzione->currentIndex();
    m_state.bFineElabRidotte = false;
    tmrRidotte->start();
    thrRidotte.stopAndJoin();
    m_stageCompleted = false;
    const qint64 garanzia = m_state.iGaranziaRidotto;
    const bool conditioned = m_state.bIsCondizionato;
    const qint64 n = static_cast<qint64>(m_runSelection.size()) - 1;
    thrRidotte.start([this, garanzia, conditioned, n](WorkerJob& job) {
        // This stage has no skip path: its result always comes from buildRidotte.
        m_stageCompleted = pipeline::buildRidotte(m_state.Condizionate, garanzia, conditioned, m_state.NumeriMescolati,
                                                  n, m_state.Ridotte, job);
    });
}

// ---- Timers --------------------------------------------------------------------------------------

void contCreaSistema::stageTick(const Stage& stage)
{
    // The stop check comes first, so a stopped stage updates nothing else. The lists built so far
    // are left as they are.
    if (m_state.bFerma) {
        stage.timer->stop();
        stage.job->stopAndJoin();
        FermaElaborazione();
        return;
    }
    // The counts of the earlier stages are written again on every tick.
    for (const auto& [label, list] : stage.counts)
        label->setText(runtext::columnCount(static_cast<qint64>(list->size())));
    stage.caption->setText(stage.prefix + runtext::HHMMSS(elapsedSeconds()) + QLatin1Char(')'));
    if (stage.bar) {
        const double total = static_cast<double>(stage.source->size());
        const double done = static_cast<double>(stage.job->progress());
        // For example, with 200 source columns and a progress of 50, the bar shows 100 / 200 * 50
        // = 25. An empty source shows 0.
        stage.bar->setValue(total > 0 ? static_cast<int>(100.0 / total * done) : 0);
    }
    // While the job runs, the next timeout ticks again.
    if (!stage.job->isFinished())
        return;
    stage.timer->stop();
    // The thread is joined before its failed() state is read.
    stage.job->join();
    if (stage.job->failed()) {
        FallimentoElaborazione();
        return;
    }
    if (!m_stageCompleted) {
        // Stopped from outside (the program closing): nothing more to show.
        return;
    }
    *stage.finished = true;
    TIRVANA_LOG(QString::fromLatin1(stage.endLine));
    stage.resetBars();
    (this->*stage.next)();
}

void contCreaSistema::tmrMatrice_Action()
{
    // The matrix has no bar or source, so its bar stays busy until resetBars returns it to 0..100
    // and disables it.
    stageTick({ tmrMatrice,
                &thrMatrice,
                "tmrMatrice - end",
                lblColSistMat,
                QStringLiteral("Matrice: ("),
                { { lblColMatriceNum, &m_state.Matrice } },
                nullptr,
                nullptr,
                &m_state.bFineElabMatrice,
                [this] {
                    prgMat->setMaximum(100);
                    prgMat->setValue(0);
                    prgMat->setEnabled(false);
                    prgInt->setValue(0);
                },
                &contCreaSistema::AvviaProcessoIntegrali });
}

void contCreaSistema::tmrIntegrali_Action()
{
    // The integral bar measures progress over the matrix.
    stageTick({ tmrIntegrali,
                &thrIntegrali,
                "tmrIntegrali - end",
                lblColSistInt,
                QStringLiteral("Sistema integrale: ("),
                { { lblColMatriceNum, &m_state.Matrice }, { lblColIntegraliNum, &m_state.Integrali } },
                prgInt,
                &m_state.Matrice,
                &m_state.bFineElabIntegrali,
                [this] { prgInt->setValue(0); },
                &contCreaSistema::AvviaProcessoCondizionate });
}

void contCreaSistema::tmrCondizionate_Action()
{
    // The conditioned bar measures progress over the integral list.
    stageTick({ tmrCondizionate,
                &thrCondizionate,
                "tmrCondizionate - end",
                lblColSistCond,
                QStringLiteral("Sistema condizionato: ("),
                { { lblColMatriceNum, &m_state.Matrice },
                  { lblColIntegraliNum, &m_state.Integrali },
                  { lblColCondizionateNum, &m_state.Condizionate } },
                prgCond,
                &m_state.Integrali,
                &m_state.bFineElabCondizionate,
                [this] { prgCond->setValue(0); },
                &contCreaSistema::AvviaProcessoRidotte });
}

void contCreaSistema::tmrRidotte_Action()
{
    // The reduced bar measures progress over the conditioned list.
    stageTick({ tmrRidotte,
                &thrRidotte,
                "tmrRidotte - end",
                lblColSistRid,
                QStringLiteral("Sistema ridotto: ("),
                { { lblColMatriceNum, &m_state.Matrice },
                  { lblColIntegraliNum, &m_state.Integrali },
                  { lblColCondizionateNum, &m_state.Condizionate },
                  { lblColRidottoNum, &m_state.Ridotte } },
                prgRid,
                &m_state.Condizionate,
                &m_state.bFineElabRidotte,
                [this] { prgRid->setValue(0); },
                &contCreaSistema::endOfRun });
}

// The baseline comes from the values taken at run start, not from the controls as they are now.
void contCreaSistema::endOfRun()
{
    m_state.bRidotteComplete = true;
    m_wholeChanges = m_runChanges;
    m_wholeSelection = m_runSelection;
    m_wholeGuarantee = m_state.iGaranziaRidotto;
    // A change made meanwhile (by another window) keeps the system to be built anew.
    if (m_state.changeCount == m_runChanges)
        m_state.bSistemaDaRiElaborare = false;
    FineElaborazione();
}

// ---- Ends ----------------------------------------------------------------------------------------

void contCreaSistema::FineElaborazione()
{
    // The controls are unlocked before the modal dialog opens.
    m_running = false;
    AbilitaOggettiPerElaborazione(true);
    mFunz::ShowDialog(kRunTitle, QStringLiteral("Elaborazione terminata"),
                      QStringLiteral("Il sistema è stato elaborato correttamente."), false);
}

void contCreaSistema::FallimentoElaborazione()
{
    // A stage that failed (out of memory, most likely) leaves lists that no later run may keep.
    RimuoviMatrice();
    RimuoviIntegrali();
    RimuoviCondizionate();
    RimuoviRidotte();
    // shrink_to_fit also gives back the capacity, which clear() alone keeps.
    m_state.NumeriMescolati.clear();
    m_state.NumeriMescolati.shrink_to_fit();
    m_state.bRidotteComplete = false;
    // Makes the next run rebuild every stage instead of reusing any list.
    m_state.bSistemaDaRiElaborare = true;
    resetStagePanel();
    m_running = false;
    AbilitaOggettiPerElaborazione(true);
    mFunz::ShowDialog(kRunTitle, QStringLiteral("Elaborazione non riuscita"),
                      QStringLiteral("L'elaborazione si è interrotta: la memoria non basta per le colonne del "
                                     "sistema. Le colonne calcolate sono state liberate; seleziona meno numeri o "
                                     "aggiungi condizioni e riprova."),
                      false);
}

// Puts the captions back without an elapsed time and sets every count to 0.
void contCreaSistema::resetStageCounts()
{
    for (QLabel* count : { lblColMatriceNum, lblColIntegraliNum, lblColCondizionateNum, lblColRidottoNum })
        count->setText(QStringLiteral("0"));
    lblColSistMat->setText(QStringLiteral("Matrice:"));
    lblColSistInt->setText(QStringLiteral("Colonne integrale:"));
    lblColSistCond->setText(QStringLiteral("Colonne condizionato:"));
    lblColSistRid->setText(QStringLiteral("Colonne ridotto:"));
}

void contCreaSistema::showLoadedSystemCounts(qint64 columns)
{
    // The loaded columns are the reduced system, and the integral one too when the system is an
    // unconditioned integral; the stages not run show 0.
    resetStageCounts();
    const QString count = runtext::columnCount(columns);
    // Both the reduction index 0 and the absence of any ticked condition are needed to show the
    // integral count.
    if (cboRiduzione->currentIndex() == 0 && !IsCondizionato())
        lblColIntegraliNum->setText(count);
    lblColRidottoNum->setText(count);
}

void contCreaSistema::resetStagePanel()
{
    resetStageCounts();
    prgMat->setMaximum(100);
    prgMat->setValue(0);
    prgMat->setEnabled(false);
    for (QProgressBar* bar : { prgInt, prgCond, prgRid })
        bar->setValue(0);
}

void contCreaSistema::FermaElaborazione()
{
    // A stopped run leaves bRidotteComplete false, as its start set it, so VisualizzaRidotto
    // clears the grid instead of showing partial columns.
    resetStagePanel();
    m_running = false;
    AbilitaOggettiPerElaborazione(true);
    mFunz::ShowDialog(kRunTitle, QStringLiteral("Elaborazione annullata"),
                      QStringLiteral("Il sistema è annullato durante l'elaborazione."), false);
}
