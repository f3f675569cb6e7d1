/*
 * Builds the purchase order window on top of GoodsDocumentForm, which brings DateEdit1, Edit1, the
 * grid and the handling of lines, saving and printing. The constructor creates the extra fields,
 * places them and ties the buttons to inherited actions. FormCreate comes last because the
 * controls have to exist by then.
 */
#include "trade/tcgdhform.h"

#include "stock/partnerpicker.h"
#include "trade/purchasedocuments.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"

#include <QLineEdit>
#include <QPushButton>

TcgdhForm* cgdhForm = nullptr;

TcgdhForm::TcgdhForm(QWidget* parent) : GoodsDocumentForm(kPurchaseOrderKind, parent) {
    setWindowTitle(QStringLiteral("采购订货"));
    setFixedBorder(800, 480);

    Edit2 = make<QLineEdit>("Edit2");
    const PartnerFields partner = makePartnerFields(true);
    // The partner controls are made as a group; the members are further pointers to the same
    // objects.
    Edit3 = partner.code;
    Edit4 = partner.name;
    SpeedButton1 = partner.button;
    ListBox1 = partner.list;
    Picker = partner.picker;
    Picker->setEmptyMessage(kNoSupplierMessage);
    Edit5 = make<QLineEdit>("Edit5");
    Picker->keepListOn(Edit5);  // entering the purchaser leaves the partner list open
    DateEdit2 = make<ui::DateEdit>("DateEdit2");
    // Each entry gives caption, left edge, width and control. The fields are 5 apart, and the last
    // ends at 690 + 100 = 790, level with the grid's right edge.
    placeHeaderRow(10, {{"订货日期", 10, 100, DateEdit1},
                        {"凭证号", 115, 120, Edit1},
                        {"原凭证号", 240, 100, Edit2},
                        {"客户编号", 345, 80, Edit3},
                        {"客户／部门", 430, 150, Edit4},
                        {"采购员", 585, 100, Edit5},
                        {"交货日期", 690, 100, DateEdit2}});
    DBGrid1->setGeometry(10, 66, 780, 300);
    placePartnerList(partner);

    Edit6 = make<QLineEdit>("Edit6");
    Edit7 = make<QLineEdit>("Edit7");
    Edit8 = make<QLineEdit>("Edit8");
    placeFooter(376, {{"操作员", &Edit6}, {"数量合计", &Edit7}, {"金额合计", &Edit8}});
    placeButtons(420, {{"增加", &BitBtn1, [this] { AddLine(); }},
                       {"修改", &BitBtn2, [this] { ModifyLine(); }},
                       {"删除", &BitBtn3, [this] { DeleteLine(); }},
                       {"打印", &BitBtn4, [this] { BitBtn4Click(); }},
                       {"退出", &BitBtn6, [this] { SaveDocumentOnExit(); }}});
    // The opener fills the fields; the totals start at "0.00".
    FormCreate();
}
