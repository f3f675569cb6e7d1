#pragma once
// The invariants of the stock ledger [仓库清单] and the current stock [最终库存], read
// from the database: every test that changes the ledger checks them afterwards.
#include <QStringList>

#include <gtest/gtest.h>

namespace testing_support {

// Each violation as one readable line; empty when the ledger is consistent:
// 1. within a row, [库存数量] = [期初库存] + [本期入库] - [本期出库] - [本期借出]
//    + [本期归还] - [本期调出] + [本期调入] + [本期退库] (within half a cent);
// 2. at most one row per day, goods triple and warehouse, and each row's [期初库存]
//    equals the [库存数量] of the latest earlier row of the same goods and warehouse;
// 3. each goods item and warehouse with ledger rows has exactly one [最终库存] row, equal
//    to the [库存数量] of its latest row, and no [最终库存] row lacks ledger rows.
QStringList LedgerViolations();

// For EXPECT_TRUE / ASSERT_TRUE: fails with the list of violations.
::testing::AssertionResult LedgerIsConsistent();

}  // namespace testing_support

#define EXPECT_LEDGER_CONSISTENT() EXPECT_TRUE(::testing_support::LedgerIsConsistent())
#define ASSERT_LEDGER_CONSISTENT() ASSERT_TRUE(::testing_support::LedgerIsConsistent())
