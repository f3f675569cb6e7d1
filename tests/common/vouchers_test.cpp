/*
 * Checks the number NextVoucherNo proposes for a new document: the prefix, the day as yyMMdd, a
 * dash and five digits, one above the highest already stored for that prefix and day. The fixture
 * creates a table for each entry of VoucherKinds, and store() writes numbers straight into the one
 * FindVoucherKind gives for a prefix. The tests then compare the next proposal.
 */
#include "common/vouchers.h"

#include "data/query.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

namespace {

class VoucherTest : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // The document tables belong to their subsystems; only the two columns read here matter.
        for (const VoucherKind& kind : VoucherKinds())
            db::Query(QStringLiteral("create table if not exists [%1] ([%2] text, [%3] text)")
                          .arg(kind.table, kind.numberColumn, kind.dateColumn))
                .execSQL();
    }
    // The prefix must be one of VoucherKinds, since it selects the table and its columns. The
    // number is stored as given and need not begin with that prefix, which the test of stray
    // numbers uses.
    void store(const QString& prefix, const QString& number, const QString& date) {
        const VoucherKind* kind = FindVoucherKind(prefix);
        db::Query q(QStringLiteral("insert into [%1] ([%2],[%3]) values(:n,:d)").arg(kind->table, kind->numberColumn, kind->dateColumn));
        q.setParam("n", number);
        q.setParam("d", date);
        q.execSQL();
    }
    const QDate day{2025, 1, 15};
};

TEST_F(VoucherTest, FirstOfTheDayIsOne) {
    for (const VoucherKind& kind : VoucherKinds())
        EXPECT_EQ(NextVoucherNo(kind.prefix, day), kind.prefix + "250115-00001");
    EXPECT_EQ(VoucherKinds().size(), 19);
}

TEST_F(VoucherTest, NextFollowsTheHighestNumberNotTheCount) {
    for (const char* n : {"DD250115-00001", "DD250115-00002", "DD250115-00010"}) store("DD", n, "2025-01-15");
    // Three numbers are stored, so counting would propose 00004; the highest, 00010, leads to
    // 00011.
    EXPECT_EQ(NextVoucherNo("DD", day), "DD250115-00011");
}

TEST_F(VoucherTest, OtherDaysPrefixesAndStrayNumbersAreIgnored) {
    store("DD", "DD250114-00007", "2025-01-14");   // another day
    store("DD", "XX250115-00050", "2025-01-15");   // the stem is missing
    store("DH", "DH250115-00004", "2025-01-15");   // another prefix, another table
    EXPECT_EQ(NextVoucherNo("DD", day), "DD250115-00001");
    EXPECT_EQ(NextVoucherNo("DD", QDate(2025, 1, 14)), "DD250114-00008");
    EXPECT_EQ(NextVoucherNo("DH", day), "DH250115-00005");
    store("DD", "DD250115-00003", "2025-01-15");
    // The stray number ending in 00050 is still in the table; if it counted, this would be 00051.
    EXPECT_EQ(NextVoucherNo("DD", day), "DD250115-00004");
}

TEST_F(VoucherTest, GoodsReceiptAndPurchaseReceiptShareTheRkSequence) {
    store("RK", "RK250115-00001", "2025-01-15");  // a goods receipt
    store("RK", "RK250115-00002", "2025-01-15");  // the goods-in rows of a purchase receipt
    // Both documents are stored under the one kind RK, so the second continues the first one's
    // numbers.
    EXPECT_EQ(NextVoucherNo("RK", day), "RK250115-00003");
}

TEST_F(VoucherTest, MoneyDocumentsAndPaymentsUseTheirOwnColumns) {
    store("FY", "FY250115-00002", "2025-01-15");
    store("FK", "FK250115-00009", "2025-01-15");
    EXPECT_EQ(NextVoucherNo("FY", day), "FY250115-00003");
    EXPECT_EQ(NextVoucherNo("FK", day), "FK250115-00010");
}

TEST_F(VoucherTest, UsedUpDayGivesAMessageInsteadOfARepeatedNumber) {
    store("CK", "CK250115-99998", "2025-01-15");
    // The last number that five digits can hold is still given out; only the call after it has to
    // fail.
    EXPECT_EQ(NextVoucherNo("CK", day), "CK250115-99999");
    store("CK", "CK250115-99999", "2025-01-15");
    try {
        NextVoucherNo("CK", day);
        FAIL() << "the 100000th number of a day must not be proposed";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains("99999"));
    }
}

}  // namespace
