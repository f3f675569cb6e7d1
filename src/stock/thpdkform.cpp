/*
 * Sets up the transfer window on the shared price-basis layout, adding a target warehouse and a
 * handler's name. Each warehouse box checks its new choice against the other.
 */
#include "stock/thpdkform.h"

#include "stock/goodsdocuments.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/messagebox.h"

#include <QComboBox>
#include <QLineEdit>

ThpdkForm* hpdkForm = nullptr;

ThpdkForm::ThpdkForm(QWidget* parent) : PriceBasisDocumentForm(kTransferKind, QStringLiteral("货品调库管理"), parent) {
    ComboBox2 = makeWarehouseBox("ComboBox2");
    Edit6 = make<QLineEdit>("Edit6");
    placeHeaderRow(10, {{"调库日期", 10, 100, DateEdit1},
                        {"凭证号", 115, 125, Edit1},
                        {"原凭证号", 245, 90, Edit2},
                        {"调出仓库", 340, 85, ComboBox1},
                        {"调入仓库", 430, 85, ComboBox2},
                        {"经手人", 520, 85, Edit6}});
    // activated is sent for a choice by the operator, not for a change made by code, so emptying
    // one box does not start the other's check.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    Edit6->clear();
}

// With the target at A, picking A as the source empties the source and leaves the target at A.
void ThpdkForm::ComboBox1Change() {
    if (ComboBox1->currentText() != ComboBox2->currentText()) return;
    ui::ShowError(QStringLiteral("货品调出、调入不可为同一仓库！"));
    ComboBox1->clear();
}

void ThpdkForm::ComboBox2Change() {
    if (ComboBox2->currentText() != ComboBox1->currentText()) return;
    ui::ShowError(QStringLiteral("货品调入、调出不可为同一仓库！"));
    ComboBox2->clear();
}
