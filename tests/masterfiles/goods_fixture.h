/*
 * Prepares a logged-in superuser over the shell fixture's database and writes rows straight into
 * the goods, warehouse, ledger and current-stock tables, past the program's own windows. The
 * tables are filled independently: a ledger row does not change the current stock, so a test that
 * needs both to agree calls addLedgerRow and setCurrentStock with matching numbers. Goods hang
 * under a type by the id that addType returns. The readers at the end give back opening and
 * closing pairs or the stock figure for comparison.
 */
#pragma once
// The goods windows over a fresh database: small builders for types, goods,
// warehouses and ledger rows.
#include "data/query.h"
#include "shell/loginform.h"
#include "shell/shell_fixture.h"
#include "support/ledgerinvariants.h"

#include <QDate>

namespace goods_testing {

class GoodsTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        LoginForm->FOperatorName = QStringLiteral("超级用户");
    }

    // Parameters are named without the colon they have in the SQL. The result is an invalid
    // QVariant and carries no information.
    static QVariant exec(const QString& sql, const QVariantHash& params = {}) {
        db::Query q(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it) q.setParam(it.key(), it.value());
        q.execSQL();
        return {};
    }
    int addType(const QString& name, int parent = 0) {
        exec("insert into [商品类型] ([商品类型],[父结点]) values(:n,:p)", {{"n", name}, {"p", parent}});
        // The highest number is taken as that of the row just inserted.
        return scalar("select max([编号]) from [商品类型]").toInt();
    }
    void addGoods(int typeId, const QString& code, const QString& type, const QString& name, const QString& model,
                  double purchase = 0, double sales = 0) {
        exec("insert into [货品档案] ([父结点],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[原始库存],[进货价格],"
             "[销售价格]) values(:f,:c,:t,:n,:m,'个',0,:p,:s)",
             {{"f", typeId}, {"c", code}, {"t", type}, {"n", name}, {"m", model}, {"p", purchase}, {"s", sales}});
    }
    void addWarehouse(const QString& name, const QString& code) {
        exec("insert into [仓库设置] ([仓库编号],[仓库名称]) values(:c,:n)", {{"c", code}, {"n", name}});
    }
    // A ledger row with a receipt and an issue; closing = opening + in - out.
    void addLedgerRow(const QString& date, const QString& name, const QString& warehouse, double opening, double in,
                      double out, double purchase = 1, double sales = 2) {
        // Type, model and unit are fixed and the goods code stays empty, so rows for the same name
        // differ by date, warehouse and amounts. An opening of 5, 3 in and 2 out is stored with a
        // closing of 6.
        exec("insert into [仓库清单] ([日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[仓库编号],[存放仓库],"
             "[期初库存],[本期入库],[本期出库],[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],[库存数量],"
             "[进货价格],[销售价格]) values(:d,'',:t,:n,:m,'个','',:w,:o,:i,:u,0,0,0,0,0,:c,:p,:s)",
             {{"d", date}, {"t", "电器"}, {"n", name}, {"m", "X1"}, {"w", warehouse}, {"o", opening}, {"i", in},
              {"u", out}, {"c", opening + in - out}, {"p", purchase}, {"s", sales}});
    }
    void setCurrentStock(const QString& name, const QString& warehouse, double stock, double purchase = 1,
                         double sales = 2) {
        // Clearing first leaves one row for the name and warehouse. The model is not compared, so
        // rows of other models under that name go too and have to be inserted after this call.
        exec("delete from [最终库存] where [商品名称]=:n and [存放仓库]=:w", {{"n", name}, {"w", warehouse}});
        // No columns are named, so the nine values must follow the table's column order.
        exec("insert into [最终库存] values('', '电器', :n, 'X1', '个', :w, :z, :p, :s)",
             {{"n", name}, {"w", warehouse}, {"z", stock}, {"p", purchase}, {"s", sales}});
    }
    // [期初库存],[库存数量] of the ledger rows of a goods item and warehouse, by date.
    QList<std::pair<double, double>> ledger(const QString& name, const QString& warehouse) {
        db::Query q("select [期初库存],[库存数量] from [仓库清单] where [商品名称]=:n and [存放仓库]=:w order by [日期]");
        q.setParam("n", name);
        q.setParam("w", warehouse);
        q.open();
        QList<std::pair<double, double>> rows;
        for (q.first(); !q.eof(); q.next()) rows.append({q.field(0).asFloat(), q.field(1).asFloat()});
        return rows;
    }
    QVariant currentStock(const QString& name, const QString& warehouse) {
        return scalar(QStringLiteral("select [最终库存] from [最终库存] where [商品名称]='%1' and [存放仓库]='%2'")
                          .arg(name, warehouse));
    }
};

}  // namespace goods_testing
