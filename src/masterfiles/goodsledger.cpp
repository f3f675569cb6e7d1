/*
 * Carries a changed opening quantity through all ledger rows of one item in one warehouse and
 * brings the current stock into line. OpeningShiftShortfall works out the same difference without
 * writing, so it can be asked before ShiftOpeningStock, and the two have to derive that difference
 * alike. The shift makes several writes and starts no transaction itself; one that covers them
 * belongs to the caller.
 */
#include "masterfiles/goodsledger.h"

#include "common/rounding.h"
#include "common/stockcheck.h"
#include "common/stockposting.h"
#include "data/query.h"
#include "os/clock.h"

namespace {

void bindGoods(db::Query& q, const GoodsTriple& goods) {
    q.setParam(QStringLiteral("splx"), goods.type);
    q.setParam(QStringLiteral("spmc"), goods.name);
    q.setParam(QStringLiteral("spxh"), goods.model);
}

StockLine stockLineOf(const OpeningStockEntry& e) { return {e.code, e.goods.type, e.goods.name, e.goods.model, e.unit, 0}; }

// The first ledger row of goods in a warehouse (opening = closing = the quantity) and its current stock.
void insertFirstRow(const OpeningStockEntry& e) {
    InsertLedgerRow({os::Clock::today(), stockLineOf(e), e.warehouseCode, e.warehouse, e.quantity, std::nullopt, 0,
                     e.quantity, e.purchasePrice, e.salesPrice});
    InsertCurrentStock(stockLineOf(e), e.warehouse, e.quantity, e.purchasePrice, e.salesPrice);
}

}  // namespace

void ShiftOpeningStock(const OpeningStockEntry& e, OpeningShift shift) {
    db::Query rows(QStringLiteral(
        "select [编号],[日期],[期初库存],[库存数量] from [仓库清单] where [商品类型]=:splx and [商品名称]=:spmc "
        "and [商品型号]=:spxh and [存放仓库]=:cfck"));
    bindGoods(rows, e.goods);
    rows.setParam(QStringLiteral("cfck"), e.warehouse);
    // The order by date matters twice: the first row supplies the old opening quantity, and the
    // last one the closing that becomes the current stock.
    rows.open({}, QStringLiteral("[日期]"));
    if (rows.isEmpty()) {
        // Without ledger rows a removal has nothing to take back.
        if (shift == OpeningShift::Entered) insertFirstRow(e);
        return;
    }
    rows.first();
    // The difference itself stays unrounded; only the shifted values are rounded.
    const double d = shift == OpeningShift::Entered ? e.quantity - rows.fieldByName(QStringLiteral("期初库存")).asFloat()
                                                    : -e.quantity;
    double latest = 0;
    for (; !rows.eof(); rows.next()) {
        const double opening = RoundDecimals(rows.fieldByName(QStringLiteral("期初库存")).asFloat() + d, 2);
        latest = RoundDecimals(rows.fieldByName(QStringLiteral("库存数量")).asFloat() + d, 2);
        rows.edit();
        rows.setValue(QStringLiteral("期初库存"), opening);
        rows.setValue(QStringLiteral("库存数量"), latest);
        rows.post();
    }
    // After the loop this is the closing quantity of the latest row.
    SetCurrentStock(stockLineOf(e), e.warehouse, latest);
}

// An empty text means the shift is acceptable; otherwise the text is the refusal to show.
QString OpeningShiftShortfall(const OpeningStockEntry& e, OpeningShift shift) {
    db::Query first(QStringLiteral("select [日期],[期初库存] from [仓库清单] where [商品类型]=:splx and [商品名称]=:spmc "
                                   "and [商品型号]=:spxh and [存放仓库]=:cfck order by [日期] limit 1"));
    bindGoods(first, e.goods);
    first.setParam(QStringLiteral("cfck"), e.warehouse);
    first.open();
    OutgoingStockCheck check{.inStock = true};
    double taken = 0;
    if (first.isEmpty()) {
        // Entering creates the first row at the quantity; deleting changes nothing.
        if (shift == OpeningShift::Entered && e.quantity < 0) {
            check.shortDay = os::Clock::today();
            taken = -e.quantity;
        }
    } else {
        const QDate firstDay = first.field(0).asDate();
        const double opening = first.field(1).asFloat();
        const double d = shift == OpeningShift::Entered ? e.quantity - opening : -e.quantity;
        // A shift of zero or more lowers no row, so it cannot cause a shortage.
        if (d >= 0) return {};
        taken = -d;
        // The first row's opening as the shift writes it, then the closing of every row.
        if (RoundDecimals(opening + d, 2) < 0) {
            check.shortDay = firstDay;
            check.stockThatDay = opening;
        } else {
            check = CheckOutgoingStock(stockLineOf(e), e.warehouse, firstDay, taken);
        }
    }
    return check.accepted() ? QString() : OutgoingStockRefusal(check, stockLineOf(e), e.warehouse, taken);
}

// The condition names no warehouse, so the prices change for these goods in all warehouses.
int UpdateCurrentStockPrices(const GoodsTriple& goods, double purchasePrice, double salesPrice) {
    db::Query update(QStringLiteral(
        "update [最终库存] set [进货价格]=:jhjg,[销售价格]=:xsjg where [商品类型]=:splx and [商品名称]=:spmc and "
        "[商品型号]=:spxh"));
    update.setParam(QStringLiteral("jhjg"), purchasePrice);
    update.setParam(QStringLiteral("xsjg"), salesPrice);
    bindGoods(update, goods);
    return update.execSQL();
}

// Every ledger row counts, not just the latest: a warehouse that is empty now but once held goods
// still gives true, and so does a negative quantity.
bool WarehouseHoldsStock(const QString& warehouse) {
    db::Query q(QStringLiteral(
        "select 1 from [仓库清单] where [存放仓库]=:cfck and ([期初库存]<>0 or [库存数量]<>0) limit 1"));
    q.setParam(QStringLiteral("cfck"), warehouse);
    q.open();
    return !q.isEmpty();
}
