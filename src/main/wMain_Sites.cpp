// The betting-site dictionary, the on-line play window and the new-version notification.

#include "wMain.h"

#include "App.h"
#include "AppVersion.h"
#include "DebugLog.h"
#include "ProgramUrls.h"
#include "Seams.h"
#include "WinUserNotificationCenter.h"
#include "mDB.h"
#include "wGiocaOnline.h"

#include <QRegularExpression>

// Rebuilds the site dictionary from scratch: it is emptied first, so a site no longer returned by
// mDB::GetClass_TB01 disappears, and each row is then filed under its TB01_CODICE. Without an App
// instance nothing is touched.
void wMain::RefreshDicGiocaOnline()
{
    App* app = App::instance();
    if (!app)
        return;
    app->dicGiocaOnline = {};
    for (auto& site : mDB::GetClass_TB01())
        app->dicGiocaOnline.insert(site->TB01_CODICE, site);
}

void wMain::GiocaOnline(const std::vector<ClsColonna>& columns,
                        const QColor& divider,
                        const QColor& rowBack,
                        const QColor& rowBackAlt)
{
    const App* app = App::instance();
    // The profile folder is the ini path with "GiocaOnline" appended; with no App or no cStart it
    // is empty, and the window's web view then keeps cookies and cache in memory only.
    const QString folder = app && app->cStart ? app->cStart->pathAppIni() + QStringLiteral("GiocaOnline") : QString();
    wGiocaOnline::ShowColumns(folder, columns, divider, rowBack, rowBackAlt);
}

void wMain::VisualizzaPopupNuovaVersione(const QString& version)
{
    // The text comes from the data server: only a version of the expected form is shown.
    static const QRegularExpression form(QStringLiteral("^\\d+\\.\\d\\d$"));
    // Trimming first lets " 3.28\n" pass as "3.28"; "3.2", "v3.28" and "3.28 beta" fail the
    // pattern and show nothing.
    const QString text = version.trimmed();
    if (!form.match(text).hasMatch()) {
        // Only the first 40 characters of a rejected text reach the log, however long the server's
        // answer.
        TIRVANA_LOG(QStringLiteral("wMain.VisualizzaPopupNuovaVersione - versione non valida: ") + text.left(40));
        return;
    }
    ShowMessagePopup(QStringLiteral("Tirvana - Vers. ") + text, QStringLiteral("Nuova versione disponibile."),
                     QStringLiteral("Vai su ") + QStringLiteral(TIRVANA_WEBSITE_URL) + QStringLiteral(" e scaricala."));
}

void wMain::ShowMessagePopup(const QString& title, const QString& line1, const QString& line2)
{
    TIRVANA_LOG(QStringLiteral("wMain.ShowMessagePopup"));
    TIRVANA_LOG(QStringLiteral("wMain.ShowMessagePopupTargetWindows"));
    // The notification centre is made once, on the first popup, and kept in the member; the
    // identity is configured before the centre is made, with a number drawn from seams::random.
    if (!WinCenterNotif) {
        UserNotificationCenter::configureAUMI(
            QStringLiteral("example.tirvana.Tirvana"), QStringLiteral("ZorudIdozudor"),
            QString::number(seams::random().bounded(1, 999999)), AppVersion::VersioneMaxjMin());
        WinCenterNotif = std::make_unique<WinUserNotificationCenter>(QStringLiteral("ZorudIdozudor"),
                                                                     QStringLiteral("ZorudIdozudor"));
    }
    auto notification = std::make_shared<UserNotification>();
    App* app = App::instance();
    // Without App or cStart the image path is the bare file name.
    notification->imageFile
        = (app && app->cStart ? app->cStart->pathAppIni() : QString()) + QStringLiteral("TVN_128.png");
    notification->textLine[0] = title;
    // Title on the first line; the two message lines are joined by CR LF into the second; the
    // third is left empty.
    notification->textLine[1] = line1 + QStringLiteral("\r\n") + line2;
    notification->textLine[2] = QString();
    // The member keeps a reference to the latest notification after this method returns.
    WinCurrentNotification = notification;
    TIRVANA_LOG(QStringLiteral("wMain.ShowMessagePopupShow Popup!"));
    if (WinCenterNotif->ShowNotification(notification))
        TIRVANA_LOG(QStringLiteral("wMain.ShowMessagePopupShow Popup - Ok!"));
    else
        TIRVANA_LOG(QStringLiteral("wMain.ShowMessagePopupShow Popup - Failed! - "));
}
