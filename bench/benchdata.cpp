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
void BuildStockData(bool dense) {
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
    t.commit();
    db::mainADOC().exec("pragma cache_size=-2000");  // back to the default for the timings
}

void BuildDocuments(int documentsADay, int linesADocument) {
    db::Transaction t;
    // Day n, document j, line l; goods item i, partner and warehouse by document.
    const QString lines = QStringLiteral(
                              "with recursive d(n, day) as (select 0, :first union all select n+1, date(day, '+1 day') "
                              "from d where n<%1), j(j) as (select 0 union all select j+1 from j where j<%2), l(l) as "
                              "(select 0 union all select l+1 from l where l<%3), x(n, day, j, l, i) as (select n, day, j, l, "
                              "(j*%4+l+n*7) % %5 + 1 from d cross join j cross join l) ")
                              .arg(kDays - 1)
                              .arg(documentsADay - 1)
                              .arg(linesADocument - 1)
                              .arg(linesADocument)
                              .arg(kGoods);
    const QString goods = QStringLiteral("'P'||i, '类'||(i%10), '货品'||i, 'X', '个', ");
    const QString partner = QStringLiteral("'C'||(j%50), '客户'||(j%50), ");
    const QString head = QStringLiteral("[商品编号],[商品类型],[商品名称],[商品型号],[单位],");
    struct Table {
        const char *name, *date, *columns, *values;
    };
    const Table tables[] = {
        {"货品入库单", "入库日期", "[仓库],[数量],[单价],[金额]", "'仓库'||(1+j%5), 1+(j+l)%9, 1.5, (1+(j+l)%9)*1.5"},
        {"货品出库单", "出库日期", "[仓库],[数量],[单价],[金额]", "'仓库'||(1+j%5), 1+(j+l)%9, 1.5, (1+(j+l)%9)*1.5"},
        {"货品退库单", "退库日期", "[仓库],[数量],[单价],[金额]", "'仓库'||(1+j%5), 1+(j+l)%9, 1.5, (1+(j+l)%9)*1.5"},
        {"销售开单", "销售日期", "[仓库],[数量],[单价],[金额]", "'仓库'||(1+j%5), 1+(j+l)%9, 2.5, (1+(j+l)%9)*2.5"},
        {"销售收款单", "收款日期", "[总金额],[已收金额],[未收金额]", "10, 2.5*(1+l%4), 10-2.5*(1+l%4)"},
    };
    for (const Table& table : tables) {
        db::Query q(lines + QStringLiteral("insert into [%1] ([序号],[%2],[凭证号],[客户编号],[客户名称],%3%4) "
                                           "select l+1, day, 'D'||n||'-'||j, %5%6%7 from x")
                                .arg(QString::fromUtf8(table.name), QString::fromUtf8(table.date), head,
                                     QString::fromUtf8(table.columns), partner, goods, QString::fromUtf8(table.values)));
        q.setParam("first", kFirstDay);
        q.execSQL();
    }
    t.commit();
}

}  // namespace bench
