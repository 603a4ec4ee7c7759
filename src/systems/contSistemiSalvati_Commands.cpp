// The commands on the selected system: delete, rename, the CSV export, the prints and on-line play.

#include "contSistemiSalvati.h"

#include "DebugLog.h"
#include "MainWindowLinks.h"
#include "Seams.h"
#include "TextField.h"
#include "mFunz.h"
#include "mStampa.h"
#include "userDB.h"
#include "wNomeSistema.h"

#include <QSaveFile>

namespace {

/// What the user database said of its last failure, for the player.
QString databaseCause()
{
    // Picks one of three texts: the database is not open, it failed without a message, or it
    // failed with its own message appended.
    if (!userDB::uDB)
        return QStringLiteral("Il database dei sistemi non è aperto.");
    const QString message = userDB::uDB->ErrorMessage();
    return message.isEmpty() ? QStringLiteral("Il database dei sistemi non accetta la modifica.")
                             : QStringLiteral("Il database dei sistemi risponde: ") + message;
}

} // namespace

void contSistemiSalvati::EliminaSistema()
{
    // The player is asked before the selection is checked, so confirming with no system selected
    // deletes nothing.
    const QString explanation = QStringLiteral("Stai per elimanre questo sistema.\r\n\r\n"
                                               "Se prosegui non potrai più recuperarlo.\r\n\r\n"
                                               "Sicuro di voler cancellare?");
    if (!mFunz::ShowQuestionYesNo(QStringLiteral("Elimina Sistema"), QStringLiteral("Eliminazione sistema"),
                                  explanation))
        return;
    const QVariantMap system = selectedSystem();
    if (system.isEmpty())
        return;
    // Columns and header go together or not at all.
    if (!userDB::DeleteSystem(savedsystems::wholeOf(system.value(QStringLiteral("SS01_ID"))))) {
        // On a failed delete the list is not refreshed, so the system stays listed and selected.
        mFunz::ShowDialog(QStringLiteral("Elimina Sistema"), QStringLiteral("Il sistema non è stato eliminato."),
                          databaseCause(), false);
        return;
    }
    mFunz::ShowDialog(QStringLiteral("Sistema Eliminato"), QStringLiteral("Eliminazione terminata"),
                      QStringLiteral("Il sistema è stato eliminato."), false);
    // Reloads with id 0, which selects the first row unless a system has that id.
    RefreshData(0);
}

void contSistemiSalvati::RinominaSistema()
{
    const QVariantMap system = selectedSystem();
    if (system.isEmpty())
        return;
    // The id is taken before the dialog opens, so the rename applies to the system that was
    // selected when the command started.
    const qint64 id = savedsystems::wholeOf(system.value(QStringLiteral("SS01_ID")));
    wNomeSistema dialog;
    dialog.txtNome->setText(system.value(QStringLiteral("SS01_NOME")).toString().trimmed());
    // Reset so that only a save inside the dialog sets it; any other way of closing leaves the
    // name unchanged.
    dialog.bDaSalvare = false;
    dialog.ShowModalWithin(ParentWindow ? ParentWindow->windowWidget() : nullptr);
    if (!dialog.bDaSalvare)
        return;
    if (!userDB::Update_SS01(id, dialog.NomeSistema)) {
        mFunz::ShowDialog(QStringLiteral("Rinomina sistema"), QStringLiteral("Il nome non è stato cambiato."),
                          databaseCause(), false);
        return;
    }
    // Reloads and selects the renamed system by its id.
    RefreshData(id);
}

void contSistemiSalvati::EsportaInCSV()
{
    // Exports only when columns are held and they belong to the selected system.
    if (m_ridotte.empty() || !columnsOfSelected())
        return;
    const QVariantMap system = selectedSystem();
    const QString path = seams::dialogs().saveFileName(
        QStringLiteral("Esporta sistema in CSV"),
        savedsystems::proposedFileName(system.value(QStringLiteral("SS01_NOME")).toString()),
        QStringLiteral("CSV File (*.csv)"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    // Written aside and renamed over the file only when whole: a failure leaves the old file. Every
    // write, the flush and the size on disk are checked before the rename, since the rename itself
    // may report success after a flush that failed (a full disk).
    const QByteArray bytes = savedsystems::csvBytes(m_ridotte);
    QSaveFile file(path);
    QString problem;
    if (!file.open(QIODevice::WriteOnly))
        problem = file.errorString();
    else if (file.write(bytes) != bytes.size() || !file.flush())
        problem = file.errorString();
    else if (file.size() != bytes.size())
        problem = QStringLiteral("il file scritto ha %1 byte invece di %2").arg(file.size()).arg(bytes.size());
    else if (!file.commit())
        problem = file.errorString();
    if (problem.isEmpty())
        return;
    // Reached only on a failure, since a successful commit returns above; it discards the
    // temporary file.
    file.cancelWriting();
    TIRVANA_LOG(QStringLiteral("contSistemiSalvati.EsportaInCSV - ") + path + QStringLiteral(" - ") + problem);
    mFunz::ShowDialog(QStringLiteral("Esporta in CSV"), QStringLiteral("Il file non è stato scritto."),
                      QStringLiteral("Non si può scrivere ") + path + QStringLiteral(": ") + problem, false);
}

void contSistemiSalvati::cmdStampaSistema_Action()
{
    if (!columnsOfSelected())
        return;
    // The printer is given a pointer to the page's own list, which stays valid only while
    // m_ridotte is not replaced.
    mStampa::VirtualRidotte = &m_ridotte;
    mStampa::wVirtualPrint = ParentWindow ? ParentWindow->windowWidget() : nullptr;
    mStampa::StampaSchedine(1, true);
}

void contSistemiSalvati::cmdStampaProspetto_Action()
{
    const QVariantMap system = selectedSystem();
    if (system.isEmpty() || !columnsOfSelected())
        return;
    mStampa::VirtualRidotte = &m_ridotte;
    mStampa::wVirtualPrint = ParentWindow ? ParentWindow->windowWidget() : nullptr;
    // When there is no parent window, a fixed green is used as the main colour.
    mStampa::StampaProspettoSuA4(system, ParentWindow ? ParentWindow->mainColour() : QColor(0x4E, 0x9F, 0x43));
}

void contSistemiSalvati::cmdGiocaOnline_Action()
{
    // Requires both a parent window and columns that belong to the selected system.
    if (ParentWindow && columnsOfSelected())
        ParentWindow->GiocaOnline(m_ridotte, ColorCellDivider, ColorRowBack, ColorRowBackAlt);
}
