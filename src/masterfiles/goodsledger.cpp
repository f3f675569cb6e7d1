#include "masterfiles/goodsledger.h"

#include "common/rounding.h"
#include "data/query.h"
#include "os/clock.h"

namespace {

void bindGoods(db::Query& q, const GoodsTriple& goods) {
    q.setParam(QStringLiteral("splx"), goods.type);
    q.setParam(QStringLiteral("spmc"), goods.name);
    q.setParam(QStringLiteral("spxh"), goods.model);
}

void insertFirstRow(const OpeningStockEntry& e) {
    db::Query ledger(QStringLiteral(
        "insert into [仓库清单] ([日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[仓库编号],[存放仓库],"
        "[期初库存],[本期入库],[本期出库],[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],[库存数量],"
        "[进货价格],[销售价格]) values(:rq,:spbh,:splx,:spmc,:spxh,:dw,:ckbh,:cfck,:qckc,:bqrk,:bqck,:bqjc,"
        ":bqgh,:bqdc,:bqdr,:bqtk,:kcsl,:jhjg,:xsjg)"));
    ledger.setParam(QStringLiteral("rq"), os::Clock::today());
    ledger.setParam(QStringLiteral("spbh"), e.code);
    bindGoods(ledger, e.goods);
    ledger.setParam(QStringLiteral("dw"), e.unit);
    ledger.setParam(QStringLiteral("ckbh"), e.warehouseCode);
    ledger.setParam(QStringLiteral("cfck"), e.warehouse);
    ledger.setParam(QStringLiteral("qckc"), e.quantity);
    for (const char* p : {"bqrk", "bqck", "bqjc", "bqgh", "bqdc", "bqdr", "bqtk"})
        ledger.setParam(QString::fromLatin1(p), 0.0);
    ledger.setParam(QStringLiteral("kcsl"), e.quantity);
    ledger.setParam(QStringLiteral("jhjg"), e.purchasePrice);
    ledger.setParam(QStringLiteral("xsjg"), e.salesPrice);
    ledger.execSQL();

    db::Query current(QStringLiteral(
        "insert into [最终库存] ([商品编号],[商品类型],[商品名称],[商品型号],[单位],[存放仓库],[最终库存],[进货价格],"
        "[销售价格]) values(:spbh,:splx,:spmc,:spxh,:dw,:cfck,:zzkc,:jhjg,:xsjg)"));
    current.setParam(QStringLiteral("spbh"), e.code);
    bindGoods(current, e.goods);
    current.setParam(QStringLiteral("dw"), e.unit);
    current.setParam(QStringLiteral("cfck"), e.warehouse);
    current.setParam(QStringLiteral("zzkc"), e.quantity);
    current.setParam(QStringLiteral("jhjg"), e.purchasePrice);
    current.setParam(QStringLiteral("xsjg"), e.salesPrice);
    current.execSQL();
}

}  // namespace

void ShiftOpeningStock(const OpeningStockEntry& e, OpeningShift shift) {
    db::Query rows(QStringLiteral(
        "select [编号],[日期],[期初库存],[库存数量] from [仓库清单] where [商品类型]=:splx and [商品名称]=:spmc "
        "and [商品型号]=:spxh and [存放仓库]=:cfck"));
    bindGoods(rows, e.goods);
    rows.setParam(QStringLiteral("cfck"), e.warehouse);
    rows.open();
    rows.setSort(QStringLiteral("[日期]"));
    if (rows.isEmpty()) {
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
    db::Query current(QStringLiteral(
        "update [最终库存] set [最终库存]=:zzkc where [商品类型]=:splx and [商品名称]=:spmc and [商品型号]=:spxh "
        "and [存放仓库]=:cfck"));
    current.setParam(QStringLiteral("zzkc"), latest);
    bindGoods(current, e.goods);
    current.setParam(QStringLiteral("cfck"), e.warehouse);
    current.execSQL();
}

int UpdateCurrentStockPrices(const GoodsTriple& goods, double purchasePrice, double salesPrice) {
    db::Query update(QStringLiteral(
        "update [最终库存] set [进货价格]=:jhjg,[销售价格]=:xsjg where [商品类型]=:splx and [商品名称]=:spmc and "
        "[商品型号]=:spxh"));
    update.setParam(QStringLiteral("jhjg"), purchasePrice);
    update.setParam(QStringLiteral("xsjg"), salesPrice);
    bindGoods(update, goods);
    return update.execSQL();
}
