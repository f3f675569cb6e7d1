/*
 * Stores goods documents straight in their tables and fixes the clock for the browser tests. SetUp
 * sets 09:30 of today() and logs in the superuser once the base is ready, and TearDown releases
 * the clock before the base goes down. insertDocument builds two lines from the kind's description
 * and hands each to insertRow, so a test needs only a kind, a number, a date and its header
 * values.
 */
#include "xsddcx_fixture.h"

#include "browse/xsddcxkinds.h"
#include "data/query.h"
#include "os/clock.h"

#include <QStringList>

#include <stdexcept>

namespace testing_support {

const browse::GoodsBrowseButton& buttonOf(int n) {
    for (const browse::GoodsBrowseButton& b : browse::GoodsBrowseButtons())
        if (b.button == n) return b;
    // A mistyped button number ends the test here, as a reference has no null to return.
    throw std::logic_error("no such button");
}

// Takes a copy, and the partner's two entries replace any of the same name in it.
QVariantMap customer(QVariantMap more) {
    more.insert(QStringLiteral("客户名称"), kCustomer);
    more.insert(QStringLiteral("客户编号"), QStringLiteral("K01"));
    return more;
}

void BrowseTest::SetUp() {
    StockTest::SetUp();
    os::Clock::setFixed(QDateTime(today(), QTime(9, 30)));
    loginSuperuser();
}

void BrowseTest::TearDown() {
    os::Clock::reset();
    StockTest::TearDown();
}

void BrowseTest::insertRow(const QString& table, const QVariantMap& row) {
    QStringList columns, params;
    int i = 0;
    for (auto it = row.begin(); it != row.end(); ++it, ++i) {
        columns << QStringLiteral("[%1]").arg(it.key());
        params << QStringLiteral(":p%1").arg(i);
    }
    db::Query q(QStringLiteral("insert into [%1] (%2) values (%3)").arg(table, columns.join(','), params.join(',')));
    i = 0;
    // A QVariantMap runs in key order, so this second pass meets the columns in the order of the
    // first.
    for (auto it = row.begin(); it != row.end(); ++it, ++i) q.setParam(QStringLiteral("p%1").arg(i), it.value());
    q.execSQL();
}

void BrowseTest::insertDocument(int kind, const QString& voucher, const QDate& date, const QVariantMap& header) {
    const browse::GoodsBrowseKind& k = *browse::GoodsBrowseKindOf(kind);
    struct Line {
        int no;
        const char* code;
        const char* name;
        double quantity, amount;
    };
    for (const Line& l : {Line{2, "P02", "螺母", 3, 7.5}, Line{1, "P01", "螺栓", 2, 5}}) {
        QVariantMap row = header;
        row.insert(QStringLiteral("序号"), l.no);
        row.insert(k.dateColumn, date.toString(QStringLiteral("yyyy-MM-dd")));
        row.insert(QStringLiteral("凭证号"), voucher);
        if (!row.contains(QStringLiteral("原凭证号"))) row.insert(QStringLiteral("原凭证号"), QStringLiteral("Y-") + voucher);
        row.insert(QStringLiteral("商品编号"), QString::fromUtf8(l.code));
        row.insert(QStringLiteral("商品类型"), QStringLiteral("五金"));
        row.insert(QStringLiteral("商品名称"), QString::fromUtf8(l.name));
        row.insert(QStringLiteral("商品型号"), QStringLiteral("M8"));
        row.insert(QStringLiteral("单位"), QStringLiteral("个"));
        if (k.collection) {
            // Quantities 3 and 2 become 6 and 4, together 10.
            row.insert(QStringLiteral("已收金额"), l.quantity * 2);
            row.insert(QStringLiteral("销售单号"), QStringLiteral("XS250110-00001"));
        } else {
            row.insert(QStringLiteral("数量"), l.quantity);
            row.insert(QStringLiteral("单价"), 2.5);
            row.insert(QStringLiteral("金额"), l.amount);
        }
        row.insert(QStringLiteral("操作员"), QStringLiteral("王五"));
        insertRow(k.table, row);
    }
}

}  // namespace testing_support
