/*
 * Supplies the pure helpers behind the algorithm editor. Command and source codes are treated as
 * indices into the board's rule tables to get display names and whether a source takes a from/to
 * range. The helpers also build new and edited rule records, decide which move buttons apply and
 * which row a move swaps with, and turn a record set row into a tag map keyed by column name,
 * which is then read back into records or display cells. Finally they place the three command
 * buttons across the available width.
 */
#include "AlgorithmRules.h"

#include "BoardModel.h"
#include "FieldValues.h"
#include "RecordSet.h"
#include "mDB.h"

#include <algorithm>
#include <cmath>

namespace algorithmrules {

namespace {

/// The builder's source of a code, if it has one.
const board::RuleSource* sourceOf(qint64 code)
{
    // A code is an index into ruleSources; negative or too large codes give nullptr.
    const auto& sources = board::ruleSources();
    if (code < 0 || code >= static_cast<qint64>(sources.size()))
        return nullptr;
    return &sources[static_cast<size_t>(code)];
}

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

QStringList commandTexts()
{
    QStringList texts;
    for (const board::RuleCommand& command : board::ruleCommands())
        texts << command.name;
    return texts;
}

QStringList sourceTexts()
{
    QStringList texts;
    for (const board::RuleSource& source : board::ruleSources())
        texts << source.name;
    return texts;
}

QString commandText(qint64 code)
{
    const auto& commands = board::ruleCommands();
    if (code < 0 || code >= static_cast<qint64>(commands.size()))
        return {};
    return commands[static_cast<size_t>(code)].name;
}

QString sourceText(qint64 code)
{
    const board::RuleSource* source = sourceOf(code);
    return source ? source->name : QString();
}

bool takesRange(qint64 source)
{
    const board::RuleSource* known = sourceOf(source);
    // An unknown source counts as taking a range, so its from/to values are still shown and not
    // hidden.
    return !known || known->range != board::RangeKind::None;
}

QString suggestedName(qint64 lastId)
{
    return QStringLiteral("Algoritmo n.") + QString::number(lastId + 1);
}

QString defaultDescription(const QDate& day, const QLocale& locale)
{
    return QStringLiteral("Algoritmo salvato in data ") + locale.toString(day, QLocale::LongFormat);
}

AL02_REGOLE newRule(qint64 algorithmId, double lastPosition)
{
    AL02_REGOLE rule;
    rule.AL02_ID_AL01 = algorithmId;
    // A new rule goes after the last whole position: a last position of 3.7 gives 4, and 3 gives
    // 4.
    rule.AL02_POS = std::trunc(lastPosition) + 1;
    rule.AL02_COMANDO = 0;
    rule.AL02_TIPO = 0;
    rule.AL02_DAL = 1;
    rule.AL02_AL = 30;
    return rule;
}

AL02_REGOLE editedRule(AL02_REGOLE stored, const EditorValues& editor)
{
    // A negative command or source means nothing was chosen and keeps the stored value; from and
    // to are always replaced by what the fields read.
    if (editor.command >= 0)
        stored.AL02_COMANDO = editor.command;
    if (editor.source >= 0)
        stored.AL02_TIPO = editor.source;
    stored.AL02_DAL = fieldvalues::readWhole(editor.from);
    stored.AL02_AL = fieldvalues::readWhole(editor.to);
    return stored;
}

MoveButtons moveButtons(int selectedRow, int rowCount)
{
    if (selectedRow < 0 || selectedRow >= rowCount)
        return {};
    // The first row can only move down and the last only up; a single row enables neither.
    return { selectedRow > 0, selectedRow < rowCount - 1 };
}

std::optional<int> neighbourRow(int selectedRow, int rowCount, int direction)
{
    if (selectedRow < 0 || selectedRow >= rowCount)
        return std::nullopt;
    // The neighbour is the row direction steps away; nullopt when either row lies outside the
    // grid.
    const int other = selectedRow + direction;
    if (other < 0 || other >= rowCount)
        return std::nullopt;
    return other;
}

QVariantMap rowTag(const RecordSet& rs, int row)
{
    QVariantMap tag;
    // Keys are the record set's column names, which the FromTag and Cells functions below look up
    // by name.
    for (int column = 0; column < rs.FieldCount(); ++column)
        tag.insert(rs.ColumnName(column), rs.value(row, column));
    return tag;
}

AL01_ALGORITMI algorithmFromTag(const QVariantMap& tag)
{
    AL01_ALGORITMI algorithm;
    algorithm.AL01_ID = RecordSet::toInt64(tag.value(key("AL01_ID")));
    algorithm.AL01_DATA = RecordSet::toDate(tag.value(key("AL01_DATA")));
    algorithm.AL01_NOME = RecordSet::toText(tag.value(key("AL01_NOME")));
    algorithm.AL01_DESCR = RecordSet::toText(tag.value(key("AL01_DESCR")));
    return algorithm;
}

AL02_REGOLE ruleFromTag(const QVariantMap& tag)
{
    AL02_REGOLE rule;
    rule.AL02_ID = RecordSet::toInt64(tag.value(key("AL02_ID")));
    rule.AL02_ID_AL01 = RecordSet::toInt64(tag.value(key("AL02_ID_AL01")));
    rule.AL02_POS = RecordSet::toReal(tag.value(key("AL02_POS")));
    rule.AL02_COMANDO = RecordSet::toInt64(tag.value(key("AL02_COMANDO")));
    rule.AL02_TIPO = RecordSet::toInt64(tag.value(key("AL02_TIPO")));
    rule.AL02_DAL = RecordSet::toInt64(tag.value(key("AL02_DAL")));
    rule.AL02_AL = RecordSet::toInt64(tag.value(key("AL02_AL")));
    return rule;
}

QStringList algorithmCells(const QVariantMap& tag)
{
    return { QString::number(RecordSet::toInt64(tag.value(key("AL01_ID")))),
             mDB::ItalianLongDate(tag.value(key("AL01_DATA"))), RecordSet::toText(tag.value(key("AL01_NOME"))),
             RecordSet::toText(tag.value(key("AL01_DESCR"))) };
}

QStringList ruleCells(const QVariantMap& tag)
{
    const AL02_REGOLE rule = ruleFromTag(tag);
    // The 'g' format with 15 digits shows 4 as "4" and 2.5 as "2.5"; the range cells are appended
    // only for sources that take one, so a row has 4 or 6 cells.
    QStringList cells { QString::number(rule.AL02_ID), QString::number(rule.AL02_POS, 'g', 15),
                        commandText(rule.AL02_COMANDO), sourceText(rule.AL02_TIPO) };
    if (takesRange(rule.AL02_TIPO))
        cells << QString::number(rule.AL02_DAL) << QString::number(rule.AL02_AL);
    return cells;
}

std::array<QRect, 3> algorithmCommandPlaces(int left, int right, int top, int height)
{
    constexpr int kWidth = 150;
    constexpr int kGap = 12;
    // From 474 units wide (3 × 150 + 2 × 12), the first button stays left and the other two sit at
    // the right edge 12 apart; when narrower, three equal widths are used, e.g. 0 to 300 gives
    // width 92 at 0, 104 and 208, and the width is held at 0 or more.
    if (right - left >= 3 * kWidth + 2 * kGap) {
        return { QRect(left, top, kWidth, height), QRect(right - 2 * kWidth - kGap, top, kWidth, height),
                 QRect(right - kWidth, top, kWidth, height) };
    }
    const int width = std::max((right - left - 2 * kGap) / 3, 0);
    return { QRect(left, top, width, height), QRect(left + width + kGap, top, width, height),
             QRect(right - width, top, width, height) };
}

} // namespace algorithmrules
