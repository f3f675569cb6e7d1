/*
 * Lays out the sales order window on SalesDocumentForm, which brings the date, number and customer
 * fields and the grid. The constructor adds the salesperson, delivery date and totals, then
 * finishes the layout.
 */
#include "trade/txsddform.h"

#include "trade/salesdocuments.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"

#include <QComboBox>
#include <QLineEdit>

TxsddForm* xsddForm = nullptr;

TxsddForm::TxsddForm(QWidget* parent) : SalesDocumentForm(kSalesOrderKind, QStringLiteral("销售订单管理"), parent) {
    setFixedBorder(800, 480);
    ComboBox1 = makeSalespersonBox("ComboBox1");
    DateEdit2 = make<ui::DateEdit>("DateEdit2");
    // Each entry gives caption, x, width and field. The last column ends at 690 + 100 = 790, level
    // with the grid's right edge at 10 + 780.
    placeHeaderRow(10, {{"订货日期", 10, 100, DateEdit1},
                        {"凭证号", 115, 120, Edit1},
                        {"原凭证号", 240, 100, Edit2},
                        {"客户编号", 345, 80, Edit3},
                        {"客户／部门", 430, 150, Edit4},
                        {"业务员", 585, 100, ComboBox1},
                        {"交货日期", 690, 100, DateEdit2}});
    DBGrid1->setGeometry(10, 66, 780, 300);
    Edit6 = make<QLineEdit>("Edit6");
    Edit7 = make<QLineEdit>("Edit7");
    Edit8 = make<QLineEdit>("Edit8");
    placeFooter(376, {{"操作员", &Edit6}, {"数量合计", &Edit7}, {"金额合计", &Edit8}});
    finishLayout(420);
    ComboBox1->setEditText(QString());
}
