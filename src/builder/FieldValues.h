#pragma once

#include <QString>

#include <optional>

/// How the builder reads and keeps the numbers of its text fields.
namespace fieldvalues {

/// The number at the start of a text: the longest leading part that forms a decimal number
/// (optional sign, digits, one decimal point), blanks before it skipped; 0 when the text does not
/// begin with one ("12abc" is 12, "-5" is -5, "2.5" is 2.5, "-" and "" are 0).
double readNumber(const QString& text);

/// The whole part of readNumber, toward zero.
qint64 readWhole(const QString& text);

/// The text a guarded field must show instead of `text`, or none when it may stay as typed: "0"
/// for a number below 0, `upperText` for one above `upper`.
std::optional<QString> guardedText(const QString& text, double upper, const QString& upperText);

/// "Esempio ( 1 - 5 - 9 - 13 - 17 - 21 )" for the minimum distance 4: the column starting at 1
/// whose gaps all equal the distance.
QString distanceExample(qint64 distance);

/// The captions of the two distance boxes for a slider value.
QString minimumDistanceCaption(qint64 distance);
QString maximumDistanceCaption(qint64 distance);

} // namespace fieldvalues
