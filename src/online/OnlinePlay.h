#pragma once

#include "UserRecords.h"

#include <QColor>
#include <QString>
#include <QUrl>

struct TB01_GIOCAONLINE;

/// What the on-line play window decides without a widget or a web engine: where its web view may
/// go, which address a site button opens, what the log shows of an address, and the looks of the
/// column list's cells, grouped in play slips of five.
namespace onlineplay {

// ---- Addresses ------------------------------------------------------------------------------------

/// The origin a test serves its pages from, as "http://127.0.0.1:port" (the path, query and
/// fragment dropped); an empty URL for anything else: another scheme or host, no port, user
/// information. Only a loopback origin on an explicit port can widen what the window opens.
QUrl loopbackOrigin(const QUrl& origin);

/// True when `url` is on the test origin `origin` (as loopbackOrigin returns it; an empty origin
/// matches nothing): http, the same host and the same port.
bool onOrigin(const QUrl& url, const QUrl& origin);

/// True when the web view may go to `url`. The main frame only goes to https addresses with a
/// host; a subframe also to about:blank and about:srcdoc. Every other scheme (file, qrc, data,
/// blob, http and the rest) is refused, except http on the test origin `origin` (empty outside
/// tests). A page's own `javascript:` links never come here: Chromium runs them as the page's
/// script, without a navigation (a `javascript:` address asked for is refused all the same).
bool navigationAllowed(const QUrl& url, bool isMainFrame, const QUrl& origin = {});

/// The address a site button opens for `site`: `playableAddress` (well-formed https, never the
/// version row), or, with a test origin, an http address on that origin (the version row still
/// refused). An empty URL for no site (a key the dictionary lacks) and for a refused address.
QUrl siteAddress(const TB01_GIOCAONLINE* site, const QUrl& origin = {});

/// An address as the debug log shows it: without user information, query and fragment, which
/// can carry passwords and session tokens.
QString loggedAddress(const QUrl& url);

/// "<scheme> <host>" of a refused address for the log (an empty host leaves the scheme alone).
QString refusedTarget(const QUrl& url);

// ---- The column list ----------------------------------------------------------------------------

/// The seven cells of a column's row: column 0 the ordinal `ID` with "°", columns 1 to 6 `Num1`
/// to `Num6`, all plain decimal digits without grouping; an empty text for another column.
QString cellText(const ClsColonna& column, int cell);

/// The first row of the slip of five that holds `row` (row - row mod 5); -1 for no row (< 0).
int slipStart(int row);

/// True when `row` lies in the slip of the selected row `selectedRow` (-1: none selected, so no
/// row does). Rows past the last one count like the others.
bool inSelectedSlip(int row, int selectedRow);

/// True when a divider line stands on the top edge of every cell of `row`: rows 5, 10, 15 …
bool dividerAbove(int row);

/// The column list's colours, with the window's values at its creation.
struct SlipColours
{
    QColor ColorCellDivider { 0xC0, 0xC0, 0xC0 };
    QColor ColorRowBack { 0xFF, 0xFF, 0xFF };
    QColor ColorRowBackAlt { 0xFF, 0xFB, 0xEC };
    QColor ColorRowBackSel { 0x0F, 0x7F, 0xFE };
    QColor ColorSchedBack { 0xEE, 0xEE, 0xEE };
    QColor ColorSchedBackAlt { 0xDD, 0xDD, 0xDD };
    QColor ColorSchedBackSel { 0x80, 0x80, 0x80 };
    QColor ColorCellText { 0x22, 0x22, 0x22 };
    QColor ColorCellTextSel { 0xFF, 0xFF, 0xFF };
    QColor ColorTextPos { 0x80, 0x80, 0x80 };
    QColor ColorTextPosSel { 0xCC, 0xCC, 0xCC };
};

/// How one cell is painted.
struct CellLook
{
    QColor fill;
    QColor text;
    /// The text's pixel size: 12 for the ordinal, 14 for the numbers.
    int textPixels = 14;
};

/// The look of the cell at `row`, `cell` while `selectedRow` is selected (-1 for none): the
/// selected slip in its selection colours, the other rows by parity, the ordinal column in its
/// own colours.
CellLook cellLook(const SlipColours& colours, int row, int cell, int selectedRow);

} // namespace onlineplay
