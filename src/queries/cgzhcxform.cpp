/*
 * Shows four lists of purchase data in one window, one per tab: 1 orders, 2 purchase receipts, 3
 * goods receipts, 4 payments. The current tab decides which query is listed, which condition
 * dialog opens and which report is printed. Tabs 1 to 3 use the conditions of the base class,
 * while payments go through a separate dialog that fills the list and the totals of this window.
 */
#include "queries/cgzhcxform.h"

#include "queries/fkdjsinglecxform.h"
#include "queries/tcgdhzhcxreportform.h"
#include "queries/tfkdjreportform.h"
#include "queries/thwjcreportform.h"
#include "ui/datagrid.h"
#include "ui/togglepanel.h"

TcgzhcxForm* cgzhcxForm = nullptr;

// The four statements use the same two parameter names and include both end days. On tabs 2 and 3
// the field [仓库] is read as [仓库名称], the name that BitBtn2Click hands to the report.
TcgzhcxForm::TcgzhcxForm(QWidget* parent)
    : CombinedQueryForm(QStringLiteral("采购数据综合查询"), 11,
                        {QStringLiteral("订货查询"), QStringLiteral("收货查询"), QStringLiteral("入库查询"),
                         QStringLiteral("付款查询")},
                        parent),
      ADOQ_cgdhcx(db::mainADOC(),
                  "select [订货日期],[凭证号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[单价],[金额],"
                  "[客户名称],[采购员],[交货日期],[原凭证号],[备注],[操作员] from [采购订货单] "
                  "where [订货日期]>=:sBeginTime and [订货日期]<=:sEndTime"),
      ADOQ_cgshcx(db::mainADOC(),
                  "select [收货日期],[凭证号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[单价],[金额],"
                  "[客户名称],[仓库] as [仓库名称],[原凭证号],[备注],[采购员],[操作员] from [采购收货单] "
                  "where [收货日期]>=:sBeginTime and [收货日期]<=:sEndTime"),
      ADOQ_hprkcx(db::mainADOC(),
                  "select [入库日期],[凭证号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[单价],[金额],"
                  "[客户名称],[仓库] as [仓库名称],[原凭证号],[备注],[经手人],[操作员] from [货品入库单] "
                  "where [入库日期]>=:sBeginTime and [入库日期]<=:sEndTime"),
      ADOQ_cgfkcx(db::mainADOC(),
                  "select * from [采购付款单] where [付款日期]>=:sBeginTime and [付款日期]<=:sEndTime") {
    Panel2 = tabPanel(1);
    Panel3 = tabPanel(2);
    Panel4 = tabPanel(3);
    Panel5 = tabPanel(4);
    FCurrentTab = 0;  // no tab chosen until the first opening
    // The grid starts on the goods receipts although no tab is chosen yet.
    DBGrid1->setQuery(&ADOQ_hprkcx);
    // A fixed single border, at the size the shared query window is built to.
    setFixedBorder(width(), height());
}

db::Query* TcgzhcxForm::listOfTab(int tab) const {
    // The method is const in its signature but hands out queries the caller may open and filter,
    // hence the cast.
    auto* self = const_cast<TcgzhcxForm*>(this);
    db::Query* lists[] = {&self->ADOQ_cgdhcx, &self->ADOQ_cgshcx, &self->ADOQ_hprkcx, &self->ADOQ_cgfkcx};
    // Tabs count from 1 and the array from 0: tab 3 gives lists[2], the goods receipts, while tab
    // 0 gives null.
    return tab >= 1 && tab <= 4 ? lists[tab - 1] : nullptr;
}

CombinedQueryForm::TotalFields TcgzhcxForm::totalFieldsOfTab(int tab) const {
    // A payment has no quantity: its total stays 0.
    if (tab == 4) return {QString(), QStringLiteral("付款金额")};
    return CombinedQueryForm::totalFieldsOfTab(tab);
}

void TcgzhcxForm::BitBtn1Click() {
    if (FCurrentTab < 1) return;
    if (FCurrentTab <= 3) {
        CombinedQueryForm::BitBtn1Click();
        return;
    }
    if (!fkdjsinglecxForm) return;
    // The target must be set before the dialog is shown, because without a list its OK button only
    // closes it. Edit1 takes the quantity total and Edit2 the amount total.
    fkdjsinglecxForm->setTarget({&ADOQ_cgfkcx, DBGrid1, Edit1, Edit2});
    fkdjsinglecxForm->PreparePaymentConditionForm();
    fkdjsinglecxForm->ShowModal();
    // Runs however the dialog was left, as its result is not looked at.
    ShowTotals();
}

void TcgzhcxForm::BitBtn2Click() {
    switch (FCurrentTab) {
        case 1:
            if (cgdhzhcxreportForm) report::PrintWithTitle(*cgdhzhcxreportForm, QStringLiteral("订货查询单"), {}, &ADOQ_cgdhcx);
            break;
        case 2:
            // Tabs 2 and 3 share one report window, so title, date field, name fields and list are
            // passed anew for each print. While the report window does not exist, the button does
            // nothing.
            if (hwjcreportForm)
                RetargetSharedReport(*hwjcreportForm, {QStringLiteral("收货查询单"), QStringLiteral("收货日期"),
                                                       QStringLiteral("客户名称"), QStringLiteral("仓库名称")},
                                     &ADOQ_cgshcx);
            break;
        case 3:
            if (hwjcreportForm)
                RetargetSharedReport(*hwjcreportForm, {QStringLiteral("入库查询单"), QStringLiteral("入库日期"),
                                                       QStringLiteral("客户名称"), QStringLiteral("仓库名称")},
                                     &ADOQ_hprkcx);
            break;
        case 4:
            if (fkdjreportForm) report::PrintWithTitle(*fkdjreportForm, QStringLiteral("付款登记单"), {}, &ADOQ_cgfkcx);
            break;
        default: break;  // no tab chosen
    }
}
