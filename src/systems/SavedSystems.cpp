/*
 * Turns saved-system data and draw results into the values the program shows and checks. It maps
 * win categories to texts and badge colours, reads draw fields into a DrawReading that marks each
 * drawn number, and counts a column's hits and a system's winning numbers. It also writes columns
 * as CSV bytes under a file name built from the system's name, and builds panel lines and the year
 * list. parseHeader reads a system's header row through RowReader, which yields empty values for
 * absent keys and remembers the first one. Only after every key has been read does parseHeader
 * reject the row, giving the first problem it finds as the message.
 */
#include "SavedSystems.h"

#include "FieldValues.h"

#include <QMetaType>
#include <QTextBoundaryFinder>

#include <cmath>

namespace savedsystems {

namespace {

// The index is the category, so "5+1" sits at index 6 and "6" at index 7.
const char* const kCategoryTexts[kCategoryCount] = { "0", "1", "2", "3", "4", "5", "5+1", "6" };

} // namespace

QString categoryText(int category)
{
    // Out-of-range categories give an empty string.
    if (category < 0 || category >= kCategoryCount)
        return {};
    return QString::fromLatin1(kCategoryTexts[category]);
}

// The match is exact, with no trimming, and an unknown text gives -1. badgeFor trims before
// calling this.
int categoryOf(const QString& text)
{
    for (int k = 0; k < kCategoryCount; ++k) {
        if (text == QLatin1String(kCategoryTexts[k]))
            return k;
    }
    return -1;
}

std::optional<Badge> badgeFor(const QString& text)
{
    // Text colour shared by most badges. Category 1 instead gets dark text and a false last field,
    // while 0 and unknown texts get no badge.
    const QColor light(0xE9, 0xE9, 0xE9);
    switch (categoryOf(text.trimmed())) {
    case 1:
        return Badge { QColor(0xE9, 0xE9, 0xE9), QColor(0xCC, 0xCC, 0xCC), QColor(0x33, 0x33, 0x33), false };
    case 2:
        return Badge { QColor(0x0F, 0x7F, 0xFE), QColor(0x0E, 0x6E, 0xED), light, true };
    case 3:
        return Badge { QColor(0x4E, 0x9F, 0x43), QColor(0x3D, 0x8E, 0x42), light, true };
    case 4:
        return Badge { QColor(0xFD, 0xC3, 0x00), QColor(0xEC, 0xB2, 0x00), light, true };
    case 5:
    case kFivePlusOne:
        return Badge { QColor(0xFC, 0x80, 0x08), QColor(0xEB, 0x70, 0x07), light, true };
    case kSix:
        return Badge { QColor(0xE6, 0x33, 0x38), QColor(0xD5, 0x22, 0x27), light, true };
    default:
        return std::nullopt;
    }
}

// Anything outside 1 to 90 reads as 0, so "91" and "-3" both count as absent.
qint64 readDrawField(const QString& text)
{
    const qint64 value = fieldvalues::readWhole(text);
    return value >= 1 && value <= 90 ? value : 0;
}

// A field that reads as 0 leaves no mark in the drawn set, so an empty field is never matched.
DrawReading readDraw(const std::array<QString, 6>& numbers, const QString& jolly, const QString& superStar)
{
    DrawReading reading;
    for (size_t k = 0; k < numbers.size(); ++k) {
        reading.numbers[k] = readDrawField(numbers[k]);
        if (reading.numbers[k] > 0)
            reading.drawn.set(static_cast<size_t>(reading.numbers[k]));
    }
    reading.jolly = readDrawField(jolly);
    reading.superStar = readDrawField(superStar);
    return reading;
}

// Each of the six fields counts on its own, so a number that appears twice in a column counts
// twice.
int hits(const ClsColonna& column, const DrawReading& draw)
{
    int count = 0;
    for (qint64 n : { column.Num1, column.Num2, column.Num3, column.Num4, column.Num5, column.Num6 }) {
        if (draw.isDrawn(n))
            ++count;
    }
    return count;
}

int category(const ClsColonna& column, const DrawReading& draw)
{
    const int count = hits(column, draw);
    if (count == 6)
        return kSix;
    // 5+1 needs a valid jolly (above 0) among the column's numbers. For example, column
    // 1-2-3-4-5-7 against drawn 1 to 6 with jolly 7 is kFivePlusOne.
    if (count == 5 && draw.jolly > 0) {
        for (qint64 n : { column.Num1, column.Num2, column.Num3, column.Num4, column.Num5, column.Num6 }) {
            if (n == draw.jolly)
                return kFivePlusOne;
        }
    }
    // Otherwise the count, 0 to 5, is itself the category index.
    return count;
}

QStringList chosenNumbers(const QString& numbersText)
{
    // Empty text gives an empty list, not a list holding one empty entry.
    if (numbersText.isEmpty())
        return {};
    return numbersText.split(QLatin1Char(','));
}

int winningNumbers(const QStringList& chosen, const DrawReading& draw)
{
    // counted stops a repeated entry from counting twice: "5,5,12" with 5 drawn gives 1.
    std::bitset<91> counted;
    int count = 0;
    for (const QString& entry : chosen) {
        const qint64 n = readDrawField(entry);
        if (draw.isDrawn(n) && !counted.test(static_cast<size_t>(n))) {
            counted.set(static_cast<size_t>(n));
            ++count;
        }
    }
    return count;
}

QByteArray csvBytes(const std::vector<ClsColonna>& columns)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(columns.size()) * 20);
    for (const ClsColonna& c : columns) {
        bool first = true;
        // Fields are joined by ';' and each row ends in CRLF, e.g. "1;2;3;4;5;6\r\n".
        for (qint64 n : { c.Num1, c.Num2, c.Num3, c.Num4, c.Num5, c.Num6 }) {
            if (!first)
                bytes.append(';');
            bytes.append(QByteArray::number(n));
            first = false;
        }
        bytes.append("\r\n");
    }
    return bytes;
}

QString proposedFileName(const QString& systemName)
{
    QString name = systemName;
    for (QChar& c : name) {
        // Slashes and control characters become '_', so the name cannot name a folder.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    const QString suffix = QStringLiteral(".csv");
    // An existing ".csv" ending, in any case, is removed so the suffix is not doubled: "Mio.CSV"
    // becomes "Mio.csv".
    if (name.endsWith(suffix, Qt::CaseInsensitive))
        name.chop(suffix.size());
    // Blank names, "." and ".." fall back to "sistema".
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("sistema");
    // A file name holds at most kFileNameBytes bytes of UTF-8: the name is cut before a whole
    // character (a grapheme, so that no accent or emoji sequence is split) to leave room for ".csv".
    const qsizetype room = kFileNameBytes - suffix.size();
    if (name.toUtf8().size() > room) {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
        qsizetype end = 0;
        qsizetype bytes = 0;
        // Walks grapheme boundaries, adding each cluster's UTF-8 size until the next one would
        // pass room. end is the last boundary that fits.
        for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
            const qsizetype size = QStringView(name).mid(end, next - end).toUtf8().size();
            if (bytes + size > room)
                break;
            bytes += size;
            end = next;
        }
        name.truncate(end);
    }
    return name + suffix;
}

QStringList yearList(const QDate& today)
{
    QStringList years;
    // Lists years from the current one down to 1997, newest first; a year before 1997 gives an
    // empty list.
    for (int y = today.year(); y >= 1997; --y)
        years.append(QString::number(y));
    return years;
}

std::array<QString, 5> panelLines(const QString& contest,
                                  const QString& year,
                                  const std::array<QString, 6>& numbers,
                                  const QString& jolly,
                                  const QString& superStar,
                                  qint64 winning)
{
    QStringList drawn;
    for (const QString& n : numbers)
        drawn.append(n);
    // Five lines, the drawn numbers joined with " - ". The texts are shown as given, without
    // parsing.
    return { QStringLiteral("Concorso numero ") + contest + QStringLiteral(" anno ") + year,
             QStringLiteral("Numeri vincenti: ") + QString::number(winning),
             QStringLiteral("Numeri estratti: ") + drawn.join(QStringLiteral(" - ")),
             QStringLiteral("Numeri Jolly: ") + jolly, QStringLiteral("Numeri Super Star: ") + superStar };
}

// ---- A saved system's header ------------------------------------------------------------------------

qint64 wholeOf(const QVariant& value)
{
    // A null value, such as one from a missing key, reads as 0.
    if (value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double real = value.toDouble();
        // Non-finite values and magnitudes above 9e18, just under qint64's limit, read as 0. The
        // rest are truncated toward zero, so 3.9 gives 3.
        if (!std::isfinite(real) || std::fabs(real) > 9.0e18)
            return 0;
        return static_cast<qint64>(real);
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
        // Text is read by readWhole rather than by QVariant's own conversion.
        return fieldvalues::readWhole(value.toString());
    default: {
        bool ok = false;
        const qint64 whole = value.toLongLong(&ok);
        // Other types try toLongLong first and read their text when that conversion fails.
        return ok ? whole : fieldvalues::readWhole(value.toString());
    }
    }
}

bool flagOf(const QVariant& value)
{
    // Only exactly 1 is true; 2 and -1 are both false.
    return wholeOf(value) == 1;
}

const std::array<const char*, 11>& rangeColumns()
{
    // The first six keys cut 1 to 90 into fifteens, the next three into thirties, the last two
    // into halves. Each key is read bare, with "_MIN" and with "_MAX".
    static const std::array<const char*, 11> columns = {
        "SS01_GRP_01_15", "SS01_GRP_16_30", "SS01_GRP_31_45", "SS01_GRP_46_60", "SS01_GRP_61_75", "SS01_GRP_76_90",
        "SS01_GRP_01_30", "SS01_GRP_31_60", "SS01_GRP_61_90", "SS01_GRP_01_45", "SS01_GRP_46_90",
    };
    return columns;
}

std::vector<qint64> groupNumbers(const QString& text)
{
    std::vector<qint64> numbers;
    if (text.isEmpty())
        return numbers;
    // Each '-'-separated entry is read by readWhole, so "3-17" gives {3, 17}.
    for (const QString& entry : text.split(QLatin1Char('-')))
        numbers.push_back(fieldvalues::readWhole(entry));
    return numbers;
}

namespace {

/// Reads a row's keys, remembering the first that is missing.
class RowReader
{
public:
    explicit RowReader(const QVariantMap& row)
        : m_row(row)
    { }

    // An absent key gives a null QVariant, which the readers below turn into 0, false or an empty
    // string. Only the first absent key is kept.
    QVariant value(const QString& key)
    {
        const auto it = m_row.constFind(key);
        if (it == m_row.constEnd()) {
            if (m_missing.isEmpty())
                m_missing = key;
            return {};
        }
        return it.value();
    }
    qint64 whole(const QString& key) { return wholeOf(value(key)); }
    bool flag(const QString& key) { return flagOf(value(key)); }
    QString text(const QString& key)
    {
        const QVariant v = value(key);
        return v.isNull() ? QString() : v.toString();
    }
    const QString& missing() const { return m_missing; }

private:
    // A reference: the row must outlive the reader, as it does inside parseHeader.
    const QVariantMap& m_row;
    QString m_missing;
};

QString key(const char* name, const char* suffix = "")
{
    return QString::fromLatin1(name) + QString::fromLatin1(suffix);
}

} // namespace

ParsedHeader parseHeader(const QVariantMap& row)
{
    // Every key is read before any check. The checks then run in order: an absent key, a played
    // number outside 1 to 90, a guarantee index outside 0 to 4, then a group problem. The first
    // failure becomes the message, with no header.
    RowReader r(row);
    SavedHeader h;
    h.id = r.whole(QStringLiteral("SS01_ID"));
    const QStringList entries = chosenNumbers(r.text(QStringLiteral("SS01_NUMERI")));
    for (const QString& entry : entries)
        h.numbers.push_back(fieldvalues::readWhole(entry));
    h.guaranteeIndex = r.whole(QStringLiteral("SS01_IDX_GARANZIA"));
    h.sumOn = r.flag(QStringLiteral("SS01_SOMMA_MIN_MAX"));
    h.sumMin = r.whole(QStringLiteral("SS01_SOMMA_MIN_VAL"));
    h.sumMax = r.whole(QStringLiteral("SS01_SOMMA_MAX_VAL"));
    h.evenOddOn = r.flag(QStringLiteral("SS01_PARI_DISP"));
    // The suffixes give keys SS01_PARI_DISP_06 through SS01_PARI_DISP_60.
    const char* const splits[7] = { "06", "15", "24", "33", "42", "51", "60" };
    for (size_t k = 0; k < 7; ++k)
        h.evenOdd[k] = r.flag(key("SS01_PARI_DISP_", splits[k]));
    h.gapMinOn = r.flag(QStringLiteral("SS01_DISTANZA_MIN"));
    h.gapMin = r.whole(QStringLiteral("SS01_DISTANZA_MIN_VAL"));
    h.gapMaxOn = r.flag(QStringLiteral("SS01_DISTANZA_MAX"));
    h.gapMax = r.whole(QStringLiteral("SS01_DISTANZA_MAX_VAL"));
    for (size_t k = 0; k < h.ranges.size(); ++k) {
        h.ranges[k].on = r.flag(key(rangeColumns()[k]));
        h.ranges[k].min = r.whole(key(rangeColumns()[k], "_MIN"));
        h.ranges[k].max = r.whole(key(rangeColumns()[k], "_MAX"));
    }
    h.twinsOn = r.flag(QStringLiteral("SS01_GEMELLI"));
    h.twinsMin = r.whole(QStringLiteral("SS01_GEMELLI_MIN"));
    h.twinsMax = r.whole(QStringLiteral("SS01_GEMELLI_MAX"));
    h.fixed1On = r.flag(QStringLiteral("SS01_FISSA1"));
    h.fixed1 = r.whole(QStringLiteral("SS01_FISSA1_NUM"));
    h.fixed2On = r.flag(QStringLiteral("SS01_FISSA2"));
    h.fixed2 = r.whole(QStringLiteral("SS01_FISSA2_NUM"));
    const char* const groups[3] = { "SS01_GRUPPO1", "SS01_GRUPPO2", "SS01_GRUPPO3" };
    QString groupProblem;
    for (size_t k = 0; k < 3; ++k) {
        GroupSetting& g = h.groups[k];
        g.on = r.flag(key(groups[k]));
        const qint64 min = r.whole(key(groups[k], "_MIN"));
        const qint64 max = r.whole(key(groups[k], "_MAX"));
        std::vector<qint64> numbers = groupNumbers(r.text(key(groups[k], "_NUMS")));
        for (qint64 n : numbers) {
            // Checked even for groups that are off, and 0 passes. Only the first problem over all
            // three groups is kept.
            if ((n < 0 || n > 90) && groupProblem.isEmpty())
                groupProblem = QStringLiteral("Il gruppo %1 contiene il numero %2.").arg(k + 1).arg(n);
        }
        // A group that is off keeps the limits 0 and 1 and no numbers, whatever the row holds.
        if (g.on) {
            g.min = min;
            g.max = max;
            g.numbers = std::move(numbers);
        }
    }
    // An absent key takes precedence over every range check.
    if (!r.missing().isEmpty())
        return { std::nullopt, QStringLiteral("Manca il dato %1.").arg(r.missing()) };
    for (qint64 n : h.numbers) {
        if (n < 1 || n > 90)
            return { std::nullopt, QStringLiteral("Tra i numeri giocati c'è %1.").arg(n) };
    }
    if (h.guaranteeIndex < 0 || h.guaranteeIndex > 4)
        return { std::nullopt, QStringLiteral("La garanzia ha l'indice %1.").arg(h.guaranteeIndex) };
    if (!groupProblem.isEmpty())
        return { std::nullopt, groupProblem };
    return { std::move(h), QString() };
}

} // namespace savedsystems
