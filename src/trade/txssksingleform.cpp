/*
 * Enters or changes one line of a sales collection. The goods item is found by its code or by
 * type, name and model, and the change handlers fill in the other side and the unit. OK checks the
 * fields, works out the open rest and inserts or updates the line in the caller's scratch table,
 * closing the caller's query before the write and refreshing it afterwards. FAddMode, FLineNo and
 * FCaller must be set before the dialog is shown, since they decide which line is written, where,
 * and whether the dialog stays open.
 */
#include "trade/txssksingleform.h"

#include "common/rounding.h"
#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "masterfiles/goodscascade.h"
#include "masterfiles/goodslookup.h"
#include "masterfiles/thpdaform.h"
#include "stock/scratchlines.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

TxssksingleForm* xssksingleForm = nullptr;

TxssksingleForm::TxssksingleForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("销售收款录入"));
    setFixedBorder(520, 300);
    setEnterMode(ui::EnterMode::MemoAware);

    auto label = [this](const char* text, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setGeometry(x, y, 70, 24);
    };
    const GoodsChoice goods = BuildGoodsChoice(this);
    Edit1 = goods.code;
    SpeedButton1 = goods.picker;
    ComboBox1 = goods.type;
    ComboBox2 = goods.name;
    ComboBox3 = goods.model;
    label("单    位", 20, 92);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(90, 92, 158, 24);
    label("总 金 额", 270, 92);
    Edit3 = new QLineEdit(this);
    Edit3->setGeometry(340, 92, 160, 24);
    label("已收金额", 20, 128);
    Edit4 = new QLineEdit(this);
    Edit4->setGeometry(90, 128, 158, 24);
    label("销售单号", 270, 128);
    Edit5 = new QLineEdit(this);
    Edit5->setGeometry(340, 128, 160, 24);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(90, 164, 410, 70);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(150, 250, 90, 30);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(280, 250, 90, 30);
    // Without this, Enter in a field could press one of the buttons.
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    setCancelButton(BitBtn2);
    setTabChain({Edit1, ComboBox1, ComboBox2, ComboBox3, Edit2, Edit3, Edit4, Edit5, Memo1, BitBtn1, BitBtn2});

    // The filter limits only the keys; a lone "-" or an empty field can still remain, so OK
    // converts and checks both amounts again.
    ui::FilterNumericKey(Edit3, ui::NumericKeys::Decimal);
    ui::FilterNumericKey(Edit4, ui::NumericKeys::Decimal);

    WireGoodsCascade(goods, this, [this] { ComboBox1Change(); }, [this] { ComboBox2Change(); },
                     [this] { ComboBox3Change(); });
    // An edit field's handler runs on every change, also one made by code.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

// Clearing Edit1 and Edit3 also runs their change handlers, as typing would.
void TxssksingleForm::ClearFields() {
    for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3}) c->setEditText(QString());
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
    Memo1->clear();
}

// Choosing another type or name also clears the amounts and the sales-document number.
void TxssksingleForm::ComboBox1Change() {
    // The name and model belonged to the old type, so they go together with the code.
    ComboBox2->setEditText(QString());
    ComboBox3->setEditText(QString());
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
}

// Keeps the chosen type; only what depends on the name is emptied.
void TxssksingleForm::ComboBox2Change() {
    ComboBox3->setEditText(QString());
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
}

// Looks the item up only once type, name and model are all filled; a combination that is not found
// leaves the code and unit as they are.
void TxssksingleForm::ComboBox3Change() {
    const GoodsTriple goods{ComboBox1->currentText(), ComboBox2->currentText(), ComboBox3->currentText()};
    if (goods.type.isEmpty() || goods.name.isEmpty() || goods.model.isEmpty()) return;
    const std::optional<GoodsItem> item = FindGoodsByTriple(goods);
    if (!item) return;
    Edit1->setText(item->code);
    // Setting Edit1 to the code it already holds raises no textChanged, so the unit is not left to
    // Edit1Change alone.
    Edit2->setText(item->unit);
}

// Runs on every keystroke; a code that is not found, such as a half-typed one, leaves the goods
// fields untouched.
void TxssksingleForm::Edit1Change() {
    const std::optional<GoodsItem> item = FindGoodsByCode(Edit1->text().trimmed());
    if (!item) return;
    ComboBox1->setEditText(item->goods.type);
    ComboBox2->setEditText(item->goods.name);
    ComboBox3->setEditText(item->goods.model);
    Edit2->setText(item->unit);
}

// The copy goes one way. Typing a total of 100 also makes the received amount 100 and so the open
// rest 0, until the received amount is changed. A total changed later overwrites it again, so the
// total has to be set first.
void TxssksingleForm::Edit3Change() { Edit4->setText(Edit3->text()); }

void TxssksingleForm::SpeedButton1Click() { OpenGoodsFile(kPickForCollection, Edit1); }

// Only type and name are required. An empty code, model, unit or sales number is written as it
// stands.
void TxssksingleForm::BitBtn1Click() {
    const QString type = ComboBox1->currentText().trimmed(), name = ComboBox2->currentText().trimmed();
    if (type.isEmpty()) {
        ui::ShowError(QStringLiteral("商品类型不能为空！"));
        ComboBox1->setFocus();
        return;
    }
    if (name.isEmpty()) {
        ui::ShowError(QStringLiteral("商品名称不能为空！"));
        ComboBox2->setFocus();
        return;
    }
    // An empty amount or a lone "-" is 0 (the total's change copies itself on the way).
    for (QLineEdit* e : {Edit3, Edit4})
        if (e->text().trimmed().isEmpty() || e->text().trimmed() == QLatin1String("-")) e->setText(QStringLiteral("0"));
    // Both amounts convert before anything is closed or written.
    const std::optional<double> total = ui::NumericFieldValue(Edit3->text()), received = ui::NumericFieldValue(Edit4->text());
    if (!total) {
        ui::ShowError(QStringLiteral("总金额必须是一个数字！"));
        Edit3->setFocus();
        return;
    }
    if (!received) {
        ui::ShowError(QStringLiteral("已收金额必须是一个数字！"));
        Edit4->setFocus();
        return;
    }

    // The caller names the table; the fixed name serves only when no caller is set.
    const QString table = FCaller ? FCaller->scratchTable() : QStringLiteral("临时销售收款单");
    // From here on both outcomes must reach refreshLines, or the caller would be left with a
    // closed query.
    if (FCaller) FCaller->linesQuery().close();
    // Insert and update use the same parameter names, so one run of setParam calls serves both; a
    // column added to one text needs its parameter in the other. In the insert xh is the new
    // line's number, in the update it selects the line.
    db::Query write((FAddMode == 1
                         ? QStringLiteral("insert into [%1] ([序号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[总金额],"
                                          "[已收金额],[未收金额],[销售单号],[备注]) "
                                          "values(:xh,:spbh,:splx,:spmc,:spxh,:dw,:zje,:ysje,:wsje,:xsdh,:bz)")
                         : QStringLiteral("update [%1] set [商品编号]=:spbh,[商品类型]=:splx,[商品名称]=:spmc,[商品型号]=:spxh,"
                                          "[单位]=:dw,[总金额]=:zje,[已收金额]=:ysje,[未收金额]=:wsje,[销售单号]=:xsdh,"
                                          "[备注]=:bz where [序号]=:xh"))
                        .arg(table));
    write.setParam(QStringLiteral("xh"), FLineNo);
    write.setParam(QStringLiteral("spbh"), Edit1->text().trimmed());
    write.setParam(QStringLiteral("splx"), type);
    write.setParam(QStringLiteral("spmc"), name);
    write.setParam(QStringLiteral("spxh"), ComboBox3->currentText().trimmed());
    write.setParam(QStringLiteral("dw"), Edit2->text().trimmed());
    // Each amount is rounded by itself; nothing compares the received amount with the total.
    write.setParam(QStringLiteral("zje"), RoundDecimals(*total, 2));
    write.setParam(QStringLiteral("ysje"), RoundDecimals(*received, 2));
    // A total of 100 with 30 received leaves 70; with 120 received it stores -20.
    write.setParam(QStringLiteral("wsje"), RoundDecimals(*total - *received, 2));
    write.setParam(QStringLiteral("xsdh"), Edit5->text().trimmed());
    write.setParam(QStringLiteral("bz"), Memo1->toPlainText());
    try {
        write.execSQL();
    } catch (const db::Error& e) {
        // After a failed write the dialog stays open with its fields and FLineNo unchanged, so the
        // operator can try again.
        if (FCaller) FCaller->refreshLines();
        ui::ShowError(e.message());
        return;
    }
    if (FCaller) FCaller->refreshLines();

    if (FAddMode == 1) {
        ClearFields();
        ++FLineNo;
        ui::ShowNotice(QStringLiteral("已成功录入销售收款！"));
        Edit1->setFocus();
    } else {
        closeFromCode();
    }
}

// Drops only the line on screen; lines already added while the dialog stayed open remain in the
// scratch table.
void TxssksingleForm::BitBtn2Click() { closeFromCode(); }
