/*
 * Decides whether goods can leave a warehouse on a day without driving that day's or a later day's
 * ledger stock below zero. CheckStockMovement turns a movement into the quantity it takes and
 * hands it to CheckOutgoingStock, which reads the ledger through ledgerRows and reports the first
 * short day. OutgoingStockRefusal turns that result into the operator's message. The check only
 * reads, so a posting has to follow it separately.
 */
#include "common/stockcheck.h"

#include "common/format.h"
#include "data/query.h"

#include <memory>

namespace {

// The ledger rows of the goods item in the warehouse that meet the condition on [日期]
// (:rq) and on the closing stock (:sl).
std::unique_ptr<db::Query> ledgerRows(const QString& columns, const QString& condition, const StockLine& goods,
                                      const QString& warehouse, const QDate& date, double below = 0) {
    // Columns and condition are pasted into the SQL text, so they must be fixed fragments from
    // this code; goods, warehouse and dates travel as parameters.
    auto q = std::make_unique<db::Query>(QStringLiteral("select %1 from [仓库清单] where [商品类型]=:splx and [商品名称]=:spmc "
                                                        "and [商品型号]=:spxh and [存放仓库]=:cfck and %2")
                                             .arg(columns, condition));
    q->setParam(QStringLiteral("splx"), goods.type);
    q->setParam(QStringLiteral("spmc"), goods.name);
    q->setParam(QStringLiteral("spxh"), goods.model);
    q->setParam(QStringLiteral("cfck"), warehouse);
    q->setParam(QStringLiteral("rq"), date);
    q->setParam(QStringLiteral("sl"), below);  // bound only where the condition names it
    q->open();
    return q;
}

// Stocks are two-decimal values; the quantity is compared as given (the line dialog's as typed).
constexpr double kStockTolerance = 1e-9;
// The tolerance lets a quantity equal to the stock pass despite binary noise: 5.00 from 5.00 is
// allowed, while 5.01 from 5.00 is short.
bool goesNegative(double stock, double quantity) { return stock < quantity - kStockTolerance; }

}  // namespace

OutgoingStockCheck CheckOutgoingStock(const StockLine& goods, const QString& warehouse, const QDate& date,
                                      double quantity) {
    OutgoingStockCheck check;
    check.inStock = CurrentStock(goods, warehouse).has_value();
    if (!check.inStock) return check;

    // Stays 0 when the item has a current stock but no ledger row at all, so a positive quantity
    // is then short on the requested day.
    double stock = 0;
    const auto upTo = ledgerRows(QStringLiteral("[库存数量]"), QStringLiteral("[日期]<=:rq order by [日期] desc limit 1"),
                                 goods, warehouse, date);
    if (!upTo->isEmpty()) {
        stock = upTo->field(0).asFloat();
    } else {
        // No row exists up to the date, so the stock of that day is what the earliest later row
        // opened with.
        const auto first = ledgerRows(QStringLiteral("[期初库存]"), QStringLiteral("[日期]>:rq order by [日期] limit 1"), goods,
                                      warehouse, date);
        if (!first->isEmpty()) stock = first->field(0).asFloat();
    }
    // The requested day is tested before the later ones, so shortDay is the earliest failing day.
    if (goesNegative(stock, quantity)) {
        check.shortDay = date;
        check.stockThatDay = stock;
        return check;
    }
    // The first later day whose closing the quantity would take below zero, found through the index.
    const auto later = ledgerRows(QStringLiteral("[日期],[库存数量]"),
                                  QStringLiteral("[日期]>:rq and [库存数量]<:sl order by [日期] limit 1"), goods, warehouse,
                                  date, quantity - kStockTolerance);
    // With quantity 5 and later closings of 8, 4 and 2, the query returns the day closing at 4,
    // because it is the earliest one below 5. No row leaves shortDay invalid, which accepts the
    // movement.
    if (!later->isEmpty()) {
        check.shortDay = later->field(0).asDate();
        check.stockThatDay = later->field(1).asFloat();
    }
    return check;
}

// A receipt of -3 takes 3 from the stock, and an issue of -3 takes -3.
double StockTaken(StockMove move, double quantity) { return MovementOf(move).incoming ? -quantity : quantity; }

OutgoingStockCheck CheckStockMovement(const StockLine& goods, const QString& warehouse, const QDate& date,
                                      StockMove move, double quantity) {
    // An incoming zero or positive quantity returns before any query, so goods new to the
    // warehouse can be received.
    if (MovementOf(move).incoming && quantity >= 0) return {.inStock = true};
    return CheckOutgoingStock(goods, warehouse, date, StockTaken(move, quantity));
}

QString OutgoingStockRefusal(const OutgoingStockCheck& check, const StockLine& goods, const QString& warehouse,
                             double quantity) {
    const QString item = goods.type + QLatin1Char('/') + goods.name + QLatin1Char('/') + goods.model;
    if (!check.inStock) return QStringLiteral("%1中不存在商品 %2！").arg(warehouse, item);
    return QStringLiteral("%1中商品 %2 库存不足：%3 的库存 %4，出库 %5！")
        .arg(warehouse, item, check.shortDay.toString(QStringLiteral("yyyy-MM-dd")),
             FormatFloat(QStringLiteral("0.00"), check.stockThatDay), FormatFloatExact(QStringLiteral("0.00"), quantity));
}
