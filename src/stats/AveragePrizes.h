#pragma once

#include "RecordSet.h"

#include <QString>

#include <array>
#include <optional>

/// The average-prizes window's texts: the average prize per winner of each category.
namespace averageprizes {

/// The query's columns in the order of the box's value labels lblInfoMed2, lblInfoMed3,
/// lblInfoMed4, lblInfoMed5, lblInfoMed5p, lblInfoMed6.
inline const std::array<QString, 6> kColumns {
    QStringLiteral("MEDIA_QUOTA_2"), QStringLiteral("MEDIA_QUOTA_3"),  QStringLiteral("MEDIA_QUOTA_4"),
    QStringLiteral("MEDIA_QUOTA_5"), QStringLiteral("MEDIA_QUOTA_5P"), QStringLiteral("MEDIA_QUOTA_6"),
};

/// A money text of the box: the amount with grouped digits and two decimals in the default
/// locale, then " €" ("1.234,50 €" in Italian).
QString moneyText(double amount);

/// The six label texts, in the labels' order, from the first row of the query; none when there is
/// no row (a failed query), so the labels keep their starting "0,00".
std::optional<std::array<QString, 6>> labelTexts(const RecordSet* rows);

} // namespace averageprizes
