/*
 * Posts goods movements into the daily ledger and keeps the current-stock table in step with it.
 * PostStockMovement updates or inserts the day's row, shifts the later rows by the signed
 * quantity, then writes the current stock. The small helpers each run one statement and share the
 * same goods-and-warehouse key. The steps are separate statements that can throw midway, so the
 * caller's transaction is what keeps the two tables consistent.
 */
#include "common/stockposting.h"

#include "common/rounding.h"
#include "data/query.h"

namespace {

// Goods are identified here by type, name and model plus the warehouse name, not by the goods
// code. Statements that use this text get its four parameters from bindGoods, so the two must
// change together.
const QString kGoodsAndWarehouse =
    QStringLiteral("[商品类型]=:splx and [商品名称]=:spmc and [商品型号]=:spxh and [存放仓库]=:cfck");

void bindGoods(db::Query& q, const StockLine& line, const QString& warehouse) {
    q.setParam(QStringLiteral("splx"), line.type);
    q.setParam(QStringLiteral("spmc"), line.name);
    q.setParam(QStringLiteral("spxh"), line.model);
    q.setParam(QStringLiteral("cfck"), warehouse);
}

// The posting's rounding, also available to set-wise statements.
double roundDecimalsSql(double x, int n) { return RoundDecimals(x, n); }

}  // namespace

// The table is indexed by the enum's value, so its rows must stay in the order StockMove declares
// them: Receipt is 0 and picks 本期入库, ReturnToStock is 6 and picks 本期退库.
const MovementColumn& MovementOf(StockMove move) {
    static const MovementColumn columns[] = {
        {QStringLiteral("本期入库"), QStringLiteral("bqrk"), true},  {QStringLiteral("本期出库"), QStringLiteral("bqck"), false},
        {QStringLiteral("本期借出"), QStringLiteral("bqjc"), false}, {QStringLiteral("本期归还"), QStringLiteral("bqgh"), true},
        {QStringLiteral("本期调出"), QStringLiteral("bqdc"), false}, {QStringLiteral("本期调入"), QStringLiteral("bqdr"), true},
        {QStringLiteral("本期退库"), QStringLiteral("bqtk"), true},
    };
    return columns[int(move)];
}

// The name is trimmed before the lookup, so blanks around it do not prevent a match.
QString WarehouseCode(const QString& warehouseName) {
    db::Query q(QStringLiteral("select [仓库编号] from [仓库设置] where [仓库名称]=:ckmc"));
    q.setParam(QStringLiteral("ckmc"), warehouseName.trimmed());
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

void InsertLedgerRow(const NewLedgerRow& row) {
    db::Query insert(QStringLiteral(
        "insert into [仓库清单] ([日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[仓库编号],[存放仓库],[期初库存],"
        "[本期入库],[本期出库],[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],[库存数量],[进货价格],[销售价格]) "
        "values(:rq,:spbh,:splx,:spmc,:spxh,:dw,:ckbh,:cfck,:qckc,:bqrk,:bqck,:bqjc,:bqgh,:bqdc,:bqdr,:bqtk,:kcsl,:jhjg,:xsjg)"));
    bindGoods(insert, row.goods, row.warehouse);
    insert.setParam(QStringLiteral("rq"), row.date);
    insert.setParam(QStringLiteral("spbh"), row.goods.code);
    insert.setParam(QStringLiteral("dw"), row.goods.unit);
    insert.setParam(QStringLiteral("ckbh"), row.warehouseCode);
    insert.setParam(QStringLiteral("qckc"), row.opening);
    // All seven movement parameters are set to 0 first, and the row's own movement then overwrites
    // one of them. The bound 7 must follow the number of StockMove values, or a column's parameter
    // would stay unset.
    for (int k = 0; k < 7; ++k) insert.setParam(MovementOf(StockMove(k)).parameter, 0.0);
    // A row without a movement, such as an opening stock, keeps all seven at 0.
    if (row.move) insert.setParam(MovementOf(*row.move).parameter, row.moved);
    insert.setParam(QStringLiteral("kcsl"), row.closing);
    insert.setParam(QStringLiteral("jhjg"), row.purchasePrice);
    insert.setParam(QStringLiteral("xsjg"), row.salesPrice);
    insert.execSQL();
}

// Inserts without looking for an existing row; PostStockMovement calls it after CurrentStock found
// none.
void InsertCurrentStock(const StockLine& goods, const QString& warehouse, double stock, double purchasePrice,
                        double salesPrice) {
    db::Query insert(QStringLiteral("insert into [最终库存] ([商品编号],[商品类型],[商品名称],[商品型号],[单位],[存放仓库],"
                                    "[最终库存],[进货价格],[销售价格]) values(:spbh,:splx,:spmc,:spxh,:dw,:cfck,:zzkc,:jhjg,:xsjg)"));
    bindGoods(insert, goods, warehouse);
    insert.setParam(QStringLiteral("spbh"), goods.code);
    insert.setParam(QStringLiteral("dw"), goods.unit);
    insert.setParam(QStringLiteral("zzkc"), stock);
    insert.setParam(QStringLiteral("jhjg"), purchasePrice);
    insert.setParam(QStringLiteral("xsjg"), salesPrice);
    insert.execSQL();
}

// Overwrites the stock with a finished figure and leaves the prices alone; the caller adds and
// rounds beforehand.
void SetCurrentStock(const StockLine& goods, const QString& warehouse, double stock) {
    db::Query update(QStringLiteral("update [最终库存] set [最终库存]=:zzkc where ") + kGoodsAndWarehouse);
    bindGoods(update, goods, warehouse);
    update.setParam(QStringLiteral("zzkc"), stock);
    update.execSQL();
}

// A row holding 0 gives 0.0, not nullopt, so goods that have sold out still count as known to the
// warehouse.
std::optional<double> CurrentStock(const StockLine& goods, const QString& warehouse) {
    db::Query q(QStringLiteral("select [最终库存] from [最终库存] where ") + kGoodsAndWarehouse);
    bindGoods(q, goods, warehouse);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return q.field(0).asFloat();
}

void PostStockMovement(const StockLine& line, const QString& warehouse, const QString& warehouseCode, const QDate& date,
                       StockMove move) {
    const MovementColumn& m = MovementOf(move);
    const QString column = QLatin1Char('[') + m.column + QLatin1Char(']');
    const double q = line.quantity;
    // The movement column adds q as given, while opening, closing and current stock change by
    // signedQ. An issue of 3 therefore adds 3 to 本期出库 and -3 to the stock.
    const double signedQ = m.incoming ? q : -q;
    // The connection keeps its functions across reopening: registered once per run.
    static const bool registered = (db::mainADOC().addFunction(QStringLiteral("RoundDecimals"), roundDecimalsSql), true);
    Q_UNUSED(registered);

    // 1-2. The day's row.
    db::Query sameDay(QStringLiteral("select [日期],%1,[库存数量],[进货价格],[销售价格] from [仓库清单] where %2 and [日期]=:rq")
                          .arg(column, kGoodsAndWarehouse));
    bindGoods(sameDay, line, warehouse);
    sameDay.setParam(QStringLiteral("rq"), date);
    sameDay.open();

    double purchasePrice = 0, salesPrice = 0;
    bool pricesKnown = false;
    // The day has a single row per item and warehouse, to which further movements add. With 2
    // already issued and a closing of 10, an issue of 3 gives 5 issued and a closing of 7.
    if (!sameDay.isEmpty()) {
        db::Query update(QStringLiteral("update [仓库清单] set %1=:%2,[库存数量]=:kcsl where %3 and [日期]=:rq")
                             .arg(column, m.parameter, kGoodsAndWarehouse));
        bindGoods(update, line, warehouse);
        update.setParam(QStringLiteral("rq"), date);
        // Field 1 is the movement's own column, since the select above names it second.
        update.setParam(m.parameter, RoundDecimals(sameDay.field(1).asFloat() + q, 2));
        update.setParam(QStringLiteral("kcsl"), RoundDecimals(sameDay.field(2).asFloat() + signedQ, 2));
        update.execSQL();
        purchasePrice = sameDay.field(3).asFloat();
        salesPrice = sameDay.field(4).asFloat();
        pricesKnown = true;
    } else {
        // 3. The new row's opening stock and prices: the latest earlier row, else the
        // earliest later one, else (incoming only) the goods file.
        double opening = 0;
        // Tells a neighbouring row with zero stock or prices apart from no neighbour at all.
        bool found = false;
        db::Query earlier(QStringLiteral("select [库存数量],[进货价格],[销售价格] from [仓库清单] where %1 and [日期]<:rq "
                                         "order by [日期] desc limit 1")
                              .arg(kGoodsAndWarehouse));
        bindGoods(earlier, line, warehouse);
        earlier.setParam(QStringLiteral("rq"), date);
        earlier.open();
        if (!earlier.isEmpty()) {
            // The previous closing becomes this day's opening, which keeps the chain of days
            // unbroken.
            opening = earlier.field(0).asFloat();
            purchasePrice = earlier.field(1).asFloat();
            salesPrice = earlier.field(2).asFloat();
            found = true;
        } else {
            // For a back-dated first row, the opening of the next row is the stock that stood
            // before it. If that row opened with 20 and 5 are received now, the new row runs from
            // 20 to 25, and the shift below raises the later opening to 25 as well.
            db::Query later(QStringLiteral("select [期初库存],[进货价格],[销售价格] from [仓库清单] where %1 and [日期]>:rq "
                                           "order by [日期] limit 1")
                                .arg(kGoodsAndWarehouse));
            bindGoods(later, line, warehouse);
            later.setParam(QStringLiteral("rq"), date);
            later.open();
            if (!later.isEmpty()) {
                opening = later.field(0).asFloat();
                purchasePrice = later.field(1).asFloat();
                salesPrice = later.field(2).asFloat();
                found = true;
            }
        }
        // The ledger has no row for this item in this warehouse, so an outgoing movement has no
        // stock to start from and stops before anything is written. An incoming one opens at 0
        // with the prices of the goods file.
        if (!found) {
            if (!m.incoming)
                throw db::Error(QStringLiteral("仓库“%1”中没有货品“%2 %3 %4”的库存，不能出库。")
                                    .arg(warehouse, line.type, line.name, line.model));
            db::Query prices(QStringLiteral("select [进货价格],[销售价格] from [货品档案] where [商品类型]=:splx and "
                                            "[商品名称]=:spmc and [商品型号]=:spxh"));
            bindGoods(prices, line, warehouse);
            prices.open();
            purchasePrice = prices.field(0).asFloat();
            salesPrice = prices.field(1).asFloat();
        }
        pricesKnown = true;

        // 4. The new row: this movement q, the six others 0.
        InsertLedgerRow({date, line, warehouseCode, warehouse, opening, move, q, RoundDecimals(opening + signedQ, 2),
                         purchasePrice, salesPrice});
    }

    // 5. Every later row shifts by the quantity, each computed as the row-by-row walk would.
    db::Query shift(QStringLiteral("update [仓库清单] set [期初库存]=RoundDecimals([期初库存]+:q,2),"
                                   "[库存数量]=RoundDecimals([库存数量]+:q,2) where %1 and [日期]>:rq")
                        .arg(kGoodsAndWarehouse));
    // The date condition is strictly later, so the row just written is not shifted a second time.
    // Openings and closings move together, and the later rows' movement columns keep their values.
    bindGoods(shift, line, warehouse);
    shift.setParam(QStringLiteral("rq"), date);
    shift.setParam(QStringLiteral("q"), signedQ);
    shift.execSQL();

    // 6. The current stock.
    const std::optional<double> current = CurrentStock(line, warehouse);
    // The current stock is changed by the same signed quantity rather than copied from the last
    // closing. With 12 in stock, an issue of 3 stores 9, whatever the date of the document.
    if (current) {
        SetCurrentStock(line, warehouse, RoundDecimals(*current + signedQ, 2));
        return;
    }
    // Reached when the ledger has rows but the current-stock table does not. The ledger writes
    // above have already run, so the caller must roll back when this throws.
    if (!m.incoming)
        throw db::Error(QStringLiteral("仓库“%1”中没有货品“%2 %3 %4”的库存，不能出库。")
                            .arg(warehouse, line.type, line.name, line.model));
    // The movement is incoming here, so q equals signedQ and becomes the item's first current
    // stock.
    InsertCurrentStock(line, warehouse, q, pricesKnown ? purchasePrice : 0.0, pricesKnown ? salesPrice : 0.0);
}
