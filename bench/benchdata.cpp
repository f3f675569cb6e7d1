/*
 * Generates the benchmarks' data inside SQL: recursive selects count out days, documents, lines
 * and goods, and one insert per table turns those numbers into rows. Each builder works in a
 * transaction of its own and keeps its rows only by the commit at its end. The builders share no
 * lookups; their goods and warehouses agree because the same text formulas are used, such as
 * 'P'||i for a goods number. The contents depend only on the arguments, the constants and the
 * table of money kinds, so repeated runs time the same data.
 */
#include "benchdata.h"

#include "data/query.h"
#include "data/transaction.h"
#include "trade/moneykinds.h"

namespace bench {
namespace {

// These must name the same indexes that BuildStockData drops before its bulk insert; an index
// added to one list belongs in the other as well.
const char* const kLedgerIndexes =
    "create index [仓库清单_商品仓库日期] on [仓库清单] ([商品类型], [商品名称], [商品型号], [存放仓库], [日期]);"
    "create index [仓库清单_日期] on [仓库清单] ([日期]);";

}  // namespace

// The ledger's indexes are built after its rows.
void BuildStockData(bool dense, LedgerOrder order) {
    db::Transaction t;
    // A negative cache_size is in KiB, so this allows about 200 MB of pages while the rows and
    // indexes are built.
    db::mainADOC().exec("pragma cache_size=-200000");
    db::Query("with recursive w(k) as (select 1 union all select k+1 from w where k<5) "
              "insert into [仓库设置] select 'W'||k, '仓库'||k from w")
        .execSQL();
    db::Query("with recursive g(i) as (select 1 union all select i+1 from g where i<500) "
              "insert into [货品档案] ([父结点],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[进货价格],[销售价格]) "
              "select 1, 'P'||i, '类'||(i%10), '货品'||i, 'X', '个', 1+i%7, 2+i%7 from g")
        .execSQL();
    // Without the indexes the insert only appends to the table, instead of also updating two trees
    // for each of up to 1095 * 500 * 5 = 2,737,500 rows.
    db::mainADOC().exec("drop index [仓库清单_商品仓库日期]; drop index [仓库清单_日期];");
    // By date: the days in order, each goods item and warehouse within a day, so rowids
    // grow with the date as the posting writes them; by goods: each goods item and
    // warehouse with its days in order. Dense: stock 100 on the first day, +1 a day.
    db::Query ledger(QString("with recursive d(n, day) as (select 0, :first union all select n+1, date(day, '+1 day') "
                             "from d where n<%1), g(i) as (select 1 union all select i+1 from g where i<%2), "
                             "w(k) as (select 1 union all select k+1 from w where k<%3) "
                             "insert into [仓库清单] ([日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[仓库编号],"
                             "[存放仓库],[期初库存],[本期入库],[本期出库],[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],"
                             "[库存数量],[进货价格],[销售价格]) "
                             "select day, 'P'||i, '类'||(i%10), '货品'||i, 'X', '个', 'W'||k, '仓库'||k, 100+n/%4, 2, 1, "
                             "0, 0, 0, 0, 0, 101+n/%4, 1+i%7, 2+i%7 from %5 %6")
                         .arg(kDays - 1)
                         .arg(kGoods)
                         .arg(kWarehouses)
                         .arg(dense ? 1 : 5)
                         .arg(order == LedgerOrder::ByDate ? "d cross join g cross join w" : "g cross join w cross join d")
                         .arg(dense ? "" : "where (i+n)%5=0"));  // last: its %5 is no placeholder
    // Day number n runs from 0 to 1094, so the last day is 2025-12-30. Each row's closing stock is
    // its opening stock + 2 - 1, which is the opening stock of the next move. Sparse data divides
    // n by 5 to keep that chain: goods item 3 moves on days 2, 7 and 12 and opens with 100, 101
    // and 102.
    ledger.setParam("first", kFirstDay);
    // SQLite keeps the written order of a cross join as its loop order, so the join text chosen
    // above decides the order of the rowids.
    ledger.execSQL();
    db::mainADOC().exec(kLedgerIndexes);
    // In both orders the days of one goods item and warehouse go in ascending, so the highest
    // rowid of the group is its latest day. Dense stock therefore ends at 101 + 1094 = 1195.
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
    // The entries of columns and values must match in number and order, because they are pasted
    // into the two halves of one insert.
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
        // All seven texts go in by a single arg call, which does not search inserted text again.
        // Chained calls would take the %5 or %10 inside the SQL for placeholders.
        db::Query q(lines + QStringLiteral("insert into [%1] ([序号],[%2],[凭证号],[客户编号],[客户名称],%3%4) "
                                           "select l+1, day, 'D'||n||'-'||j, %5%6%7 from x")
                                .arg(QString::fromUtf8(table.name), QString::fromUtf8(table.date), head,
                                     QString::fromUtf8(table.columns), partner, goods, QString::fromUtf8(table.values)));
        q.setParam("first", kFirstDay);
        q.execSQL();
    }
    t.commit();
}

void BuildMoneyDocuments(int documentsADay, int linesADocument) {
    db::Transaction t;
    const QString bracket = QStringLiteral("[%1]");
    for (const MoneyKind& kind : MoneyKinds()) {
        const int lines = kind.hasItems() ? linesADocument : 1;
        // Counts the documents this kind gets in a day. With 10 a day, kind 1 gets 15 / 6 = 2 (j =
        // 0 and 6) and kind 5 gets 11 / 6 = 1 (j = 4).
        const int documents = (documentsADay - kind.id + 6) / 6;  // document j of the day when j % 6 = id - 1
        // Day n, document j, line l; r counts the kind's rows in saving order, k a row's
        // place in its group (item i = r % 10 + 1). The amounts run in threes (debit 10,
        // debit 15, credit 20), so the running balance after place k is
        // 5 * (k / 3) + (10, 25, 5)[k % 3], times the kind's sign.
        QString columns = QStringLiteral("[序号],[录单日期],[单据编号],") + bracket.arg(kind.partnerLabel) +
                          QStringLiteral(",[经手人],[附加说明],[摘要],[借方金额],[贷方金额],[余额],[操作员]");
        // The document number ends in a three-digit count within the kind and day: j = 7 gives 7 /
        // 6 + 1 = 2, so 002. Keep that count below 1000, since only the last three digits are kept
        // and the header total below groups by this number.
        QString values = QStringLiteral(
            "l+1, day, :prefix||replace(day, '-', '')||'-'||substr('00'||(j/6+1), -3), '单位'||((n+j) % 50), "
            "'经手人'||(j % 5), '', '摘要'||l, case when k % 3 = 2 then 0 else 10 + 5 * (k % 3) end, "
            "case when k % 3 = 2 then 20 else 0 end, "
            ":sign * (5 * (k / 3) + case k % 3 when 0 then 10 when 1 then 25 else 5 end), '超级用户'");
        // Each optional column is added to both texts in the same step, which keeps the column
        // list and the select list aligned.
        if (kind.hasItems()) {
            columns += QLatin1Char(',') + bracket.arg(kind.itemNumberColumn) + QLatin1Char(',') +
                       bracket.arg(kind.itemNameColumn);
            values += QStringLiteral(", 'X'||i, :item||i");
        }
        if (kind.hasAccount()) {
            columns += QLatin1Char(',') + bracket.arg(kind.accountLabel);
            values += QStringLiteral(", '工行'");
        }
        // The numbers are bound rather than put in by arg, so the % operators in the SQL stay as
        // they are. For a kind with items, row r = 23 belongs to item 4 at place k = 2: credit 20,
        // balance 5 times the sign.
        db::Query q(QStringLiteral(
                        "with recursive d(n, day) as (select 0, :first union all select n+1, date(day, '+1 day') "
                        "from d where n<:days-1), j(j) as (select :id-1 union all select j+6 from j where j+6<:documents), "
                        "l(l) as (select 0 union all select l+1 from l where l<:lines-1), "
                        "x(n, day, j, l, r) as (select n, day, j, l, n * :rows + (j/6) * :lines + l "
                        "from d cross join j cross join l), "
                        "y(n, day, j, l, i, k) as (select n, day, j, l, r % 10 + 1, r / :groups from x) insert into ") +
                    bracket.arg(kind.table) + QStringLiteral(" (") + columns + QStringLiteral(") select ") + values +
                    QStringLiteral(" from y order by n, j, l"));
        q.setParam("first", kFirstDay);
        q.setParam("days", kDays);
        q.setParam("id", kind.id);
        q.setParam("documents", documentsADay);
        q.setParam("lines", lines);
        // This is the kind's rows in one day, so r goes on from one day to the next without a gap
        // or repeat.
        q.setParam("rows", documents * lines);
        q.setParam("groups", kind.hasItems() ? 10 : 1);
        q.setParam("prefix", kind.prefix);
        q.setParam("sign", kind.sign);
        // The :item parameter occurs in the statement only for kinds with items.
        if (kind.hasItems()) q.setParam("item", kind.itemNameColumn.left(2));
        // The rows must be in before the header total is summed. Adding debit and credit gives a
        // line's amount because one of the two is always 0.
        q.execSQL();
        // The header amount: the document's total.
        if (kind.hasAmount())
            db::Query(QStringLiteral("update %1 set %2=(select sum([借方金额]+[贷方金额]) from %1 t where t.[单据编号]=%1.[单据编号])")
                          .arg(bracket.arg(kind.table), bracket.arg(kind.amountLabel)))
                .execSQL();
    }
    t.commit();
}

}  // namespace bench
