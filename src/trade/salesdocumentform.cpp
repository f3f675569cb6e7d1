/*
 * Common part of the sales document windows on top of GoodsDocumentForm. The constructor creates
 * the voucher and partner fields, and finishLayout places the partner list and buttons and then
 * runs FormCreate.
 */
#include "trade/salesdocumentform.h"

#include "data/query.h"
#include "masterfiles/dropdowncombo.h"

#include <QLineEdit>
#include <QPushButton>

SalesDocumentForm::SalesDocumentForm(const GoodsDocumentKind& kind, const QString& caption, QWidget* parent)
    : GoodsDocumentForm(kind, parent) {
    setWindowTitle(caption);
    Edit2 = make<QLineEdit>("Edit2");
    partner_ = makePartnerFields(true);
    // These members point to the widgets of partner_, not to copies.
    Edit3 = partner_.code;
    Edit4 = partner_.name;
    SpeedButton1 = partner_.button;
    ListBox1 = partner_.list;
}

// Without an order by, the names come in whatever order the database returns.
void SalesDocumentForm::FillSalespersonList(QComboBox* box) {
    db::Query staff(QStringLiteral("select [职员姓名] from [工作人员]"));
    staff.open();
    QStringList names;
    for (staff.first(); !staff.eof(); staff.next()) names << staff.field(0).asString();
    SetComboItems(box, names);
}

QComboBox* SalesDocumentForm::makeSalespersonBox(const char* name) {
    auto* box = new DropDownComboBox(this, true);
    box->setObjectName(QString::fromUtf8(name));
    // Refilled on each drop-down, so staff changes show without reopening the window.
    connect(box, &DropDownComboBox::dropDown, this, [box] { FillSalespersonList(box); });
    return box;
}

void SalesDocumentForm::finishLayout(int buttonsTop) {
    placePartnerList(partner_);
    placeButtons(buttonsTop, {{"增加", &BitBtn1, [this] { AddLine(); }},
                              {"修改", &BitBtn2, [this] { ModifyLine(); }},
                              {"删除", &BitBtn3, [this] { DeleteLine(); }},
                              {"打印", &BitBtn4, [this] { PrintDocument(); }},
                              {"退出", &BitBtn6, [this] { SaveDocumentOnExit(); }}});
    FormCreate();
    // Cleared after FormCreate, so these three start empty whatever it did.
    for (QLineEdit* e : {Edit2, Edit3, Edit4}) e->clear();
}
