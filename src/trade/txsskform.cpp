/*
 * Runs the sales collection window. It lays out header, grid and totals on SalesDocumentForm and
 * sends adding and modifying of lines to the single shared TxssksingleForm, which must exist by
 * then. Each handler sets the dialog's mode, line number and caller before showing it; the dialog
 * then writes the scratch table itself and has this window refresh its lines.
 */
#include "trade/txsskform.h"

#include "common/format.h"
#include "masterfiles/dropdowncombo.h"
#include "trade/salesdocuments.h"
#include "trade/txssksingleform.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

TxsskForm* xsskForm = nullptr;

TxsskForm::TxsskForm(QWidget* parent) : SalesDocumentForm(kSalesCollectionKind, QStringLiteral("销售收款管理"), parent) {
    setFixedBorder(800, 480);
    ComboBox2 = makeSalespersonBox("ComboBox2");
    ComboBox1 = makeFixedListBox("ComboBox1", {QStringLiteral("现金"), QStringLiteral("支票"), QStringLiteral("电汇")});
    placeHeaderRow(10, {{"收款日期", 10, 100, DateEdit1},
                        {"凭证号", 115, 120, Edit1},
                        {"原凭证号", 240, 100, Edit2},
                        {"客户编号", 345, 80, Edit3},
                        {"客户／部门", 430, 150, Edit4},
                        {"业务员", 585, 100, ComboBox2},
                        {"收款方式", 690, 100, ComboBox1}});
    DBGrid1->setGeometry(10, 66, 780, 300);
    Edit6 = make<QLineEdit>("Edit6");
    Edit7 = make<QLineEdit>("Edit7");
    Edit8 = make<QLineEdit>("Edit8");
    placeFooter(376, {{"操作员", &Edit6}, {"未收金额合计", &Edit7}, {"已收金额合计", &Edit8}});
    finishLayout(420);
    ComboBox2->setEditText(QString());
}

void TxsskForm::AddLine() {
    ListBox1->hide();
    TxssksingleForm* dialog = xssksingleForm;
    dialog->FAddMode = 1;
    dialog->ClearFields();
    // The new line is numbered one past the count: with 3 lines it becomes 4. This relies on the
    // lines being numbered from 1 without gaps.
    dialog->FLineNo = lines_.isOpen() ? lines_.recordCount() + 1 : 1;
    dialog->setWindowTitle(QStringLiteral("销售收款录入"));
    dialog->FCaller = this;
    dialog->ShowModal();
}

void TxsskForm::ModifyLine() {
    ListBox1->hide();
    if (!lines_.isOpen() || lines_.isEmpty()) return;
    TxssksingleForm* dialog = xssksingleForm;
    dialog->FAddMode = 0;
    dialog->FCaller = this;
    // A zero amount shows as an empty field and 12.5 as "12.50"; the dialog's OK turns an empty
    // amount back into 0.
    const auto amount = [this](const char* field) {
        const double v = lines_.fieldByName(QString::fromUtf8(field)).asFloat();
        return v == 0 ? QString() : FormatFloat(QStringLiteral("0.00"), v);
    };
    // In this order: the code's lookup and the copy of the total into the received
    // amount run first, the stored values are written after them and win.
    dialog->Edit1->setText(lines_.fieldByName(QStringLiteral("商品编号")).asString());
    dialog->Edit2->setText(lines_.fieldByName(QStringLiteral("单位")).asString());
    dialog->Edit3->setText(amount("总金额"));
    // With a total of 100 and 30 received, the line above has just put 100.00 into this field
    // through Edit3Change; this one restores 30.00.
    dialog->Edit4->setText(amount("已收金额"));
    dialog->Edit5->setText(lines_.fieldByName(QStringLiteral("销售单号")).asString());
    dialog->Memo1->setPlainText(lines_.fieldByName(QStringLiteral("备注")).asString());
    dialog->ComboBox1->setEditText(lines_.fieldByName(QStringLiteral("商品类型")).asString());
    dialog->ComboBox2->setEditText(lines_.fieldByName(QStringLiteral("商品名称")).asString());
    dialog->ComboBox3->setEditText(lines_.fieldByName(QStringLiteral("商品型号")).asString());
    // The stored line number, not the grid position, is the key of the dialog's update.
    dialog->FLineNo = int(lines_.fieldByName(QStringLiteral("序号")).asInteger());
    dialog->setWindowTitle(QStringLiteral("销售收款修改"));
    dialog->ShowModal();
}
