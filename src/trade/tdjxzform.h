#pragma once
#include "data/query.h"
#include "ui/form.h"

class QPushButton;
namespace ui {
class DataGrid;
}

// The purchase-order chooser of the purchase receipt: lists the supplier's purchase
// orders; choosing one appends copies of all its lines to the receipt's lines. The order
// itself stays as it is.
class TdjxzForm : public ui::Form {
    Q_OBJECT
public:
    explicit TdjxzForm(QWidget* parent = nullptr);

    int FCallerKind = 0;   // 1: the purchase receipt; 0: 确定 copies nothing
    int FNextLineNo = 0;   // [序号] of the next appended line

    ui::DataGrid* DBGrid1;
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    // One row per purchase order of the supplier, by voucher number.
    db::Query ADOQ_dhd{QStringLiteral("select distinct [凭证号],[原凭证号],[订货日期] from [采购订货单] "
                                      "where [客户名称]=:dwmc order by [凭证号]")};
    // The lines of one order, in the order's own line order.
    db::Query ADOQ_listdhd{QStringLiteral("select [商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[单价],[金额],"
                                          "[备注] from [采购订货单] where [凭证号]=:pzh order by [序号]")};

    // Lists the orders stored under exactly this supplier name.
    void OpenOrdersOf(const QString& supplier);

    void BitBtn1Click();  // also a double click on an order
    void BitBtn2Click();
};

extern TdjxzForm* djxzForm;
