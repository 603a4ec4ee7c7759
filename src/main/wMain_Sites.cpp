// The betting-site dictionary and the new-version notification.

#include "wMain.h"

#include "App.h"
#include "AppVersion.h"
#include "DebugLog.h"
#include "ProgramUrls.h"
#include "Seams.h"
#include "WinUserNotificationCenter.h"
#include "mDB.h"

#include <QRegularExpression>

void wMain::RefreshDicGiocaOnline()
{
    App* app = App::instance();
    if (!app)
        return;
    app->dicGiocaOnline = {};
    const RecordSetPtr rows = mDB::GetRs_TB01();
    if (!rows || rows->RecordCount() <= 0)
        return;
    const auto flag
        = [&rows](int row, const char* column) { return rows->int64(row, QString::fromLatin1(column)) == 1; };
    for (int r = 0; r < rows->RecordCount(); ++r) {
        auto record = std::make_shared<TB01_GIOCAONLINE>();
        record->TB01_ID = rows->int64(r, QStringLiteral("TB01_ID"));
        record->TB01_DATAREG = rows->date(r, QStringLiteral("TB01_DATAREG"));
        record->TB01_DATAMOD = rows->date(r, QStringLiteral("TB01_DATAMOD"));
        record->TB01_CODICE = rows->text(r, QStringLiteral("TB01_CODICE"));
        record->TB01_URL = rows->text(r, QStringLiteral("TB01_URL"));
        record->TB01_HTMLFOCUS_WIN = flag(r, "TB01_HTMLFOCUS_WIN");
        record->TB01_HTMLFOCUS_MAC = flag(r, "TB01_HTMLFOCUS_MAC");
        record->TB01_INITIALTABS_WIN = rows->int64(r, QStringLiteral("TB01_INITIALTABS_WIN"));
        record->TB01_INITIALTABS_MAC = rows->int64(r, QStringLiteral("TB01_INITIALTABS_MAC"));
        record->TB01_TABAFTERDOUBLENUN_WIN = flag(r, "TB01_TABAFTERDOUBLENUN_WIN");
        record->TB01_TABAFTERDOUBLENUN_MAC = flag(r, "TB01_TABAFTERDOUBLENUN_MAC");
        record->TB01_TABFORSS_WIN = flag(r, "TB01_TABFORSS_WIN");
        record->TB01_TABFORSS_MAC = flag(r, "TB01_TABFORSS_MAC");
        record->TB01_TABAFTERSS_WIN = rows->int64(r, QStringLiteral("TB01_TABAFTERSS_WIN"));
        record->TB01_TABAFTERSS_MAC = rows->int64(r, QStringLiteral("TB01_TABAFTERSS_MAC"));
        app->dicGiocaOnline.insert(record->TB01_CODICE, record);
    }
}

void wMain::VisualizzaPopupNuovaVersione(const QString& version)
{
    // The text comes from the data server: only a version of the expected form is shown.
    static const QRegularExpression form(QStringLiteral("^\\d+\\.\\d\\d$"));
    const QString text = version.trimmed();
    if (!form.match(text).hasMatch()) {
        DebugLog::write(QStringLiteral("wMain.VisualizzaPopupNuovaVersione - versione non valida: ") + text.left(40));
        return;
    }
    ShowMessagePopup(QStringLiteral("Tirvana - Vers. ") + text, QStringLiteral("Nuova versione disponibile."),
                     QStringLiteral("Vai su ") + QStringLiteral(TIRVANA_WEBSITE_URL) + QStringLiteral(" e scaricala."));
}

void wMain::ShowMessagePopup(const QString& title, const QString& line1, const QString& line2)
{
    DebugLog::write(QStringLiteral("wMain.ShowMessagePopup"));
    DebugLog::write(QStringLiteral("wMain.ShowMessagePopupTargetWindows"));
    if (!WinCenterNotif) {
        UserNotificationCenter::configureAUMI(
            QStringLiteral("example.tirvana.Tirvana"), QStringLiteral("ZorudIdozudor"),
            QString::number(seams::random().bounded(1, 999999)), AppVersion::VersioneMaxjMin());
        WinCenterNotif = std::make_unique<WinUserNotificationCenter>(QStringLiteral("ZorudIdozudor"),
                                                                     QStringLiteral("ZorudIdozudor"));
    }
    auto notification = std::make_shared<UserNotification>();
    App* app = App::instance();
    notification->imageFile
        = (app && app->cStart ? app->cStart->pathAppIni() : QString()) + QStringLiteral("TVN_128.png");
    notification->textLine[0] = title;
    notification->textLine[1] = line1 + QStringLiteral("\r\n") + line2;
    notification->textLine[2] = QString();
    WinCurrentNotification = notification;
    DebugLog::write(QStringLiteral("wMain.ShowMessagePopupShow Popup!"));
    if (WinCenterNotif->ShowNotification(notification))
        DebugLog::write(QStringLiteral("wMain.ShowMessagePopupShow Popup - Ok!"));
    else
        DebugLog::write(QStringLiteral("wMain.ShowMessagePopupShow Popup - Failed! - "));
}
