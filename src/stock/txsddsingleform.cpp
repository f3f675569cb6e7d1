/*
 * Enters or changes one goods line and writes it to the caller's scratch table. Goods are found by
 * code or by type, name and model; either way the other fields and a proposed price are filled in,
 * and quantity times price gives the amount. Confirming checks the goods, the numbers and the
 * stock in that order, then closes the caller's lines, writes, and has the caller read them again.
 * FCaller, FAddMode and FLineNo steer the write and must be set before the dialog is used.
 */
#include "stock/txsddsingleform.h"

#include "common/format.h"
#include "common/rounding.h"
#include "common/stockcheck.h"
#include "common/stockposting.h"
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

TxsddsingleForm* xsddsingleForm = nullptr;

namespace {

// A number field as the write reads it: empty or a lone "-" is 0.
std::optional<double> numberOf(const QLineEdit* edit) { return ui::NumericFieldValue(edit->text().trimmed()); }

// These texts also occur while a number is still being typed, so they do not count as wrong input.
bool isBlankNumber(const QString& text) { return text.isEmpty() || text == QLatin1String("-"); }

}  // namespace

TxsddsingleForm::TxsddsingleForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("货品录入"));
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
    label("单位", 20, 92);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(90, 92, 158, 24);
    label("数量", 270, 92);
    Edit3 = new QLineEdit(this);
    Edit3->setGeometry(340, 92, 160, 24);
    label("单价", 20, 128);
    Edit4 = new QLineEdit(this);
    Edit4->setGeometry(90, 128, 158, 24);
    label("金额", 270, 128);
    Edit5 = new QLineEdit(this);
    Edit5->setGeometry(340, 128, 160, 24);
    // The amount is derived from quantity and price, so the operator cannot type it.
    Edit5->setReadOnly(true);
    Edit5->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    label("备注", 20, 164);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(90, 164, 410, 70);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(150, 250, 90, 30);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(280, 250, 90, 30);
    // Keeps Enter in a field from pressing a button, as an auto-default button in a dialog would.
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    setCancelButton(BitBtn2);
    // Edit5 and the picker button are left out, so Tab goes from the price straight to the remark.
    setTabChain({Edit1, ComboBox1, ComboBox2, ComboBox3, Edit2, Edit3, Edit4, Memo1, BitBtn1, BitBtn2});

    ui::FilterNumericKey(Edit3, ui::NumericKeys::Decimal);
    ui::FilterNumericKey(Edit4, ui::NumericKeys::Decimal);

    WireGoodsCascade(goods, this, [this] { ComboBox1Change(); }, [this] { ComboBox2Change(); },
                     [this] { ComboBox3Change(); });
    // An edit field's handler runs on every change, also one made by code.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { AmountChange(); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { AmountChange(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

// The boxes lose their text but keep their lists. Emptying Edit1 runs Edit1Change, which returns
// at once on an empty code.
void TxsddsingleForm::ClearFields() {
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
    Memo1->clear();
    for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3}) c->setEditText(QString());
}

void TxsddsingleForm::ComboBox1DropDown() { FillGoodsTypeList(ComboBox1); }
// Names are listed by the chosen type, models by type and name.
void TxsddsingleForm::ComboBox2DropDown() { FillGoodsNameList(ComboBox2, ComboBox1); }
void TxsddsingleForm::ComboBox3DropDown() { FillGoodsModelList(ComboBox3, ComboBox1, ComboBox2); }

// A new type makes everything chosen below it obsolete, including code, unit and price. The remark
// stays.
void TxsddsingleForm::ComboBox1Change() {
    ComboBox2->setEditText(QString());
    ComboBox3->setEditText(QString());
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
}

void TxsddsingleForm::ComboBox2Change() {
    ComboBox3->setEditText(QString());
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
}

// Does nothing until all three parts are there and match a goods record.
void TxsddsingleForm::ComboBox3Change() {
    const GoodsTriple goods{ComboBox1->currentText(), ComboBox2->currentText(), ComboBox3->currentText()};
    if (goods.type.isEmpty() || goods.name.isEmpty() || goods.model.isEmpty()) return;
    const std::optional<GoodsItem> item = FindGoodsByTriple(goods);
    if (!item) return;
    Edit1->setText(item->code);
    // Setting the code has already run Edit1Change if the text changed. With the same code no
    // signal comes, so unit and price are set here as well.
    Edit2->setText(item->unit);
    proposePrice(item->purchasePrice, item->salesPrice);
}

// Runs at each keystroke, so a half-typed code that matches nothing is passed over silently and
// the other fields keep their contents.
void TxsddsingleForm::Edit1Change() {
    const QString code = Edit1->text().trimmed();
    if (code.isEmpty()) return;
    const std::optional<GoodsItem> item = FindGoodsByCode(code);
    if (!item) return;
    ComboBox1->setEditText(item->goods.type);
    ComboBox2->setEditText(item->goods.name);
    ComboBox3->setEditText(item->goods.model);
    Edit2->setText(item->unit);
    proposePrice(item->purchasePrice, item->salesPrice);
}

// A basis of 1 gives the purchase price; any other value, or no caller, gives the selling price. A
// price of 12.5 is shown as 12.5000, and setting it runs AmountChange.
void TxsddsingleForm::proposePrice(double purchasePrice, double salesPrice) {
    const int basis = FCaller ? FCaller->proposedPriceBasis() : 2;
    Edit4->setText(FormatFloat(QStringLiteral("0.0000"), basis == 1 ? purchasePrice : salesPrice));
}

// A quantity of 3 at 12.5 shows 37.50. While either field is blank the amount stays as it was.
void TxsddsingleForm::AmountChange() {
    const QString quantity = Edit3->text(), price = Edit4->text();
    if (isBlankNumber(quantity) || isBlankNumber(price)) return;
    const std::optional<double> q = ui::NumericFieldValue(quantity), p = ui::NumericFieldValue(price);
    if (!q || !p) return;  // not a number yet: the write says so
    Edit5->setText(FormatFloat(QStringLiteral("0.00"), *q * *p));
}

void TxsddsingleForm::SpeedButton1Click() { OpenGoodsFile(kPickForLineEntry, Edit1); }

void TxsddsingleForm::BitBtn1Click() {
    const GoodsTriple goods{ComboBox1->currentText().trimmed(), ComboBox2->currentText().trimmed(),
                            ComboBox3->currentText().trimmed()};
    if (goods.type.isEmpty()) {
        ui::ShowError(QStringLiteral("商品类型不能为空！"));
        ComboBox1->setFocus();
        return;
    }
    if (goods.name.isEmpty()) {
        ui::ShowError(QStringLiteral("商品名称不能为空！"));
        ComboBox2->setFocus();
        return;
    }
    // An empty model is not refused by itself; this lookup decides whether such goods exist.
    if (!FindGoodsByTriple(goods)) {
        ui::ShowError(QStringLiteral("该商品未建立货品档案，无法录入！"));
        return;
    }
    // Writing 0 runs AmountChange, so the order matters: an empty quantity at price 5 first brings
    // the amount to 0.00, and Edit5 is filled here only if it is still blank.
    for (QLineEdit* e : {Edit3, Edit4, Edit5})
        if (isBlankNumber(e->text().trimmed())) e->setText(QStringLiteral("0"));

    // Every number converts before anything is written.
    const struct {
        QLineEdit* edit;
        const char* message;
    } numbers[] = {{Edit3, "数量必须是一个数字！"}, {Edit4, "单价必须是一个数字！"}, {Edit5, "金额必须是一个数字！"}};
    for (const auto& n : numbers)
        if (!numberOf(n.edit)) {
            ui::ShowError(QString::fromUtf8(n.message));
            n.edit->setFocus();
            return;
        }
    // The loop above has returned for any field that does not convert, so each of these holds a
    // value.
    const double quantity = *numberOf(Edit3), price = *numberOf(Edit4), amount = *numberOf(Edit5);

    const StockLine line{{}, goods.type, goods.name, goods.model, {}, 0};
    // Without a caller the list is empty, so FCaller can be used freely in the body. The first
    // movement that fails ends the entry before anything is written.
    for (const LineDialogCaller::StockSide& side : FCaller ? FCaller->stockSides() : QList<LineDialogCaller::StockSide>()) {
        // A warehouse not chosen yet is checked by the save.
        if (side.warehouse.trimmed().isEmpty()) continue;
        // The quantity as typed, before its rounding: a quantity equal to the stock passes.
        const OutgoingStockCheck check =
            CheckStockMovement(line, side.warehouse, FCaller->stockCheckDate(), side.move, quantity);
        if (!check.inStock) {
            ui::ShowError(side.warehouse + QStringLiteral("中不存在该商品！"), QStringLiteral("提示"));
            return;
        }
        if (!check.accepted()) {
            ui::ShowError(OutgoingStockRefusal(check, line, side.warehouse, StockTaken(side.move, quantity)),
                          QStringLiteral("提示"));
            // Goods and price stay for another try. Edit5 needs its own clear, because
            // AmountChange leaves the amount alone when the quantity is blank.
            Edit3->clear();
            Edit5->clear();
            Edit3->setFocus();
            return;
        }
    }

    // From here on each way out has to pass through refreshLines, or the window would be left with
    // its lines closed.
    if (FCaller) FCaller->linesQuery().close();
    const QString table = FCaller ? FCaller->scratchTable() : kScratchTable;
    // Both statements use the same parameter names, so one set of values serves either. The table
    // name is put into the text because a table cannot be bound as a parameter.
    db::Query write((FAddMode == 1
                         ? QStringLiteral("insert into [%1] ([序号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],"
                                          "[数量],[单价],[金额],[备注]) values(:xh,:spbh,:splx,:spmc,:spxh,:dw,:sl,:dj,:je,:bz)")
                         : QStringLiteral("update [%1] set [商品编号]=:spbh,[商品类型]=:splx,[商品名称]=:spmc,"
                                          "[商品型号]=:spxh,[单位]=:dw,[数量]=:sl,[单价]=:dj,[金额]=:je,[备注]=:bz where [序号]=:xh"))
                        .arg(table));
    // The number of the new line when adding, the line to be changed otherwise.
    write.setParam(QStringLiteral("xh"), FLineNo);
    write.setParam(QStringLiteral("spbh"), Edit1->text().trimmed());
    write.setParam(QStringLiteral("splx"), goods.type);
    write.setParam(QStringLiteral("spmc"), goods.name);
    write.setParam(QStringLiteral("spxh"), goods.model);
    write.setParam(QStringLiteral("dw"), Edit2->text().trimmed());
    write.setParam(QStringLiteral("sl"), RoundDecimals(quantity, 2));
    write.setParam(QStringLiteral("dj"), RoundDecimals(price, 4));
    // The amount comes from the quantity as typed, not as stored: 1.236 at 10 stores quantity 1.24
    // and amount 12.36, not 12.40.
    write.setParam(QStringLiteral("je"), RoundDecimals(amount, 2));
    write.setParam(QStringLiteral("bz"), Memo1->toPlainText());
    try {
        write.execSQL();
    } catch (const db::Error& e) {
        // The lines are reopened before the message appears; the dialog then stays open with the
        // entry intact.
        if (FCaller) FCaller->refreshLines();
        ui::ShowError(e.message());
        return;
    }
    if (FCaller) FCaller->refreshLines();

    if (FAddMode == 1) {
        ClearFields();
        ++FLineNo;
        ui::ShowNotice(QStringLiteral("货品已成功录入单据！"));
        Edit1->setFocus();
    } else {
        closeFromCode();
    }
}

// Drops just the entry in the fields; lines already added stay in the scratch table.
void TxsddsingleForm::BitBtn2Click() { closeFromCode(); }
