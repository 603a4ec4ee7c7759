// "Salva sistema": the header from the page's controls, the name dialog, one transaction.

#include "contCreaSistema.h"

#include "CustButton.h"
#include "DebugLog.h"
#include "FieldValues.h"
#include "MainWindowLinks.h"
#include "Numbers90.h"
#include "SaveHeader.h"
#include "TextField.h"
#include "contCheckBox.h"
#include "mFunz.h"
#include "userDB.h"
#include "wNomeSistema.h"

#include <QComboBox>
#include <QLocale>
#include <QSlider>
#include <QTimer>

namespace {

qint64 flag(const contCheckBox* box)
{
    return box->Value() ? 1 : 0;
}

/// The locale's reading of a number, truncated; 0 for a text that is not one.
qint64 localeWhole(const QString& text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    return ok ? static_cast<qint64>(value) : 0;
}

} // namespace

SS01_SISTEMI contCreaSistema::buildHeader() const
{
    using fieldvalues::readWhole;
    SS01_SISTEMI h;
    h.SS01_DATA = QDateTime(QDate::currentDate(), QTime(0, 0));
    oNumeri->GetNumeriStats();
    h.SS01_TOT_NUMERI = oNumeri->TotNumSelezionati;
    h.SS01_NUMERI = saveheader::numbersText(oNumeri->GetNumeriSelezionati());
    h.SS01_IDX_GARANZIA = cboRiduzione->currentIndex();
    h.SS01_GARANZIA_DEL = saveheader::guaranteeOf(h.SS01_IDX_GARANZIA);
    h.SS01_GARANZIA_CON = 6;
    h.SS01_TOT_COLONNE = static_cast<qint64>(m_state.Ridotte.size());
    h.SS01_SOMMA_MIN_MAX = flag(chkSomme);
    h.SS01_SOMMA_MIN_VAL = localeWhole(txtSommaMin->text());
    h.SS01_SOMMA_MAX_VAL = localeWhole(txtSommaMax->text());
    h.SS01_PARI_DISP = flag(chkPariDispari);
    h.SS01_PARI_DISP_06 = flag(chkPariDisp06);
    h.SS01_PARI_DISP_15 = flag(chkPariDisp15);
    h.SS01_PARI_DISP_24 = flag(chkPariDisp24);
    h.SS01_PARI_DISP_33 = flag(chkPariDisp33);
    h.SS01_PARI_DISP_42 = flag(chkPariDisp42);
    h.SS01_PARI_DISP_51 = flag(chkPariDisp51);
    h.SS01_PARI_DISP_60 = flag(chkPariDisp60);
    h.SS01_DISTANZA_MIN = flag(chkDistanzaMin);
    h.SS01_DISTANZA_MIN_VAL = sldDistanzaMin->value();
    h.SS01_DISTANZA_MAX = flag(chkDistanzaMax);
    h.SS01_DISTANZA_MAX_VAL = sldDistanzaMax->value();
    qint64* const rangeColumns[][3] = {
        { &h.SS01_GRP_01_15, &h.SS01_GRP_01_15_MIN, &h.SS01_GRP_01_15_MAX },
        { &h.SS01_GRP_16_30, &h.SS01_GRP_16_30_MIN, &h.SS01_GRP_16_30_MAX },
        { &h.SS01_GRP_31_45, &h.SS01_GRP_31_45_MIN, &h.SS01_GRP_31_45_MAX },
        { &h.SS01_GRP_46_60, &h.SS01_GRP_46_60_MIN, &h.SS01_GRP_46_60_MAX },
        { &h.SS01_GRP_61_75, &h.SS01_GRP_61_75_MIN, &h.SS01_GRP_61_75_MAX },
        { &h.SS01_GRP_76_90, &h.SS01_GRP_76_90_MIN, &h.SS01_GRP_76_90_MAX },
        { &h.SS01_GRP_01_30, &h.SS01_GRP_01_30_MIN, &h.SS01_GRP_01_30_MAX },
        { &h.SS01_GRP_31_60, &h.SS01_GRP_31_60_MIN, &h.SS01_GRP_31_60_MAX },
        { &h.SS01_GRP_61_90, &h.SS01_GRP_61_90_MIN, &h.SS01_GRP_61_90_MAX },
        { &h.SS01_GRP_01_45, &h.SS01_GRP_01_45_MIN, &h.SS01_GRP_01_45_MAX },
        { &h.SS01_GRP_46_90, &h.SS01_GRP_46_90_MIN, &h.SS01_GRP_46_90_MAX },
    };
    const std::vector<RangeCondition> boxes = ranges();
    bool conditioned = false;
    for (size_t k = 0; k < boxes.size(); ++k) {
        *rangeColumns[k][0] = flag(boxes[k].box);
        *rangeColumns[k][1] = readWhole(boxes[k].min->text());
        *rangeColumns[k][2] = readWhole(boxes[k].max->text());
        conditioned = conditioned || boxes[k].box->Value();
    }
    h.SS01_GEMELLI = flag(chkGemelli);
    h.SS01_GEMELLI_MIN = readWhole(txtGemelliMin->text());
    h.SS01_GEMELLI_MAX = readWhole(txtGemelliMax->text());
    h.SS01_FISSA1 = flag(chkFissa1);
    h.SS01_FISSA1_NUM = readWhole(txtFissa1->text());
    h.SS01_FISSA2 = flag(chkFissa2);
    h.SS01_FISSA2_NUM = readWhole(txtFissa2->text());
    const UserGroups& g = m_state.groups;
    h.SS01_GRUPPO1 = flag(chkGrpNum1);
    h.SS01_GRUPPO1_MIN = g.GrpNum1Min;
    h.SS01_GRUPPO1_MAX = g.GrpNum1Max;
    h.SS01_GRUPPO1_NUMS = saveheader::groupText(g.GrpNums1);
    h.SS01_GRUPPO2 = flag(chkGrpNum2);
    h.SS01_GRUPPO2_MIN = g.GrpNum2Min;
    h.SS01_GRUPPO2_MAX = g.GrpNum2Max;
    h.SS01_GRUPPO2_NUMS = saveheader::groupText(g.GrpNums2);
    h.SS01_GRUPPO3 = flag(chkGrpNum3);
    h.SS01_GRUPPO3_MIN = g.GrpNum3Min;
    h.SS01_GRUPPO3_MAX = g.GrpNum3Max;
    h.SS01_GRUPPO3_NUMS = saveheader::groupText(g.GrpNums3);
    for (const contCheckBox* box : { chkSomme, chkPariDispari, chkDistanzaMin, chkDistanzaMax, chkGemelli, chkFissa1,
                                     chkFissa2, chkGrpNum1, chkGrpNum2, chkGrpNum3 })
        conditioned = conditioned || box->Value();
    h.ConCondizioni = conditioned;
    return h;
}

bool contCreaSistema::headerMatchesColumns() const
{
    // Every change of selection or condition is counted; the guarantee and the board are compared
    // too, since neither needs a handler of the page to change.
    return m_state.changeCount == m_wholeChanges && cboRiduzione->currentIndex() == m_wholeGuarantee
        && oNumeri->GetNumeriSelezionati() == m_wholeSelection;
}

void contCreaSistema::cmdSalvaSistema_Action()
{
    for (auto [field, box] : { std::pair { txtFissa1, chkFissa1 }, std::pair { txtFissa2, chkFissa2 } }) {
        // Only what changes counts as a change: a field already at "0" with its box off stays so.
        if (fieldvalues::readNumber(field->text()) <= 0 && (field->text() != QStringLiteral("0") || box->Value())) {
            field->setText(QStringLiteral("0"));
            box->setValue(false);
        }
    }
    SalvaSistema();
}

void contCreaSistema::SalvaSistema()
{
    // Only a whole reduced system is saved: a stopped run's columns keep no guarantee.
    if (!m_state.bRidotteComplete) {
        mFunz::ShowDialog(QStringLiteral("Salva sistema"), QStringLiteral("Nessun sistema da salvare"),
                          QStringLiteral("Elabora il sistema fino alla fine, poi salvalo."), false);
        return;
    }
    // The header is read from the controls: they must still say what the columns were made from.
    if (!headerMatchesColumns()) {
        mFunz::ShowDialog(QStringLiteral("Salva sistema"), QStringLiteral("Il sistema è cambiato"),
                          QStringLiteral("Dopo l'ultima elaborazione sono cambiati i numeri, la garanzia o le "
                                         "condizioni: premi \"Elabora sistema\" per elaborarlo di nuovo, poi salvalo."),
                          false);
        return;
    }
    SS01_SISTEMI header = buildHeader();
    wNomeSistema dialog;
    dialog.txtNome->setText(saveheader::proposedName(header.SS01_TOT_NUMERI, header.SS01_GARANZIA_DEL,
                                                     header.SS01_TOT_COLONNE, header.ConCondizioni));
    dialog.bDaSalvare = false;
    dialog.ShowModalWithin(m_parentWindow ? m_parentWindow->windowWidget() : nullptr);
    if (!dialog.bDaSalvare)
        return;
    header.SS01_NOME = dialog.NomeSistema;
    if (!userDB::uDB || !userDB::uDB->isConnected()) {
        TIRVANA_LOG(QStringLiteral("userDB.SaveSystem - the user database is not open"));
        tellSaveFailed();
        return;
    }
    // The write runs on a worker over its own connection, so the window keeps painting; the page
    // stays locked (and counts as running) until it ends, so the columns it reads stay as they are.
    const QString databaseFile = userDB::uDB->databaseFile();
    m_running = true;
    AbilitaOggettiPerElaborazione(false);
    cmdFerma->setEnabled(false);
    m_savedId = -1;
    thrSalva.join();
    // Closing the program waits for the write: it is never stopped half-way.
    thrSalva.start([this, databaseFile, header](WorkerJob&) {
        const ColumnList& columns = m_state.Ridotte;
        m_savedId = userDB::SaveSystem(databaseFile, header, columns.size(),
                                       [&columns](std::size_t i) { return columns.column(i); });
    });
    tmrSalva->start();
}

void contCreaSistema::tmrSalva_Action()
{
    if (!thrSalva.isFinished())
        return;
    tmrSalva->stop();
    thrSalva.join();
    m_running = false;
    AbilitaOggettiPerElaborazione(true);
    // The header and every column in one transaction: a failure keeps nothing, and is told.
    if (thrSalva.failed() || m_savedId < 0) {
        tellSaveFailed();
        return;
    }
    if (m_parentWindow)
        m_parentWindow->RefreshSistemiSalvati(0);
}

void contCreaSistema::tellSaveFailed()
{
    mFunz::ShowDialog(QStringLiteral("Salva sistema"), QStringLiteral("Il sistema non è stato salvato."),
                      QStringLiteral("Il database dei sistemi non accetta la scrittura; niente è stato salvato."), false);
}
