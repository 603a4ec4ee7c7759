#pragma once

#include "UserRecords.h"

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

/// What the saved-systems page decides without a widget: the reading of the draw fields, the
/// prize category of a column, the chosen numbers, the CSV file, the year list, the verification
/// panel's lines and the typed reading of a saved system's header.
namespace savedsystems {

// ---- Prize categories ----------------------------------------------------------------------------

/// The categories in the order of the results grid: "0" … "5", "5+1", "6".
inline constexpr int kCategoryCount = 8;
inline constexpr int kFivePlusOne = 6;
inline constexpr int kSix = 7;
/// No result yet (a column not verified).
inline constexpr std::uint8_t kNoResult = 0xFF;

/// "0" … "5", "5+1", "6" for 0 … 7; an empty text for anything else.
QString categoryText(int category);
/// The category of a result text ("5+1" is 6, "6" is 7); -1 for any other text.
int categoryOf(const QString& text);

/// The badge of a category: its fill, its outline and its text's colour and weight.
struct Badge
{
    QColor fill;
    QColor outline;
    QColor text;
    bool bold = false;
};
/// The badge of a result text (blanks around it ignored): "1" (grey, dark text) … "6"; none for
/// "0" and any other text.
std::optional<Badge> badgeFor(const QString& text);

// ---- The draw in the page's fields ------------------------------------------------------------------

/// A drawn-number field as a number: the number at the start of its text, the fraction dropped;
/// 0 (no number) for an empty text, a text that does not begin with a number, or a number outside
/// 1..90. "07" is 7.
qint64 readDrawField(const QString& text);

/// One reading of the eight fields, used for every count and mark of one verification.
struct DrawReading
{
    std::array<qint64, 6> numbers {};
    qint64 jolly = 0;
    qint64 superStar = 0;
    /// The drawn numbers as a set: a number standing in two fields is drawn once.
    std::bitset<91> drawn;

    bool isDrawn(qint64 n) const { return n >= 1 && n <= 90 && drawn.test(static_cast<size_t>(n)); }
};
/// Reads the six drawn numbers, the Jolly and the SuperStar (the SuperStar takes part in nothing
/// but the panel).
DrawReading readDraw(const std::array<QString, 6>& numbers, const QString& jolly, const QString& superStar);

/// How many of the column's numbers were drawn.
int hits(const ClsColonna& column, const DrawReading& draw);
/// The column's category: its hits, or "5+1" for five hits with the Jolly among its numbers.
int category(const ClsColonna& column, const DrawReading& draw);

// ---- Chosen numbers -------------------------------------------------------------------------------

/// The entries of a saved system's chosen numbers ("3,14,15,88"); none for an empty text.
QStringList chosenNumbers(const QString& numbersText);
/// How many of the chosen numbers were drawn, each counted once.
int winningNumbers(const QStringList& chosen, const DrawReading& draw);

// ---- Export ---------------------------------------------------------------------------------------

/// The CSV file of a system: one line per column, its six numbers joined by ";", each line ended by
/// CR LF, no header, ASCII.
QByteArray csvBytes(const std::vector<ClsColonna>& columns);
/// The longest file name, in bytes, that the file systems the program runs on accept.
constexpr qsizetype kFileNameBytes = 255;
/// The file name the save dialog proposes: the system's name, with path separators and control
/// characters replaced by "_" ("sistema" when nothing is left), cut at a whole character so that
/// with ".csv" it holds at most kFileNameBytes bytes of UTF-8.
QString proposedFileName(const QString& systemName);

// ---- Draw picker and panel --------------------------------------------------------------------------

/// The years of the year pop-ups: from today's year down to 1997, newest first.
QStringList yearList(const QDate& today);

/// The five lines of the verification panel, from the texts of the controls as they stand.
std::array<QString, 5> panelLines(const QString& contest,
                                  const QString& year,
                                  const std::array<QString, 6>& numbers,
                                  const QString& jolly,
                                  const QString& superStar,
                                  qint64 winning);

// ---- A saved system's header ------------------------------------------------------------------------

/// A stored value as an integer: NULL is 0, a real is truncated, a text is read by its leading
/// number (`fieldvalues::readWhole`).
qint64 wholeOf(const QVariant& value);
/// A condition's flag: on only when the value reads exactly 1.
bool flagOf(const QVariant& value);

struct RangeSetting
{
    bool on = false;
    qint64 min = 0;
    qint64 max = 0;
};

struct GroupSetting
{
    bool on = false;
    qint64 min = 0;
    qint64 max = 1;
    std::vector<qint64> numbers;
};

/// A saved system's header read into types, as loading it into the builder uses it.
struct SavedHeader
{
    qint64 id = 0;
    std::vector<qint64> numbers;
    qint64 guaranteeIndex = 0;
    bool sumOn = false;
    qint64 sumMin = 0;
    qint64 sumMax = 0;
    bool evenOddOn = false;
    /// 0 Pari / 6 Dispari … 6 Pari / 0 Dispari.
    std::array<bool, 7> evenOdd {};
    bool gapMinOn = false;
    qint64 gapMin = 0;
    bool gapMaxOn = false;
    qint64 gapMax = 0;
    /// 01-15, 16-30, 31-45, 46-60, 61-75, 76-90, 01-30, 31-60, 61-90, 01-45, 46-90.
    std::array<RangeSetting, 11> ranges {};
    bool twinsOn = false;
    qint64 twinsMin = 0;
    qint64 twinsMax = 0;
    bool fixed1On = false;
    qint64 fixed1 = 0;
    bool fixed2On = false;
    qint64 fixed2 = 0;
    std::array<GroupSetting, 3> groups {};
};

/// The column names of the eleven range conditions ("SS01_GRP_01_15" …), in the builder's order.
const std::array<const char*, 11>& rangeColumns();

/// The entries of a user group's numbers ("3-17-45"): each read by its leading number and
/// truncated, an empty entry giving 0; no number for an empty text.
std::vector<qint64> groupNumbers(const QString& text);

/// The header read from a row dictionary, or what keeps it from loading.
struct ParsedHeader
{
    std::optional<SavedHeader> header;
    /// For the player: the first key missing or the first value out of its range.
    QString problem;
};
/// Reads and checks a row dictionary: every key present, the chosen numbers within 1..90, the
/// guarantee index within 0..4, the groups' numbers within 0..90. Values of conditions that are
/// off are read too, so a damaged row is refused whole before anything changes.
ParsedHeader parseHeader(const QVariantMap& row);

} // namespace savedsystems
