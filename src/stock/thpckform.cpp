/*
 * Builds the goods issue window by hand on the common document form: two header rows, the
 * price-basis panels, the line grid, the footer and the buttons. The partner fields come as one
 * group from makePartnerFields and are copied into the members. The buttons hand over to the
 * inherited actions, and FormCreate runs once all controls exist.
 */
#include "stock/thpckform.h"

#include "stock/goodsdocuments.h"
#include "ui/dateedit.h"
#include "ui/datagrid.h"
#include "ui/togglepanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

ThpckForm* hpckForm = nullptr;

ThpckForm::ThpckForm(QWidget* parent) : GoodsDocumentForm(kIssueKind, parent) {
    setWindowTitle(QStringLiteral("货品出库管理"));
    setFixedBorder(800, 530);

    Edit2 = make<QLineEdit>("Edit2");
    const PartnerFields partner = makePartnerFields(true);  // the typed code is trimmed
    Edit3 = partner.code;
    Edit4 = partner.name;
    SpeedButton1 = partner.button;
    ListBox1 = partner.list;
    ComboBox1 = makeWarehouseBox("ComboBox1");
    // Each entry is caption, left edge, width and field. The last one ends at 665 + 125 = 790,
    // level with the right edge of the grid (10 + 780).
    placeHeaderRow(10, {{"出库日期", 10, 110, DateEdit1},
                        {"凭证号", 125, 130, Edit1},
                        {"原凭证号", 260, 110, Edit2},
                        {"客户编号", 375, 90, Edit3},
                        {"客户／部门", 470, 190, Edit4},
                        {"仓库", 665, 125, ComboBox1}});
    ComboBox2 = makeFixedListBox("ComboBox2", {QStringLiteral("送货"), QStringLiteral("汽运"), QStringLiteral("空运")});
    ComboBox3 = makeFixedListBox("ComboBox3",
                                 {QStringLiteral("正常出库"), QStringLiteral("赠品出库"), QStringLiteral("样品出库")});
    Edit5 = make<QLineEdit>("Edit5");
    Edit9 = make<QLineEdit>("Edit9");
    placeHeaderRow(60, {{"运输方式", 10, 110, ComboBox2},
                        {"出库方式", 125, 130, ComboBox3},
                        {"收货地址", 260, 205, Edit5},
                        {"经手人", 470, 110, Edit9}});
    Panel3 = make<ui::TogglePanel>("Panel3", QStringLiteral("进货价格"));
    // Fits between the second header row, whose last field ends at 580, and the grid: the panels
    // end at 80 + 28 = 108 and the grid begins at 116.
    Panel3->setGeometry(600, 80, 90, 28);
    Panel4 = make<ui::TogglePanel>("Panel4", QStringLiteral("销售价格"));
    Panel4->setGeometry(695, 80, 90, 28);
    setupPriceBasis(Panel3, Panel4);
    DBGrid1->setGeometry(10, 116, 780, 300);
    placePartnerList(partner);

    Edit6 = make<QLineEdit>("Edit6");
    Edit7 = make<QLineEdit>("Edit7");
    Edit8 = make<QLineEdit>("Edit8");
    placeFooter(426, {{"操作员", &Edit6}, {"数量合计", &Edit7}, {"金额合计", &Edit8}});
    // The button members are not created beforehand; placeButtons gets their addresses to fill in.
    placeButtons(470, {{"增加", &BitBtn1, [this] { AddLine(); }},
                       {"修改", &BitBtn2, [this] { ModifyLine(); }},
                       {"删除", &BitBtn3, [this] { DeleteLine(); }},
                       {"打印", &BitBtn4, [this] { PrintDocument(); }},
                       {"退出", &BitBtn6, [this] { SaveDocumentOnExit(); }}});
    // Must stay behind the creation of the controls, since the members are unset pointers until
    // then.
    FormCreate();
    // Comes after FormCreate, so these four start empty whatever it put there.
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit5}) e->clear();
}
