/*
 * Builds the texts a saved system's header carries: the selection and a group as joined numbers,
 * the guarantee of a reduction index, and a proposed name.
 */
#include "SaveHeader.h"

#include <QStringList>

namespace saveheader {

QString numbersText(const std::vector<qint64>& selection)
{
    QStringList parts;
    for (const qint64 n : selection) {
        // Zeros are skipped, so element 0 leaves no empty field in the text.
        if (n != 0)
            parts << QString::number(n);
    }
    return parts.join(QLatin1Char(','));
}

QString groupText(const std::vector<qint64>& numbers)
{
    QStringList parts;
    for (const qint64 n : numbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char('-'));
}

qint64 guaranteeOf(qint64 index)
{
    // For example index 1 gives 5 and index 4 gives 2.
    return index >= 0 && index <= 4 ? 6 - index : -1;
}

QString proposedName(qint64 numbers, qint64 guarantee, qint64 columns, bool conditioned)
{
    QString name = QStringLiteral("%1N - G%2 - C%3").arg(numbers).arg(guarantee).arg(columns);
    if (conditioned)
        name += QStringLiteral(" - Condizionato");
    return name;
}

} // namespace saveheader
