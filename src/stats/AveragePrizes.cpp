/*
 * Turns the first row of the average-prizes query into the six money texts of the box's labels.
 */
#include "AveragePrizes.h"

#include "mDB.h"

namespace averageprizes {

QString moneyText(double amount)
{
    return mDB::FormatNumber(amount, 2) + QStringLiteral(" €");
}

std::optional<std::array<QString, 6>> labelTexts(const RecordSet* rows)
{
    if (!rows || rows->RecordCount() == 0)
        return std::nullopt;
    std::array<QString, 6> texts;
    // Only row 0 is read, and the kColumns order decides which label each text goes to.
    for (size_t i = 0; i < kColumns.size(); ++i)
        texts[i] = moneyText(rows->real(0, kColumns[i]));
    return texts;
}

} // namespace averageprizes
