#include "stock/thpjcform.h"

#include "stock/goodsdocuments.h"
#include "stock/thpjcghform.h"

#include <QPushButton>

ThpjcForm* hpjcForm = nullptr;

ThpjcForm::ThpjcForm(QWidget* parent)
    : BorrowerDocumentForm(kLendingKind, QStringLiteral("货品借出管理"), "借货日期", "借货人", parent) {
    BitBtn2 = make<QPushButton>("BitBtn2", QStringLiteral("还货管理"));
    BitBtn2->setGeometry(715, 30, 75, 28);
    BitBtn2->setAutoDefault(false);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    placeButtons(kButtonsTop, {{"增加", &BitBtn3, [this] { AddLine(); }},
                               {"修改", &BitBtn4, [this] { ModifyLine(); }},
                               {"删除", &BitBtn5, [this] { DeleteLine(); }},
                               {"打印", &BitBtn6, [this] { PrintDocument(); }},
                               {"退出", &BitBtn8, [this] { SaveDocumentOnExit(); }}});
}

void ThpjcForm::BitBtn2Click() {
    // The return keeps its lines in a scratch table of its own, so starting it empties
    // only that table and the lending's unsaved lines are neither lost nor saved with it.
    hpjcghForm->PrepareNewDocument();
    hpjcghForm->ShowModal();
}
