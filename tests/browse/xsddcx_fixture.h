#pragma once
// Documents of every browsable kind entered straight into their tables, with the
// program's day fixed, for the selector and goods-document browser tests.
#include "../stock/stock_fixture.h"

#include "browse/xsddcxkinds.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace testing_support {

// The selector's goods button of that number (BitBtn7 .. BitBtn19).
const browse::GoodsBrowseButton& buttonOf(int n);
// The partner 华东公司 (code K01) as header values, with more.
inline const QString kCustomer = QStringLiteral("华东公司");
QVariantMap customer(QVariantMap more);

class BrowseTest : public StockTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program's today in these tests.
    static QDate today() { return QDate(2025, 1, 15); }
    // One row into a table, columns by name.
    static void insertRow(const QString& table, const QVariantMap& row);
    // A document of a kind's table: its header values on every line, lines [序号] 2 then 1
    // (quantities 3 and 2, amounts 7.5 and 5; a collection receives 6 and 4).
    static void insertDocument(int kind, const QString& voucher, const QDate& date, const QVariantMap& header = {});
};

}  // namespace testing_support
