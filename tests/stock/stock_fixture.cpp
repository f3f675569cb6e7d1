/*
 * Seeds the database with goods, warehouses and a partner once ShellTest's setup has run, and
 * turns a whole table into text that a test can compare before and after a step.
 */
#include "stock_fixture.h"

#include "data/query.h"
#include "shell/loginform.h"

namespace testing_support {

void StockTest::SetUp() {
    ShellTest::SetUp();
    db::Query("insert into [商品类型] ([商品类型],[父结点]) values ('五金',0)").execSQL();
    db::Query("insert into [货品档案] ([父结点],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[进货价格],[销售价格]) values "
              "(1,'P01','五金','螺栓','M8','个',1.5,2.5), (1,'P02','五金','螺母','M8','个',0.5,0.8)")
        .execSQL();
    db::Query("insert into [仓库设置] ([仓库编号],[仓库名称]) values ('A01','一号库'), ('','二号库')").execSQL();
    db::Query("insert into [往来单位] ([单位编号],[单位名称]) values ('K01','华东公司')").execSQL();
}

void StockTest::TearDown() { ShellTest::TearDown(); }

// An empty table gives an empty string, and a Null value looks the same as empty text. The query
// sets no row order.
QString StockTest::dump(const QString& table) {
    db::Query q(QString("select * from [%1]").arg(table));
    q.open();
    QStringList rows;
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList values;
        for (int c = 0; c < q.fieldCount(); ++c) values << q.value(r, c).toString();
        rows << values.join('|');
    }
    return rows.join('\n');
}

void StockTest::loginSuperuser() { LoginForm->FOperatorName = "超级用户"; }

}  // namespace testing_support
