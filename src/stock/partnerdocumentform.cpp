/*
 * Builds the window for goods coming in from a partner, leaving entry, saving and printing to the
 * base form. The constructor creates the controls, places them from top to bottom, connects the
 * buttons to the base form's actions and then initialises the document. Object names such as Edit2
 * matter, because the kind's table refers to controls by them.
 */
#include "stock/partnerdocumentform.h"

#include "ui/datagrid.h"
#include "ui/dateedit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

PartnerDocumentForm::PartnerDocumentForm(const GoodsDocumentKind& kind, const QString& caption, const char* dateTitle,
                                         bool trimCode, QWidget* parent, const char* handlerTitle, int extraRow)
    : GoodsDocumentForm(kind, parent) {
    setWindowTitle(caption);
    setFixedBorder(800, 480 + extraRow);

    Edit2 = make<QLineEdit>("Edit2");
    const PartnerFields partner = makePartnerFields(trimCode);
    Edit3 = partner.code;
    Edit4 = partner.name;
    SpeedButton1 = partner.button;
    ListBox1 = partner.list;
    Picker = partner.picker;
    ComboBox1 = makeWarehouseBox("ComboBox1");
    Edit8 = make<QLineEdit>("Edit8");
    placeHeaderRow(10, {{dateTitle, 10, 100, DateEdit1},
                        {"凭证号", 115, 120, Edit1},
                        {"原凭证号", 240, 100, Edit2},
                        {"客户编号", 345, 80, Edit3},
                        {"客户／部门", 430, 150, Edit4},
                        {"仓库", 585, 100, ComboBox1},
                        {handlerTitle, 690, 100, Edit8}});
    // extraRow moves the grid, footer and buttons down by the amount the window grows. With 40,
    // the grid starts at 106 and the window is 520 high.
    DBGrid1->setGeometry(10, 66 + extraRow, 780, 300);
    placePartnerList(partner);

    Edit5 = make<QLineEdit>("Edit5");
    Edit6 = make<QLineEdit>("Edit6");
    Edit7 = make<QLineEdit>("Edit7");
    placeFooter(376 + extraRow, {{"操作员", &Edit5}, {"数量合计", &Edit6}, {"金额合计", &Edit7}});
    placeButtons(420 + extraRow, {{"增加", &BitBtn1, [this] { AddLine(); }},
                       {"修改", &BitBtn2, [this] { ModifyLine(); }},
                       {"删除", &BitBtn3, [this] { DeleteLine(); }},
                       {"打印", &BitBtn4, [this] { BitBtn4Click(); }},
                       {"退出", &BitBtn6, [this] { SaveDocumentOnExit(); }}});
    // Runs after every control has been made and placed, so the initialisation can find them all.
    FormCreate();
    // Clearing comes last, so these three start empty whatever the initialisation left in them.
    for (QLineEdit* e : {Edit2, Edit3, Edit4}) e->clear();
}
