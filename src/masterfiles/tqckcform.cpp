/*
 * Lists the opening stock with its total and lets rows be added, changed, deleted and printed.
 * Adding and changing go through one shared dialog, which each handler sets up completely before
 * showing it. Deleting is done here, because the row and its effect on the stock ledger have to go
 * together. OpenOpeningStock opens the list and computes the total in Edit1; a delete then adjusts
 * that figure by the removed quantity.
 */
#include "masterfiles/tqckcform.h"

#include "common/format.h"
#include "data/error.h"
#include "masterfiles/dropdowncombo.h"
#include "masterfiles/goodsledger.h"
#include "masterfiles/tqckcreportform.h"
#include "masterfiles/tqckcsingleform.h"
#include "report/reportform.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"
#include "ui/sumcolumns.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

TqckcForm* qckcForm = nullptr;

TqckcForm::TqckcForm(QWidget* parent) : CrudListDialog(QStringLiteral("期初库存设置"), QSize(760, 480), parent) {
    setList(&ADODS_qckc, {{QStringLiteral("编号")}, {80, 80, 100, 100, 60, 60, 80, 80}});
    auto* totalRow = new QHBoxLayout();
    totalRow->addWidget(new QLabel(QStringLiteral("期初库存合计"), this));
    Edit1 = new QLineEdit(QStringLiteral("0.00"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setMaximumWidth(140);
    totalRow->addWidget(Edit1);
    totalRow->addStretch(1);
    // Index 1 puts the total below the first item of the base dialog's layout. The cast needs that
    // layout to be a box layout.
    static_cast<QBoxLayout*>(layout())->insertLayout(1, totalRow);
    BitBtn1 = addButton(QStringLiteral("增加"), [this] { BitBtn1Click(); });
    BitBtn2 = addButton(QStringLiteral("修改"), [this] { BitBtn2Click(); });
    BitBtn3 = addButton(QStringLiteral("删除"), [this] { BitBtn3Click(); });
    BitBtn4 = addButton(QStringLiteral("打印"), [this] { BitBtn4Click(); });
    BitBtn6 = addButton(QStringLiteral("退出"), [this] { BitBtn6Click(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { BitBtn2Click(); });
}

void TqckcForm::OpenOpeningStock() {
    if (!ADODS_qckc.isOpen()) ADODS_qckc.open();
    // Fills Edit1 from the data set, so it has to come after the opening.
    ui::SumColumns(ADODS_qckc, {{QStringLiteral("期初库存"), Edit1}});
    ADODS_qckc.setSort(QStringLiteral("[商品编号]"));
    ADODS_qckc.first();
    LayoutList();
}

void TqckcForm::BitBtn1Click() {
    TqckcsingleForm* dialog = qckcsingleForm;
    dialog->ClearFields();
    // BitBtn2Click turns these fields off in the same dialog, so they must be turned on again for
    // a new row.
    dialog->SetIdentityEnabled(true);
    dialog->FAddMode = 1;
    dialog->setWindowTitle(QStringLiteral("期初库存录入"));
    dialog->ShowModal();
}

void TqckcForm::BitBtn2Click() {
    // A double-click also ends up here, so an empty list has to be caught before a field is read.
    if (!ADODS_qckc.isOpen() || ADODS_qckc.isEmpty()) return;
    TqckcsingleForm* dialog = qckcsingleForm;
    auto text = [this](const char* field) { return ADODS_qckc.fieldByName(QString::fromUtf8(field)).asString(); };
    dialog->Edit1->setText(text("商品编号"));
    ui::setComboText(dialog->ComboBox1, text("商品类型"));
    ui::setComboText(dialog->ComboBox2, text("商品名称"));
    ui::setComboText(dialog->ComboBox3, text("商品型号"));
    dialog->Edit2->setText(text("单位"));
    dialog->Edit3->setText(text("仓库编号"));
    ui::setComboText(dialog->ComboBox4, text("存放仓库"));
    const double quantity = ADODS_qckc.fieldByName(QStringLiteral("期初库存")).asFloat();
    // The stored value exactly: a quantity stored with more decimals is not shown rounded,
    // so confirming the dialog unchanged does not move the stock.
    dialog->Edit4->setText(quantity == 0 ? QString() : FormatFloatExact(QStringLiteral("0.00"), quantity));
    dialog->setWindowTitle(QStringLiteral("期初库存修改"));
    // Only the quantity can change.
    dialog->SetIdentityEnabled(false);
    dialog->FAddMode = 0;
    // The key of the row being changed, read now while the cursor is still on it.
    dialog->FEditId = int(ADODS_qckc.fieldByName(QStringLiteral("编号")).asInteger());
    dialog->ShowModal();
}

void TqckcForm::BitBtn3Click() {
    if (!ADODS_qckc.isOpen() || ADODS_qckc.isEmpty()) return;
    auto text = [this](const char* field) { return ADODS_qckc.fieldByName(QString::fromUtf8(field)).asString(); };
    // The values are copied out first: after the delete the cursor no longer stands on this row,
    // yet the ledger shift and the new total need them.
    OpeningStockEntry row;
    row.goods = {text("商品类型"), text("商品名称"), text("商品型号")};
    row.warehouse = text("存放仓库");
    row.quantity = ADODS_qckc.fieldByName(QStringLiteral("期初库存")).asFloat();
    // Not when the stock the row gives is already taken: asked before the question, and
    // again with the delete.
    try {
        // An empty text means the stock still covers the removal; otherwise the text is the
        // message to show.
        if (const QString shortfall = OpeningShiftShortfall(row, OpeningShift::Deleted); !shortfall.isEmpty()) {
            ui::ShowError(shortfall);
            return;
        }
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        return;
    }
    // The row goes together with its shift of the ledger, or not at all.
    if (!ConfirmDelete(ADODS_qckc, [&row] {
            // Stock may have been taken while the question was open. Throwing from this step stops
            // the delete, so the row stays along with its ledger effect.
            if (const QString shortfall = OpeningShiftShortfall(row, OpeningShift::Deleted); !shortfall.isEmpty())
                throw db::Error(shortfall);
            ShiftOpeningStock(row, OpeningShift::Deleted);
        }))
        return;
    // The total is adjusted rather than summed again: 120.00 shown and a row of 20 deleted gives
    // 100.00. Text that is no number counts as 0.
    const double shown = ui::NumericFieldValue(Edit1->text()).value_or(0);
    Edit1->setText(FormatFloat(QStringLiteral("0.00"), shown - row.quantity));
    LayoutList();
}

void TqckcForm::BitBtn4Click() {
    report::PrintWithTitle(*qckcreportForm, QStringLiteral("期初库存报表"), {}, &ADODS_qckc);
}

void TqckcForm::BitBtn6Click() { ExitList(); }
