/*
 * Adds two receive modes and a purchase-order chooser to the shared partner document form. The
 * toggle group works on FReceiveMode, and recordsStock() reads that field, so mode 1 alone reports
 * a stock posting. The chooser gets its supplier, first line number and caller kind before it is
 * shown, because its confirm step depends on them.
 */
#include "trade/tcgshform.h"

#include "stock/partnerpicker.h"
#include "trade/purchasedocuments.h"
#include "trade/tdjxzform.h"
#include "ui/colors.h"
#include "ui/datagrid.h"
#include "ui/messagebox.h"
#include "ui/togglepanel.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TcgshForm* cgshForm = nullptr;

TcgshForm::TcgshForm(QWidget* parent)
    : PartnerDocumentForm(kPurchaseReceiptKind, QStringLiteral("采购收货"), "收货日期", true, parent, "采购员", 36) {
    Picker->setEmptyMessage(kNoSupplierMessage);

    // The receive modes and the chooser sit between the header and the lines.
    Panel3 = make<ui::TogglePanel>("Panel3", QStringLiteral("收货同时入库"));
    Panel3->setGeometry(10, 70, 120, 26);
    Panel4 = make<ui::TogglePanel>("Panel4", QStringLiteral("只收货不入库"));
    Panel4->setGeometry(136, 70, 120, 26);
    receiveMode_ = new ui::ToggleGroup(&FReceiveMode, this);
    receiveMode_->setStyle(ui::ToggleGroup::Style::OuterOnly);
    receiveMode_->setFaceColor(ui::colors::btnFace());
    receiveMode_->add(Panel3, 1);
    receiveMode_->add(Panel4, 2);
    FReceiveMode = 0;
    connect(Panel3, &ui::TogglePanel::clicked, this, [this] { Panel3Click(); });
    connect(Panel4, &ui::TogglePanel::clicked, this, [this] { Panel4Click(); });
    BitBtn5 = make<QPushButton>("BitBtn5", QStringLiteral("采购订货单选择"));
    BitBtn5->setGeometry(650, 68, 140, 30);
    BitBtn5->setAutoDefault(false);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });

    // The controls made above are newer siblings and would otherwise cover the drop-down list.
    ListBox1->raise();
}

// A document starts as receive only; stock is recorded after a switch to mode 1.
void TcgshForm::prepareDocument() { receiveMode_->setMode(2); }

void TcgshForm::Panel3Click() {
    Picker->HideList();
    receiveMode_->click(1);
}

void TcgshForm::Panel4Click() {
    Picker->HideList();
    receiveMode_->click(2);
}

void TcgshForm::BitBtn5Click() {
    Picker->HideList();
    const QString partner = Edit4->text().trimmed();
    if (partner.isEmpty()) {
        ui::ShowNotice(QStringLiteral("请先选择好客户/部门！"));
        Edit4->setFocus();
        return;
    }
    djxzForm->OpenOrdersOf(partner);
    // With three lines present the copies start at 4; with the query closed they start at 1.
    djxzForm->FNextLineNo = linesQuery().isOpen() ? linesQuery().recordCount() + 1 : 1;
    djxzForm->setWindowTitle(QStringLiteral("采购订货单选择"));
    // With 0 here the chooser would close without copying.
    djxzForm->FCallerKind = 1;
    djxzForm->ShowModal();
}
