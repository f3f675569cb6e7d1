/*
 * Edits a money line that names no item or account, only two amounts and a remark. The base dialog
 * builds the fields, and OK hands them to its writeLine with empty number and name.
 */
#include "trade/tqllrform2.h"

#include "trade/moneykinds.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TqllrForm2* qllrForm2 = nullptr;

TqllrForm2::TqllrForm2(QWidget* parent) : MoneyLineDialog(parent) {
    setWindowTitle(QStringLiteral("银行结算录入"));
    setFixedBorder(460, 180);
    setEnterMode(ui::EnterMode::MemoAware);

    const AmountFields amounts = buildAmountFields(20);
    // Debit is Edit1 here but Edit2 in TqllrForm1.
    Edit1 = amounts.debit;
    Edit2 = amounts.credit;
    Memo1 = amounts.memo;
    BitBtn1 = amounts.ok;
    BitBtn2 = amounts.cancel;
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TqllrForm2::ClearFields() {
    Edit1->clear();
    Edit2->clear();
    Memo1->clear();
}

// No check: an empty line (both amounts 0) is written; the remark as typed.
void TqllrForm2::BitBtn1Click() { writeLine(MoneyKindOf(FMoneyKind), {}, {}, Edit1, Edit2, Memo1->toPlainText()); }
