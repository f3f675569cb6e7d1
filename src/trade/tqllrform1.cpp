/*
 * Edits one line of a money document whose lines name an item or account. Number and name fill
 * each other in from the kind's master table: a typed or chosen name looks up its number, and a
 * changed number looks up its name. OK checks the name and passes the fields to the base dialog's
 * writeLine. Tables, columns and messages all come from the MoneyKind selected by FMoneyKind, so
 * that must be set before the dialog is used.
 */
#include "trade/tqllrform1.h"

#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "trade/moneykinds.h"
#include "ui/combo.h"
#include "ui/messagebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TqllrForm1* qllrForm1 = nullptr;

TqllrForm1::TqllrForm1(QWidget* parent) : MoneyLineDialog(parent) {
    setWindowTitle(QStringLiteral("一般费用录入"));
    setFixedBorder(460, 250);
    setEnterMode(ui::EnterMode::MemoAware);

    Label1 = new QLabel(QStringLiteral("费用项目编号"), this);
    Label1->setGeometry(20, 20, 90, 24);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(115, 20, 120, 24);
    Label2 = new QLabel(QStringLiteral("费用项目名称"), this);
    Label2->setGeometry(20, 56, 90, 24);
    ComboBox1 = new DropDownComboBox(this);
    ComboBox1->setGeometry(115, 56, 320, 24);
    const AmountFields amounts = buildAmountFields(92);
    Edit2 = amounts.debit;
    Edit3 = amounts.credit;
    Memo1 = amounts.memo;
    BitBtn1 = amounts.ok;
    BitBtn2 = amounts.cancel;
    connect(ComboBox1, &DropDownComboBox::dropDown, this, [this] { ComboBox1DropDown(); });
    // The name's handler runs on the operator's typing or choosing only.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    // The number's handler runs on every change, also one made by code.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

const MoneyKind& TqllrForm1::kind() const { return MoneyKindOf(FMoneyKind); }

void TqllrForm1::ClearFields() {
    Edit1->clear();
    ui::setComboText(ComboBox1, QString());
    Edit2->clear();
    Edit3->clear();
    Memo1->clear();
}

void TqllrForm1::SetItemLabels(const MoneyKind& kind) {
    Label1->setText(kind.itemNumberColumn);
    Label2->setText(kind.itemNameColumn);
}

void TqllrForm1::ComboBox1DropDown() {
    db::Query names(QStringLiteral("select [科目简名] from [%1]").arg(kind().itemMaster));
    names.open();
    QStringList items;
    for (names.first(); !names.eof(); names.next()) items << names.field(0).asString();
    SetComboItems(ComboBox1, items);
}

// Runs on each keystroke, so a half-typed name usually finds nothing and leaves the number alone.
// A hit sets Edit1, whose textChanged runs Edit1Change and writes the name back; it ends there,
// because a name set by code raises neither textEdited nor activated.
void TqllrForm1::ComboBox1Change() {
    const QString name = ComboBox1->currentText().trimmed();
    if (name.isEmpty()) return;
    db::Query number(QStringLiteral("select [科目编号] from [%1] where [科目简名]=:kmjm").arg(kind().itemMaster));
    number.setParam(QStringLiteral("kmjm"), name);
    number.open();
    if (!number.isEmpty()) Edit1->setText(number.field(0).asString());
}

void TqllrForm1::Edit1Change() {
    const QString number = Edit1->text().trimmed();
    // Clearing the number in ClearFields also lands here and stops. Outside kinds 1 to 4 no name
    // is looked up.
    if (number.isEmpty() || FMoneyKind < 1 || FMoneyKind > 4) return;
    db::Query name(QStringLiteral("select [科目简名] from [%1] where [科目编号]=:kmbh").arg(kind().itemMaster));
    name.setParam(QStringLiteral("kmbh"), number);
    name.open();
    if (!name.isEmpty()) ui::setComboText(ComboBox1, name.field(0).asString());
}

void TqllrForm1::BitBtn1Click() {
    const MoneyKind& k = kind();
    const QString name = ComboBox1->currentText().trimmed();
    if (name.isEmpty()) {
        ui::ShowError(k.emptyNameMessage);
        ComboBox1->setFocus();
        return;
    }
    // Only adding is checked: a modified line that keeps its name would find itself in the scratch
    // table.
    if (FAddMode == 1) {
        // One line per item or account name in a document.
        db::Query existing(QStringLiteral("select [余额] from [%1] where [%2]=:%3")
                               .arg(k.scratchTable, k.itemNameColumn, k.nameParameter));
        // The same nameParameter was put into the SQL text above, so text and binding must both
        // take it from k.
        existing.setParam(k.nameParameter, name);
        existing.open();
        if (!existing.isEmpty()) {
            ui::ShowNotice(k.duplicateNameMessage);
            ComboBox1->setFocus();
            return;
        }
    }
    writeLine(k, Edit1->text().trimmed(), name, Edit2, Edit3, Memo1->toPlainText().trimmed());
}
