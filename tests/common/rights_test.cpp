/*
 * Runs HasPermission against a small rights table and compares the texts RefusalFor gives for
 * refused rights. The fixture fills the table before each test, with one row for each kind of
 * stored value: 1, 0, null and -1. The checks of a test share one query object, which
 * HasPermission opens when it needs it and leaves open, yet a changed row must count at the next
 * check.
 */
#include "common/rights.h"

#include "data/query.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

namespace {

class RightsTest : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        db::Query("insert into [工作人员操作权限] values ('张一','仓库管理','货品入库管理',1),"
                  " ('张一','仓库管理','货品出库管理',0), ('张一','仓库管理','货品退库管理',null),"
                  " ('张一','仓库管理','货品调库管理',-1)")
            .execSQL();
    }
    // Built before SetUp runs, so it only holds the SQL here; the table has its rows by the time a
    // check opens it.
    db::Query rights{kRightsQuerySql};
};

TEST_F(RightsTest, OnlyASetRightLetsAnOperatorIn) {
    struct Case {
        const char* operatorName;
        const char* right;
        bool allowed;
    };
    const Case cases[] = {
        {"张一", "货品入库管理", true},   {"张一", "货品出库管理", false},
        {"张一", "货品退库管理", false},  // a Null right refuses
        {"张一", "货品调库管理", true},   // any value but 0 is yes
        {"张一", "货品借出与归还管理", false},  // no row refuses
        {"李二", "货品入库管理", false},  // another operator's row does not count
    };
    for (const Case& c : cases) EXPECT_EQ(HasPermission(rights, c.operatorName, c.right), c.allowed) << c.right;
    EXPECT_TRUE(rights.isOpen()) << "the query stays open";
}

TEST_F(RightsTest, SuperuserPassesWithoutAQuery) {
    // With no rows left and a query that cannot run, only a decision taken before the query is
    // opened can let the superuser in.
    db::Query("delete from [工作人员操作权限]").execSQL();
    db::Query broken("select [nothing] from [nowhere]");
    EXPECT_TRUE(HasPermission(broken, kSuperuser, "货品出库管理"));
    EXPECT_FALSE(broken.isOpen());
}

TEST_F(RightsTest, AChangedRightAppliesAtTheNextCheck) {
    EXPECT_TRUE(HasPermission(rights, "张一", "货品入库管理"));
    db::Query("update [工作人员操作权限] set [操作权限]=0 where [系统功能名称]='货品入库管理'").execSQL();
    // The first check left the query open on the old value 1, so a refusal here shows that the row
    // is read again.
    EXPECT_FALSE(HasPermission(rights, "张一", "货品入库管理"));
}

TEST(Refusals, MessagesAndCaptions) {
    struct Case {
        const char* right;
        const char* message;
        const char* caption;
    };
    const Case cases[] = {
        {"仓库设置", "对不起，你无权进行仓库设置！", "提示信息"},
        {"货品档案设置", "对不起，你无权进行货品档案设置！", "Marbex"},
        {"销售报价单管理", "对不起，你无权进行报价单管理！", "提示信息"},
        {"采购订货管理", "对不起，你无权进行采购订货管理！", "Marbex"},
        {"采购收货管理", "对不起，你无权进行采购收货管理！", "Marbex"},
        {"采购入库管理", "对不起，你无权进行采购入库管理！", "Marbex"},
        {"采购付款管理", "对不起，你无权进行采购付款管理！", "Marbex"},
        {"采购类数据综合查询", "对不起，你无权进行采购类数据综合查询！", "Marbex"},
        {"货品入库管理", "对不起，你无权进行货品入库管理！", "提示信息"},
        {"数据清理", "对不起，你无权进行数据清理！", "提示信息"},
    };
    for (const Case& c : cases) {
        const Refusal r = RefusalFor(c.right);
        EXPECT_EQ(r.message, QString(c.message));
        EXPECT_EQ(r.caption, QString(c.caption)) << c.right;
    }
}

}  // namespace
