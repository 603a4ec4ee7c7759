/*
 * Reads numbers out of field text the way the builder's fields need them, tells which text a
 * guarded field must show instead when its value leaves its range, and builds the caption and
 * example line of the two distance sliders.
 */
#include "FieldValues.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace fieldvalues {

double readNumber(const QString& text)
{
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

qint64 readWhole(const QString& text)
{
    // A number beyond the 64-bit range (a damaged value, not one a player types) is held at its end.
    const double whole = std::trunc(readNumber(text));
    // 9.2e18 lies just inside the qint64 range, so the cast below cannot overflow; the negated
    // test also sends a NaN to 0.
    if (!(whole > -9.2e18))
        return whole < 0 ? std::numeric_limits<qint64>::min() : 0;
    if (whole > 9.2e18)
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(whole);
}

std::optional<QString> guardedText(const QString& text, double upper, const QString& upperText)
{
    const double value = readNumber(text);
    if (value < 0)
        return QStringLiteral("0");
    // A value equal to upper stays as typed.
    if (value > upper)
        return upperText;
    return std::nullopt;
}

QString distanceExample(qint64 distance)
{
    QStringList numbers;
    for (qint64 k = 0; k < 6; ++k)
        numbers << QString::number(k * distance + 1);
    return QStringLiteral("Esempio ( ") + numbers.join(QStringLiteral(" - ")) + QStringLiteral(" )");
}

QString minimumDistanceCaption(qint64 distance)
{
    return QStringLiteral("Estrai solo le sestine con una Distanza Minima tra i numeri di: ")
        + QString::number(distance);
}

QString maximumDistanceCaption(qint64 distance)
{
    return QStringLiteral("Estrai solo le sestine con una Distanza Massima tra i numeri di: ")
        + QString::number(distance);
}

} // namespace fieldvalues
