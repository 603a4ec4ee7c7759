/*
 * Turns a year of draw records into chart cells. readDraws copies each row's six numbers, Jolly
 * and SuperStar into a DrawNumbers. marks walks those draws in order, putting the k-th draw at
 * columnX(k) and each on-board value at rowY(n). bandLeft snaps the pointer onto the same 3-pixel
 * grid.
 */
#include "DrawSignature.h"

#include <QString>

#include <algorithm>

namespace drawsignature {

namespace {

bool onBoard(qint64 n)
{
    // Values outside 1 to 90 get no cell, including the 0 a DrawNumbers starts with.
    return n >= 1 && n <= 90;
}

} // namespace

std::vector<DrawNumbers> readDraws(const RecordSet* rows)
{
    std::vector<DrawNumbers> draws;
    if (!rows)
        return draws;
    static const std::array<QString, 6> kColumns {
        QStringLiteral("ES01_NUM1"), QStringLiteral("ES01_NUM2"), QStringLiteral("ES01_NUM3"),
        QStringLiteral("ES01_NUM4"), QStringLiteral("ES01_NUM5"), QStringLiteral("ES01_NUM6"),
    };
    draws.reserve(static_cast<size_t>(rows->RecordCount()));
    for (int r = 0; r < rows->RecordCount(); ++r) {
        DrawNumbers draw;
        for (size_t i = 0; i < kColumns.size(); ++i)
            draw.numbers[i] = rows->int64(r, kColumns[i]);
        draw.jolly = rows->int64(r, QStringLiteral("ES01_NUMJ"));
        draw.superStar = rows->int64(r, QStringLiteral("ES01_NUMSS"));
        draws.push_back(draw);
    }
    return draws;
}

int columnX(qint64 k)
{
    // Capping k keeps 3k within int. For example, the 2nd draw sits at x = 6.
    return static_cast<int>(kCell * std::min<qint64>(k, 1000000));
}

int rowY(qint64 n)
{
    return static_cast<int>(kCell * n - kCell);
}

int bandLeft(qint64 xMouse)
{
    // For example, a pointer at x = 10 gives 10 − 1 = 9, the left edge of the column covering 9 to
    // 11.
    return static_cast<int>(xMouse - xMouse % kCell);
}

std::vector<Mark> marks(const std::vector<DrawNumbers>& draws)
{
    std::vector<Mark> all;
    // Each draw gives at most eight marks: six numbers, the Jolly and the SuperStar.
    all.reserve(draws.size() * 8);
    qint64 k = 0;
    for (const DrawNumbers& draw : draws) {
        const int x = columnX(++k);
        for (qint64 n : draw.numbers) {
            if (onBoard(n))
                all.push_back({ QPoint(x, rowY(n)), MarkKind::Number });
        }
        if (onBoard(draw.jolly))
            all.push_back({ QPoint(x, rowY(draw.jolly)), MarkKind::Jolly });
        if (onBoard(draw.superStar))
            all.push_back({ QPoint(x, rowY(draw.superStar)), MarkKind::SuperStar });
    }
    return all;
}

} // namespace drawsignature
