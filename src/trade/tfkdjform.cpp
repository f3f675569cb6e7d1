/*
 * Registers one supplier payment as a single stored row. PrepareNewPayment() blanks the fields and
 * sets today's date with the next FK number, and a later change of date fetches a number for that
 * date. Confirming checks the purchaser and the number, converts the amount and inserts the row; a
 * refusal at any of these steps leaves the window open with the entries in place.
 */
#include "trade/tfkdjform.h"

#include "common/vouchers.h"
#include "masterfiles/dropdowncombo.h"
#include "masterfiles/numberfield.h"
#include "os/clock.h"
#include "ui/combo.h"
#include "ui/dateedit.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

TfkdjForm* fkdjForm = nullptr;

TfkdjForm::TfkdjForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("付款登记"));
    setFixedBorder(480, 330);
    setEnterMode(ui::EnterMode::MemoAware);

    const auto label = [this](const char* text, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setGeometry(x, y, 70, 24);
    };
    label("付款日期", 20, 20);
    DateEdit1 = new ui::DateEdit(this);
    DateEdit1->setGeometry(95, 20, 130, 24);
    label("付款单号", 240, 20);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(315, 20, 145, 24);
    Edit1->setReadOnly(true);
    label("采 购 员", 20, 56);
    Edit4 = new QLineEdit(this);
    Edit4->setGeometry(95, 56, 130, 24);
    label("供 货 商", 240, 56);
    ComboBox2 = new DropDownComboBox(this);
    ComboBox2->setGeometry(315, 56, 145, 24);
    label("款项说明", 20, 92);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(95, 92, 365, 24);
    label("付款金额", 20, 128);
    Edit3 = new QLineEdit(this);
    Edit3->setGeometry(95, 128, 130, 24);
    label("付款方式", 240, 128);
    ComboBox3 = new DropDownComboBox(this);
    ComboBox3->setGeometry(315, 128, 145, 24);
    label("备    注", 20, 164);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(95, 164, 365, 80);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(130, 270, 90, 32);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(260, 270, 90, 32);
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    setCancelButton(BitBtn2);
    // Edit1 is left out of the chain because it is read only and filled by the program.
    setTabChain({DateEdit1, Edit4, ComboBox2, Edit2, Edit3, ComboBox3, Memo1, BitBtn1, BitBtn2});

    // This filters keys while typing; whether the whole text is a number is decided by
    // ReadNumberField() on confirming.
    ui::FilterNumericKey(Edit3, ui::NumericKeys::Decimal);
    connect(DateEdit1, &ui::DateEdit::changed, this, [this] { DateEdit1Change(); });
    connect(ComboBox2, &DropDownComboBox::dropDown, this, [this] { ComboBox2DropDown(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { closeFromCode(); });
    // Runs last because it fills ComboBox3, which has to exist by then.
    FormCreate();
}

void TfkdjForm::FormCreate() {
    SetComboItems(ComboBox3, {QStringLiteral("现金"), QStringLiteral("支票"), QStringLiteral("电汇")});
}

void TfkdjForm::PrepareNewPayment() {
    const QDate today = os::Clock::today();
    // Fetched before any field is touched, so a database error here leaves the form as it was.
    const QString number = NextVoucherNo(QStringLiteral("FK"), today);
    Edit1->setText(number);
    for (QLineEdit* e : {Edit2, Edit3, Edit4}) e->clear();
    ui::setComboText(ComboBox2, QString());
    ui::setComboText(ComboBox3, QString());
    Memo1->clear();
    // Without the blocker, setting the date would trigger DateEdit1Change() and ask for the
    // voucher number a second time.
    const QSignalBlocker blocker(DateEdit1);
    DateEdit1->setDate(today);
}

// Reads the partners again at each opening of the list, so names added in the meantime show up.
void TfkdjForm::ComboBox2DropDown() {
    db::Query partners(QStringLiteral("select [单位名称] from [往来单位]"));
    partners.open();
    QStringList names;
    for (partners.first(); !partners.eof(); partners.next()) names << partners.field(0).asString();
    SetComboItems(ComboBox2, names);
}

void TfkdjForm::DateEdit1Change() {
    try {
        Edit1->setText(NextVoucherNo(QStringLiteral("FK"), DateEdit1->date()));
    } catch (const db::Error& e) {
        // The old number belongs to the previous date. Clearing it makes BitBtn1Click() refuse to
        // save until a number is there again.
        Edit1->clear();
        ui::ShowError(e.message());
    }
}

void TfkdjForm::BitBtn1Click() {
    const QString number = Edit1->text().trimmed();
    if (Edit4->text().trimmed().isEmpty()) {
        ui::ShowError(QStringLiteral("采购员不能为空！"));
        Edit4->setFocus();
        return;
    }
    if (number.isEmpty()) {
        ui::ShowError(QStringLiteral("付款单号不能为空！"));
        Edit1->setFocus();
        return;
    }
    ADOQ_findfkdh.close();
    ADOQ_findfkdh.setParam(QStringLiteral("fkdh"), number);
    ADOQ_findfkdh.open();
    // The answer is kept in a variable so that the query can be closed before the message box
    // waits for the operator.
    const bool used = !ADOQ_findfkdh.isEmpty();
    ADOQ_findfkdh.close();
    if (used) {
        ui::ShowError(QStringLiteral("该付款单号已使用，请输入其它单号！"));
        Edit1->setFocus();
        return;
    }
    const QString typed = Edit3->text().trimmed();
    // An empty amount or a lone minus sign counts as zero: "-" is replaced by "0" in the field,
    // which then converts to 0 and is stored as such.
    if (typed.isEmpty() || typed == QLatin1String("-")) Edit3->setText(QStringLiteral("0"));
    // Stored as entered, not rounded; a text that is no number is refused here.
    const std::optional<double> amount = ReadNumberField(Edit3, QStringLiteral("付款金额"));
    if (!amount) return;

    // The names must match the eight placeholders of the insert in the header. Supplier,
    // description, method and remark are not checked above and may be stored empty.
    UQ_addfkdj.setParam(QStringLiteral("fkrq"), DateEdit1->date());
    UQ_addfkdj.setParam(QStringLiteral("fkdh"), number);
    UQ_addfkdj.setParam(QStringLiteral("cgy"), Edit4->text().trimmed());
    UQ_addfkdj.setParam(QStringLiteral("ghs"), ComboBox2->currentText().trimmed());
    UQ_addfkdj.setParam(QStringLiteral("kxsm"), Edit2->text().trimmed());
    UQ_addfkdj.setParam(QStringLiteral("fkje"), *amount);
    UQ_addfkdj.setParam(QStringLiteral("fkfs"), ComboBox3->currentText().trimmed());
    UQ_addfkdj.setParam(QStringLiteral("bz"), Memo1->toPlainText().trimmed());
    try {
        UQ_addfkdj.execSQL();
    } catch (const db::Error& e) {
        ui::ShowError(QStringLiteral("付款登记单没有保存：") + e.message());
        // The window stays open with all entries, so the operator can try again.
        return;
    }
    ui::ShowNotice(QStringLiteral("已成功录入付款登记单！"));
    closeFromCode();
}
