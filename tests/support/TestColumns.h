#pragma once
// A saved column made from its ordinal and six numbers, for the tests.

#include "UserRecords.h"

#include <array>

namespace testcolumns {

inline ClsColonna column(qint64 id, std::array<qint64, 6> n)
{
    ClsColonna c;
    c.ID = id;
    c.Num1 = n[0];
    c.Num2 = n[1];
    c.Num3 = n[2];
    c.Num4 = n[3];
    c.Num5 = n[4];
    c.Num6 = n[5];
    return c;
}

} // namespace testcolumns
