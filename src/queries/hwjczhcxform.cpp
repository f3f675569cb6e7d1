/*
 * Supplies the shared combined-query window with seven tabs of warehouse documents, from goods
 * receipt to stocktaking. Each tab has its own query over a date range, built from one common
 * select so that the columns agree except for the parties involved. The base class works with the
 * tabs through listOfTab(), and printing sends the current tab's list with its own titles to one
 * shared report. Tabs count from 1, and the captions, the lists and the print titles must keep the
 * same order.
 */
#include "queries/hwjczhcxform.h"

#include "queries/thwjcreportform.h"

ThwjczhcxForm* hwjczhcxForm = nullptr;

namespace {

// Both ends of the date range are included. The party columns are pasted directly before [原凭证号],
// so the text must end with a comma: "[调出仓库],[调入仓库]," yields "[金额],[调出仓库],[调入仓库],[原凭证号]".
QString listSql(const char* date, const char* partyColumns, const char* table) {
    return QStringLiteral("select [%1],[凭证号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[单价],[金额],"
                          "%2[原凭证号],[备注],[操作员] from [%3] where [%1]>=:sBeginTime and [%1]<=:sEndTime")
        .arg(QString::fromUtf8(date), QString::fromUtf8(partyColumns), QString::fromUtf8(table));
}

// What each tab prints in the shared layout's variable places.
const SharedReportTarget kPrints[] = {
    {QStringLiteral("入库查询单"), QStringLiteral("入库日期"), QStringLiteral("客户名称"), QStringLiteral("仓库名称")},
    {QStringLiteral("出库查询单"), QStringLiteral("出库日期"), QStringLiteral("客户名称"), QStringLiteral("仓库名称")},
    {QStringLiteral("退库查询单"), QStringLiteral("退库日期"), QStringLiteral("客户名称"), QStringLiteral("仓库名称")},
    {QStringLiteral("货品借出查询单"), QStringLiteral("借货日期"), QStringLiteral("借货人"), QStringLiteral("仓库名称")},
    {QStringLiteral("货品归还查询单"), QStringLiteral("还货日期"), QStringLiteral("还货人"), QStringLiteral("仓库名称")},
    {QStringLiteral("调库查询单"), QStringLiteral("调库日期"), QStringLiteral("调出仓库"), QStringLiteral("调入仓库")},
    {QStringLiteral("盘点查询单"), QStringLiteral("盘点日期"), QString(), QStringLiteral("仓库名称")},
};

}  // namespace

ThwjczhcxForm::ThwjczhcxForm(QWidget* parent)
    : CombinedQueryForm(QStringLiteral("货物进出类数据综合查询"), 4,
                        {QStringLiteral("入库查询"), QStringLiteral("出库查询"), QStringLiteral("退库查询"),
                         QStringLiteral("借货查询"), QStringLiteral("还货查询"), QStringLiteral("调库查询"),
                         QStringLiteral("盘点查询")},
                        parent),
      ADOQ_hprkcx(db::mainADOC(), listSql("入库日期", "[客户名称],[仓库] as [仓库名称],", "货品入库单")),
      ADOQ_hpckcx(db::mainADOC(), listSql("出库日期", "[出库方式],[客户名称],[仓库] as [仓库名称],", "货品出库单")),
      ADOQ_hptkcx(db::mainADOC(), listSql("退库日期", "[客户名称],[仓库] as [仓库名称],", "货品退库单")),
      ADOQ_hpjccx(db::mainADOC(), listSql("借货日期", "[借货人],[仓库] as [仓库名称],", "货品借出单")),
      ADOQ_hpghcx(db::mainADOC(), listSql("还货日期", "[还货人],[仓库] as [仓库名称],", "货品归还单")),
      ADOQ_hpdkcx(db::mainADOC(), listSql("调库日期", "[调出仓库],[调入仓库],", "货品调库单")),
      ADOQ_ckpdcx(db::mainADOC(), listSql("盘点日期", "[仓库] as [仓库名称],", "仓库盘点单")) {
    // Panel names run one ahead of the tab numbers: tab 1 is Panel2, tab 7 is Panel8.
    Panel2 = tabPanel(1);
    Panel3 = tabPanel(2);
    Panel4 = tabPanel(3);
    Panel5 = tabPanel(4);
    Panel6 = tabPanel(5);
    Panel7 = tabPanel(6);
    Panel8 = tabPanel(7);
    // A fixed single border, at the size the shared query window is built to.
    setFixedBorder(width(), height());
    // Has to happen here: while the base constructor runs, the seven queries are not yet built and
    // a virtual call would not reach this class's listOfTab().
    bindFirstList();
}

// Tab 1 gives the first list and tab 7 the last; any other number gives null. The cast is needed
// because the method is const but hands out queries the caller may open and change. The queries
// stay owned by the form.
db::Query* ThwjczhcxForm::listOfTab(int tab) const {
    auto* self = const_cast<ThwjczhcxForm*>(this);
    db::Query* lists[] = {&self->ADOQ_hprkcx, &self->ADOQ_hpckcx, &self->ADOQ_hptkcx, &self->ADOQ_hpjccx,
                          &self->ADOQ_hpghcx, &self->ADOQ_hpdkcx, &self->ADOQ_ckpdcx};
    return tab >= 1 && tab <= 7 ? lists[tab - 1] : nullptr;
}

// The range test guards the index into kPrints: tab 6 takes entry 5, the transfer titles. Without
// a report window or a valid tab the button does nothing.
void ThwjczhcxForm::BitBtn2Click() {
    if (!hwjcreportForm || FCurrentTab < 1 || FCurrentTab > 7) return;
    RetargetSharedReport(*hwjcreportForm, kPrints[FCurrentTab - 1], listOfTab(FCurrentTab));
}
