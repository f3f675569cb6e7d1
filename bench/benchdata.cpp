#include "benchdata.h"

#include "data/query.h"
#include "data/transaction.h"

namespace bench {
namespace {

const char* const kLedgerIndexes =
    "create index [仓库清单_商品仓库日期] on [仓库清单] ([商品类型], [商品名称], [商品型号], [存放仓库], [日期]);"
    "create index [仓库清单_日期] on [仓库清单] ([日期]);";

}  // namespace

// The ledger's indexes are built after its rows.
void BuildStockData(bool dense, bool documents) {
    db::Transaction t;
    db::mainADOC().exec("pragma cache_size=-200000");
    db::Query("with recursive w(k) as (select 1 union all select k+1 from w where k<5) "
              "insert into [仓库设置] select 'W'||k, '仓库'||k from w")
        .execSQL();
    db::Query("with recursive g(i) as (select 1 union all select i+1 from g where i<500) "
              "insert into [货品档案] ([父结点],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[进货价格],[销售价格]) "
              "select 1, 'P'||i, '类'||(i%10), '货品'||i, 'X', '个', 1+i%7, 2+i%7 from g")
        .execSQL();
    db::mainADOC().exec("drop index [仓库清单_商品仓库日期]; drop index [仓库清单_日期];");
    // The days in order, each goods item and warehouse within a day: rowids grow with
    // the date as the posting writes them. Dense: stock 100 on the first day, +1 a day.
    db::Query ledger(QString("with recursive d(n, day) as (select 0, :first union all select n+1, date(day, '+1 day') "
                             "from d where n<%1), g(i) as (select 1 union all select i+1 from g where i<%2), "
                             "w(k) as (select 1 union all select k+1 from w where k<%3) "
                             "insert into [仓库清单] ([日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[仓库编号],"
                             "[存放仓库],[期初库存],[本期入库],[本期出库],[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],"
                             "[库存数量],[进货价格],[销售价格]) "
                             "select day, 'P'||i, '类'||(i%10), '货品'||i, 'X', '个', 'W'||k, '仓库'||k, 100+n/%4, 2, 1, "
                             "0, 0, 0, 0, 0, 101+n/%4, 1+i%7, 2+i%7 from d cross join g cross join w %5")
                         .arg(kDays - 1)
                         .arg(kGoods)
                         .arg(kWarehouses)
                         .arg(dense ? 1 : 5)
                         .arg(dense ? "" : "where (i+n)%5=0"));
    ledger.setParam("first", kFirstDay);
    ledger.execSQL();
    db::mainADOC().exec(kLedgerIndexes);
    db::Query("insert into [最终库存] ([商品编号],[商品类型],[商品名称],[商品型号],[单位],[存放仓库],[最终库存],[进货价格],"
              "[销售价格]) select [商品编号],[商品类型],[商品名称],[商品型号],[单位],[存放仓库],[库存数量],[进货价格],[销售价格] "
              "from [仓库清单] where rowid in (select max(rowid) from [仓库清单] group by [商品名称],[存放仓库])")
        .execSQL();
    if (documents) {
        // 50 documents a day of 5 lines, every day, in each document table the reports read.
        const QString lines = QString("with recursive d(n, day) as (select 0, :first union all select n+1, "
                                      "date(day, '+1 day') from d where n<%1), j(j) as (select 0 union all select j+1 "
                                      "from j where j<%2), l(l) as (select 0 union all select l+1 from l where l<%3), "
                                      "x(n, day, j, l, i) as (select n, day, j, l, (j*5+l+n*7)%%4+1 from d cross join j "
                                      "cross join l) ")
                                  .arg(kDays - 1)
                                  .arg(kDocumentsADay - 1)
                                  .arg(kLinesADocument - 1)
                                  .arg(kGoods);
        const std::pair<const char*, const char*> goodsTables[] = {
            {"货品入库单", "入库日期"}, {"货品出库单", "出库日期"}, {"货品退库单", "退库日期"}};
        for (const auto& [table, dateColumn] : goodsTables) {
            db::Query q(lines + QString("insert into [%1] ([序号],[%2],[凭证号],[客户编号],[客户名称],[仓库],[商品编号],"
                                        "[商品类型],[商品名称],[商品型号],[单位],[数量],[单价],[金额]) "
                                        "select l+1, day, 'D'||n||'-'||j, 'C'||(j%50), '客户'||(j%50), '仓库'||(1+j%5), "
                                        "'P'||i, '类'||(i%10), '货品'||i, 'X', '个', 1+(j+l)%9, 1.5, (1+(j+l)%9)*1.5 from x")
                                    .arg(table, dateColumn));
            q.setParam("first", kFirstDay);
            q.execSQL();
        }
        db::Query sales(lines + "insert into [销售开单] ([序号],[销售日期],[凭证号],[客户编号],[客户名称],[仓库],[商品编号],"
                                "[商品类型],[商品名称],[商品型号],[单位],[数量],[单价],[金额]) "
                                "select l+1, day, 'X'||n||'-'||j, 'C'||(j%50), '客户'||(j%50), '仓库'||(1+j%5), 'P'||i, "
                                "'类'||(i%10), '货品'||i, 'X', '个', 1+(j+l)%9, 2.5, (1+(j+l)%9)*2.5 from x");
        sales.setParam("first", kFirstDay);
        sales.execSQL();
        db::Query collections(lines + "insert into [销售收款单] ([序号],[收款日期],[凭证号],[客户编号],[客户名称],[商品编号],"
                                      "[商品类型],[商品名称],[商品型号],[单位],[总金额],[已收金额],[未收金额]) "
                                      "select l+1, day, 'S'||n||'-'||j, 'C'||(j%50), '客户'||(j%50), 'P'||i, '类'||(i%10), "
                                      "'货品'||i, 'X', '个', 10, 2.5*(1+l), 10-2.5*(1+l) from x");
        collections.setParam("first", kFirstDay);
        collections.execSQL();
    }
    t.commit();
    db::mainADOC().exec("pragma cache_size=-2000");  // back to the default for the timings
}

}  // namespace bench
