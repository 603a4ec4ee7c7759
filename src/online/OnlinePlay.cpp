/*
 * Holds the on-line play window's decisions as plain functions with no widget or engine state: the
 * navigation policy (https with a host, http only on a loopback test origin, about pages in
 * subframes), the address a site button opens, the log forms of addresses, and the text and
 * colours of the column list's cells. Rows are grouped in slips of five, so slipStart,
 * inSelectedSlip, dividerAbove and cellLook all work from row - row % 5. The window calls these
 * from its callbacks and paint hooks, passing its own test origin and colours.
 */
#include "OnlinePlay.h"

#include "TB01_GIOCAONLINE.h"

namespace onlineplay {

namespace {

bool isAboutPage(const QUrl& url)
{
    // Matches "about:blank" and "about:srcdoc": scheme "about", no host, and the page name in the
    // path.
    return url.scheme() == QLatin1String("about") && url.host().isEmpty()
        && (url.path() == QLatin1String("blank") || url.path() == QLatin1String("srcdoc"));
}

} // namespace

QUrl loopbackOrigin(const QUrl& origin)
{
    if (!origin.isValid() || origin.scheme() != QLatin1String("http") || origin.host() != QLatin1String("127.0.0.1")
        || origin.port() <= 0 || !origin.userInfo().isEmpty())
        return {};
    QUrl clean;
    clean.setScheme(QStringLiteral("http"));
    clean.setHost(origin.host());
    clean.setPort(origin.port());
    return clean;
}

bool onOrigin(const QUrl& url, const QUrl& origin)
{
    if (origin.isEmpty() || !url.isValid())
        return false;
    return url.scheme() == QLatin1String("http") && url.host() == origin.host() && url.port(80) == origin.port(80)
        && url.userInfo().isEmpty();
}

bool navigationAllowed(const QUrl& url, bool isMainFrame, const QUrl& origin)
{
    if (!url.isValid())
        return false;
    // Any https address with a host passes, in the main frame and in subframes alike.
    if (url.scheme() == QLatin1String("https"))
        return !url.host().isEmpty();
    if (onOrigin(url, origin))
        return true;
    // about pages pass only inside subframes; in the main frame they are refused.
    return !isMainFrame && isAboutPage(url);
}

QUrl siteAddress(const TB01_GIOCAONLINE* site, const QUrl& origin)
{
    // A missing site and a row with ID 0 both give no address.
    if (!site || site->TB01_ID == 0)
        return {};
    const QUrl playable = playableAddress(*site);
    // An address from playableAddress wins; the stored URL is tried against the test origin only
    // when it gives none.
    if (!playable.isEmpty())
        return playable;
    const QUrl local(site->TB01_URL.trimmed(), QUrl::StrictMode);
    // Parsed strictly; with an empty origin onOrigin is false, so outside tests this branch always
    // yields an empty URL.
    return onOrigin(local, origin) ? local : QUrl();
}

QString loggedAddress(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

QString refusedTarget(const QUrl& url)
{
    const QString host = url.host();
    return host.isEmpty() ? url.scheme() : url.scheme() + QLatin1Char(' ') + host;
}

QString cellText(const ClsColonna& column, int cell)
{
    switch (cell) {
    case 0:
        // ID 3 shows as "3°".
        return QString::number(column.ID) + QStringLiteral("°");
    case 1:
        return QString::number(column.Num1);
    case 2:
        return QString::number(column.Num2);
    case 3:
        return QString::number(column.Num3);
    case 4:
        return QString::number(column.Num4);
    case 5:
        return QString::number(column.Num5);
    case 6:
        return QString::number(column.Num6);
    default:
        return {};
    }
}

int slipStart(int row)
{
    // Row 7 gives 5, row 4 gives 0, row 10 gives 10; negative rows give -1.
    return row < 0 ? -1 : row - row % 5;
}

bool inSelectedSlip(int row, int selectedRow)
{
    // With row 7 selected, rows 5 to 9 are in the slip; with none selected (-1) no row is.
    return row >= 0 && selectedRow >= 0 && slipStart(row) == slipStart(selectedRow);
}

bool dividerAbove(int row)
{
    // Row 0 gets no divider, as it is the list's top edge; rows 5, 10, 15 do.
    return row >= 1 && row % 5 == 0;
}

CellLook cellLook(const SlipColours& colours, int row, int cell, int selectedRow)
{
    const bool selected = inSelectedSlip(row, selectedRow);
    // Unselected rows alternate by parity: even rows take the plain background, odd rows the
    // alternate one.
    const bool even = row % 2 == 0;
    // The ordinal column has its own background and text colours and the smaller 12-pixel text.
    if (cell == 0) {
        return { selected ? colours.ColorSchedBackSel : (even ? colours.ColorSchedBack : colours.ColorSchedBackAlt),
                 selected ? colours.ColorTextPosSel : colours.ColorTextPos, 12 };
    }
    return { selected ? colours.ColorRowBackSel : (even ? colours.ColorRowBack : colours.ColorRowBackAlt),
             selected ? colours.ColorCellTextSel : colours.ColorCellText, 14 };
}

} // namespace onlineplay
