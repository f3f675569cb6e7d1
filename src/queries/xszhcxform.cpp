/*
 * Shows sales orders, invoices and collections, one list per tab, on top of the shared
 * CombinedQueryForm. It owns the three queries and answers listOfTab, through which the base class
 * finds, filters, closes and totals them. The condition dialog opens the lists and supplies the
 * date range.
 */
#include "queries/xszhcxform.h"

#include "queries/tskcxreportform.h"
#include "queries/txsddzhcxreportform.h"
#include "queries/txskdcxreportform.h"

TxszhcxForm* xszhcxForm = nullptr;

TxszhcxForm::TxszhcxForm(QWidget* parent)
    : CombinedQueryForm(QStringLiteral("销售类数据综合查询"), 1,
                        {QStringLiteral("销售订货查询"), QStringLiteral("销售开单查询"), QStringLiteral("销售收款查询")},
                        parent),
      ADOQ_xsddcx(db::mainADOC(),
                  "select [订货日期],[凭证号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[单价],[金额],"
                  "[客户名称],[业务员],[交货日期],[原凭证号],[备注],[操作员] from [销售订单] "
                  "where [订货日期]>=:sBeginTime and [订货日期]<=:sEndTime"),
      ADOQ_xskdcx(db::mainADOC(),
                  "select [销售日期],[凭证号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[单价],[金额],"
                  "[客户名称],[业务员],[仓库] as [仓库名称],[运输方式],[出库方式],[收货地址],[付款方式],[原凭证号],"
                  "[备注],[操作员] from [销售开单] where [销售日期]>=:sBeginTime and [销售日期]<=:sEndTime"),
      ADOQ_xsskcx(db::mainADOC(),
                  "select [收款日期],[凭证号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[总金额],[已收金额],"
                  "[未收金额],[销售单号],[客户名称],[业务员],[收款方式],[原凭证号],[备注],[操作员] from [销售收款单] "
                  "where [收款日期]>=:sBeginTime and [收款日期]<=:sEndTime") {
    Panel1 = tabPanel(1);
    Panel2 = tabPanel(2);
    Panel3 = tabPanel(3);
    // Has to run here and not in the base constructor: the queries are built after the base class,
    // and a virtual call from there would not reach this listOfTab.
    bindFirstList();
}

// Tabs outside 1 to 3 yield null. The cast lets a const lookup hand out lists that callers open,
// filter and close.
db::Query* TxszhcxForm::listOfTab(int tab) const {
    auto* self = const_cast<TxszhcxForm*>(this);
    switch (tab) {
        case 1: return &self->ADOQ_xsddcx;
        case 2: return &self->ADOQ_xskdcx;
        case 3: return &self->ADOQ_xsskcx;
        default: return nullptr;
    }
}

void TxszhcxForm::BitBtn2Click() {
    // Each tab prints on its own layout, bound to its list as that list stands.
    struct Print {
        report::ReportForm* form;
        const char* titleWord;
    };
    // Built at each click, so it reads the report form pointers as they are then, null included.
    const Print prints[] = {{xsddzhcxreportForm, "订货查询单"}, {xskdcxreportForm, "销售查询单"}, {skcxreportForm, "收款查询单"}};
    if (FCurrentTab < 1 || FCurrentTab > 3) return;
    const Print& p = prints[FCurrentTab - 1];
    if (!p.form) return;
    report::PrintWithTitle(*p.form, QString::fromUtf8(p.titleWord), {}, listOfTab(FCurrentTab));
}
