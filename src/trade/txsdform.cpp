/*
 * Lays out the sales invoice window on SalesDocumentForm, which brings the date, number and
 * customer fields and the grid. The constructor adds the salesperson, a second header row for
 * warehouse, transport, issue type, address and payment, and the totals.
 */
#include "trade/txsdform.h"

#include "trade/salesdocuments.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"

#include <QComboBox>
#include <QLineEdit>

TxsdForm* xsdForm = nullptr;

TxsdForm::TxsdForm(QWidget* parent) : SalesDocumentForm(kSalesInvoiceKind, QStringLiteral("销售开单管理"), parent) {
    setFixedBorder(800, 530);
    ComboBox5 = makeSalespersonBox("ComboBox5");
    placeHeaderRow(10, {{"销售日期", 10, 110, DateEdit1},
                        {"凭证号", 125, 130, Edit1},
                        {"原凭证号", 260, 110, Edit2},
                        {"客户编号", 375, 90, Edit3},
                        {"客户／部门", 470, 190, Edit4},
                        {"业务员", 665, 125, ComboBox5}});
    ComboBox1 = makeWarehouseBox("ComboBox1");
    ComboBox2 = makeFixedListBox("ComboBox2", {QStringLiteral("送货"), QStringLiteral("汽运"), QStringLiteral("空运")});
    ComboBox3 = makeFixedListBox("ComboBox3",
                                 {QStringLiteral("正常出库"), QStringLiteral("赠品出库"), QStringLiteral("样品出库")});
    Edit6 = make<QLineEdit>("Edit6");
    ComboBox4 = makeFixedListBox("ComboBox4", {QStringLiteral("现金"), QStringLiteral("支票"), QStringLiteral("电汇")});
    // The second row repeats the first row's column edges. The address spans two of them: 375 +
    // 285 = 660, where the customer name above ends (470 + 190). A width changed in one row has to
    // change in the other.
    placeHeaderRow(60, {{"仓  库", 10, 110, ComboBox1},
                        {"运输方式", 125, 130, ComboBox2},
                        {"出库方式", 260, 110, ComboBox3},
                        {"收货地址", 375, 285, Edit6},
                        {"付款方式", 665, 125, ComboBox4}});
    DBGrid1->setGeometry(10, 116, 780, 300);
    Edit7 = make<QLineEdit>("Edit7");
    Edit8 = make<QLineEdit>("Edit8");
    Edit9 = make<QLineEdit>("Edit9");
    placeFooter(426, {{"操作员", &Edit7}, {"数量合计", &Edit8}, {"金额合计", &Edit9}});
    finishLayout(470);
    // The address and the salesperson start empty.
    Edit6->clear();
    ComboBox5->setEditText(QString());
}
