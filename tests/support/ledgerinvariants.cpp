/*
 * Checks the ledger in one sorted pass, comparing each row with its own movements and with the row
 * before it, while noting the latest closing for each goods and warehouse key. A second pass
 * compares the current stock with those closings, and a last loop finds keys that have no
 * current-stock row. Violations are collected rather than stopping the check, so a failed
 * assertion lists them together.
 */
#include "support/ledgerinvariants.h"

#include "data/query.h"

#include <QHash>
#include <QMap>

#include <cmath>

namespace testing_support {
namespace {

// Each written quantity is a two-decimal value, so a row's sum may differ from its
// closing only by the binary error of the decimals, never by half a cent or more;
// values carried from row to row must match exactly.
constexpr double kRowTolerance = 0.005;
constexpr double kExact = 1e-9;

// The movement columns and the sign each carries into the closing stock.
const std::pair<const char*, int> kMovements[] = {
    {"本期入库", +1}, {"本期出库", -1}, {"本期借出", -1}, {"本期归还", +1},
    {"本期调出", -1}, {"本期调入", +1}, {"本期退库", +1},
};

// Ledger and current-stock rows are matched by this text, so both passes must build it from the
// same four fields in the same order.
QString keyText(const QString& type, const QString& name, const QString& model, const QString& warehouse) {
    return QStringLiteral("(%1|%2|%3) @ %4").arg(type, name, model, warehouse);
}

// Fifteen significant digits keep a difference in the ninth decimal visible for quantities of up
// to six whole digits.
QString number(double v) { return QString::number(v, 'g', 15); }

}  // namespace

QStringList LedgerViolations() {
    QStringList violations;
    // The sorting puts the rows of one key next to each other in date order, so comparing with the
    // previous row alone is enough.
    db::Query ledger(QStringLiteral("select * from [仓库清单] order by [商品类型],[商品名称],[商品型号],[存放仓库],[日期]"));
    ledger.open();
    // goods and warehouse -> closing of the latest row
    QMap<QString, double> latestClosing;
    // Starts empty, which no key equals, so the first row of each key has its opening accepted as
    // it stands.
    QString previousKey;
    QString previousDate;
    double previousClosing = 0;
    for (ledger.first(); !ledger.eof(); ledger.next()) {
        const QString key = keyText(ledger.fieldByName("商品类型").asString(), ledger.fieldByName("商品名称").asString(),
                                    ledger.fieldByName("商品型号").asString(), ledger.fieldByName("存放仓库").asString());
        const QString date = ledger.fieldByName("日期").asString();
        const QString where = key + " on " + date + " (#" + ledger.fieldByName("编号").asString() + ")";
        const double opening = ledger.fieldByName("期初库存").asFloat();
        const double closing = ledger.fieldByName("库存数量").asFloat();
        // With opening 10, 5 received and 3 issued, expected becomes 12; a stored closing of 12.01
        // is off by 0.01 and is reported.
        double expected = opening;
        for (const auto& [column, sign] : kMovements) {
            if (ledger.fieldByName(column).isNull()) violations << where + ": " + column + " is Null";
            expected += sign * ledger.fieldByName(column).asFloat();
        }
        if (std::abs(expected - closing) > kRowTolerance)
            violations << where + ": closing " + number(closing) + " != opening plus movements " + number(expected);
        if (key == previousKey) {
            // For a repeated day only the duplicate is reported, as there is no earlier day's
            // closing to compare its opening with.
            if (date == previousDate) violations << where + ": a second row on the same day";
            else if (std::abs(opening - previousClosing) > kExact)
                violations << where + ": opening " + number(opening) + " != closing " + number(previousClosing) +
                                  " of " + previousDate;
        }
        previousKey = key;
        previousDate = date;
        previousClosing = closing;
        // Later rows overwrite earlier ones, which leaves the closing of the latest date.
        latestClosing[key] = closing;
    }

    db::Query current(QStringLiteral("select * from [最终库存]"));
    current.open();
    QHash<QString, int> seen;
    for (current.first(); !current.eof(); current.next()) {
        const QString key = keyText(current.fieldByName("商品类型").asString(), current.fieldByName("商品名称").asString(),
                                    current.fieldByName("商品型号").asString(), current.fieldByName("存放仓库").asString());
        const double stock = current.fieldByName("最终库存").asFloat();
        // Testing for exactly 2 reports a key once even if it has three or more rows; each of
        // those rows still has its stock compared below.
        if (++seen[key] == 2) violations << key + ": more than one current-stock row";
        if (!latestClosing.contains(key))
            violations << key + ": current stock " + number(stock) + " without ledger rows";
        else if (std::abs(stock - latestClosing.value(key)) > kExact)
            violations << key + ": current stock " + number(stock) + " != latest closing " +
                              number(latestClosing.value(key));
    }
    // The loop above meets only keys that have a current-stock row, so the opposite gap needs its
    // own search.
    for (auto it = latestClosing.cbegin(); it != latestClosing.cend(); ++it)
        if (!seen.contains(it.key())) violations << it.key() + ": ledger rows without a current-stock row";
    return violations;
}

::testing::AssertionResult LedgerIsConsistent() {
    const QStringList violations = LedgerViolations();
    if (violations.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "stock ledger invariants violated:\n  "
                                         << violations.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace testing_support
