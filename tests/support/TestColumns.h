#pragma once
// Saved columns for the tests: one made from its ordinal and six numbers, a system's read back.

#include "UserRecords.h"
#include "userDB.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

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

/// A system's stored columns, read through the user database; a failed read fails the test.
inline std::vector<ClsColonna> storedColumns(qint64 systemId)
{
    std::vector<ClsColonna> columns;
    EXPECT_TRUE(userDB::GetColonne_SS02(systemId, columns)) << "the columns of system " << systemId;
    return columns;
}

} // namespace testcolumns
