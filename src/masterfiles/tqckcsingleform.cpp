/*
 * Enters or changes one opening-stock row. The goods item can be given by code, by the type, name
 * and model boxes or by the picker, the warehouse by code or by name; the change handlers look up
 * the matching half and fill it in. BitBtn1Click gathers the controls into an entry, takes the
 * prices from the goods file, and writes the row and the ledger shift in one transaction before
 * the list is reopened. FAddMode (1 inserts, anything else updates) and FEditId must be set before
 * the dialog is shown.
 */
#include "masterfiles/tqckcsingleform.h"

#include "common/rounding.h"
#include "data/transaction.h"
#include "masterfiles/dropdowncombo.h"
#include "masterfiles/goodscascade.h"
#include "masterfiles/goodslookup.h"
#include "masterfiles/numberfield.h"
#include "masterfiles/thpdaform.h"
#include "masterfiles/tqckcform.h"
#include "ui/combo.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TqckcsingleForm* qckcsingleForm = nullptr;

namespace {

// The first column of the first row of a look-up by one parameter; nothing when none.
std::optional<QString> lookUp(db::Query& q, const QString& param, const QString& value) {
    // The queries passed in are members reused on each change of text, so the previous result is
    // closed before the new parameter is set.
    q.close();
    q.setParam(param, value);
    q.open();
    // Stays empty when no row matched; a row whose value is empty text still counts as found.
    std::optional<QString> found;
    if (!q.isEmpty()) {
        q.first();
        found = q.field(0).asString();
    }
    q.close();
    return found;
}

}  // namespace

TqckcsingleForm::TqckcsingleForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("期初库存录入"));
    setFixedBorder(380, 350);
    setEnterMode(ui::EnterMode::NextControl);
    Edit1 = new QLineEdit(this);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setToolTip(QStringLiteral("快速查找"));
    ComboBox1 = new DropDownComboBox(this);
    ComboBox2 = new DropDownComboBox(this);
    ComboBox3 = new DropDownComboBox(this);
    Edit3 = new QLineEdit(this);
    ComboBox4 = new DropDownComboBox(this);
    Edit2 = new QLineEdit(this);
    Edit4 = new QLineEdit(this);
    ui::FilterNumericKey(Edit4, ui::NumericKeys::Decimal);
    const std::pair<const char*, QWidget*> rows[] = {
        {"商品编号：", Edit1}, {"商品类型：", ComboBox1}, {"商品名称：", ComboBox2}, {"商品型号：", ComboBox3},
        {"仓库编号：", Edit3}, {"存放仓库：", ComboBox4}, {"单位：", Edit2},       {"期初库存：", Edit4},
    };
    // Rows stand 34 apart: the first at 14, the eighth at 14 + 7 * 34 = 252, ending at 276 and so
    // clear of the buttons at 300.
    int y = 14;
    for (const auto& [caption, control] : rows) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setGeometry(20, y, 80, 24);
        control->setGeometry(100, y, 220, 24);
        y += 34;
    }
    SpeedButton1->setGeometry(324, 14, 26, 24);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(80, 300, 90, 30);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(200, 300, 90, 30);
    // Enter moves to the next control in this dialog; an auto-default button would take the key as
    // a click.
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);

    connect(ComboBox1, &DropDownComboBox::dropDown, this, [this] { ComboBox1DropDown(); });
    connect(ComboBox2, &DropDownComboBox::dropDown, this, [this] { ComboBox2DropDown(); });
    connect(ComboBox3, &DropDownComboBox::dropDown, this, [this] { ComboBox3DropDown(); });
    connect(ComboBox4, &DropDownComboBox::dropDown, this, [this] { ComboBox4DropDown(); });
    // Set by code with signals blocked, so these follow the operator only.
    connect(ComboBox1, &QComboBox::editTextChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::editTextChanged, this, [this] { ComboBox2Change(); });
    // Fires when an entry is chosen rather than on each typed character, so the goods lookup runs
    // on a whole model.
    connect(ComboBox3, &QComboBox::textActivated, this, [this](const QString& model) { ComboBox3Click(model); });
    connect(ComboBox4, &QComboBox::editTextChanged, this, [this] { ComboBox4Change(); });
    // textChanged also fires on setText, so a code filled in by ComboBox3Click passes through
    // Edit1Change as well.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TqckcsingleForm::ClearFields() {
    // Clearing a filled line edit emits textChanged, so Edit1Change and Edit3Change can run here
    // with empty text, before the combo boxes are emptied.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
    for (DropDownComboBox* c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) ui::setComboText(c, QString());
}

// Edit4 is not in the list, so the quantity stays open to input in either state.
void TqckcsingleForm::SetIdentityEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, ComboBox1, ComboBox2, ComboBox3, ComboBox4,
                                                      SpeedButton1})
        w->setEnabled(enabled);
}

void TqckcsingleForm::ComboBox1DropDown() { FillGoodsTypeList(ComboBox1); }
void TqckcsingleForm::ComboBox2DropDown() { FillGoodsNameList(ComboBox2, ComboBox1); }
void TqckcsingleForm::ComboBox3DropDown() { FillGoodsModelList(ComboBox3, ComboBox1, ComboBox2); }

void TqckcsingleForm::ComboBox4DropDown() {
    // Read anew at each drop-down, so a warehouse added while the dialog exists shows up.
    db::Query names(QStringLiteral("select [仓库名称] from [仓库设置]"));
    names.open();
    QStringList items;
    for (names.first(); !names.eof(); names.next()) items << names.field(0).asString();
    SetComboItems(ComboBox4, items);
}

void TqckcsingleForm::ComboBox1Change() {
    ui::setComboText(ComboBox2, QString());
    // setComboText blocks signals, so the name's handler has to be called directly to empty the
    // fields below it.
    ComboBox2Change();
}

// Empties everything after the name, warehouse and quantity included, so that a quantity entered
// for one item is not carried over to another.
void TqckcsingleForm::ComboBox2Change() {
    ui::setComboText(ComboBox3, QString());
    ui::setComboText(ComboBox4, QString());
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
}

// Looks the item up by the model passed in. Setting the code runs Edit1Change, which finds the
// item again by code and fills the three boxes from the goods file.
void TqckcsingleForm::ComboBox3Click(const QString& model) {
    const std::optional<GoodsItem> item = FindGoodsByTriple({ComboBox1->currentText(), ComboBox2->currentText(), model});
    if (!item) return;
    Edit1->setText(item->code);
    Edit2->setText(item->unit);
}

void TqckcsingleForm::ComboBox4Change() {
    const QString name = ComboBox4->currentText().trimmed();
    if (name.isEmpty()) return;
    // Setting the code runs Edit3Change, which writes the name back with signals blocked; that is
    // where the round trip between the two fields ends.
    if (const std::optional<QString> code = lookUp(ADOQ_findckbh, QStringLiteral("ckmc"), name)) Edit3->setText(*code);
}

void TqckcsingleForm::Edit1Change() {
    const std::optional<GoodsItem> item = FindGoodsByCode(Edit1->text().trimmed());
    if (!item) return;
    // These must be set with signals blocked: otherwise ComboBox1Change would run and clear Edit1
    // while the operator is still typing in it. A code that matches nothing leaves the other
    // fields alone.
    ui::setComboText(ComboBox1, item->goods.type);
    ui::setComboText(ComboBox2, item->goods.name);
    ui::setComboText(ComboBox3, item->goods.model);
    Edit2->setText(item->unit);
}

void TqckcsingleForm::Edit3Change() {
    const QString code = Edit3->text().trimmed();
    if (code.isEmpty()) return;
    if (const std::optional<QString> name = lookUp(ADOQ_findckmc, QStringLiteral("ckbh"), code))
        ui::setComboText(ComboBox4, *name);
}

void TqckcsingleForm::SpeedButton1Click() { OpenGoodsFile(kPickForOpeningStock, Edit1); }

void TqckcsingleForm::BitBtn1Click() {
    // The model is not required: when blank, it goes into the goods lookup as empty text.
    const std::pair<QWidget*, const char*> required[] = {
        {ComboBox1, "商品类型不能为空！"}, {ComboBox2, "商品名称不能为空！"}, {ComboBox4, "存放仓库不能为空！"}};
    for (const auto& [control, message] : required) {
        if (static_cast<QComboBox*>(control)->currentText().trimmed().isEmpty()) {
            ui::ShowError(QString::fromUtf8(message));
            control->setFocus();
            return;
        }
    }
    OpeningStockEntry entry;
    entry.code = Edit1->text().trimmed();
    entry.goods = {ComboBox1->currentText().trimmed(), ComboBox2->currentText().trimmed(),
                   ComboBox3->currentText().trimmed()};
    entry.unit = Edit2->text().trimmed();
    entry.warehouseCode = Edit3->text().trimmed();
    entry.warehouse = ComboBox4->currentText().trimmed();
    TqckcForm* list = qckcForm;
    try {
        const std::optional<GoodsItem> goods = FindGoodsByTriple(entry.goods);
        if (!goods) {
            ui::ShowNotice(QStringLiteral("该商品未建立货品档案，无法录入！"));
            return;
        }
        // The prices are not stored in the opening-stock row; they travel in the entry to the
        // ledger calls below.
        entry.purchasePrice = goods->purchasePrice;
        entry.salesPrice = goods->salesPrice;
        // Only an addition is checked for a duplicate: a modified row would find itself.
        if (FAddMode == 1) {
            ADOQ_findsame.setParam(QStringLiteral("splx"), entry.goods.type);
            ADOQ_findsame.setParam(QStringLiteral("spmc"), entry.goods.name);
            ADOQ_findsame.setParam(QStringLiteral("spxh"), entry.goods.model);
            ADOQ_findsame.setParam(QStringLiteral("cfck"), entry.warehouse);
            if (FindsRow(ADOQ_findsame)) {
                ui::ShowNotice(QStringLiteral("该仓库已存在该商品的期初库存！"));
                ui::setComboText(ComboBox3, QString());
                ui::setComboText(ComboBox4, QString());
                ComboBox3->setFocus();
                return;
            }
        }
        const QString quantityText = Edit4->text().trimmed();
        // An empty field or a lone minus sign counts as zero, and is written back so that
        // ReadNumberField reads a number.
        if (quantityText.isEmpty() || quantityText == QStringLiteral("-")) Edit4->setText(QStringLiteral("0"));
        const std::optional<double> quantity = ReadNumberField(Edit4, QStringLiteral("期初库存"));
        if (!quantity) return;
        // Rounded like every other stored quantity, so the ledger it shifts stays in cents.
        entry.quantity = RoundDecimals(*quantity, 2);

        // The row and its shift of the ledger are one change, refused before anything is
        // written when it would take a ledger day below zero.
        db::Transaction transaction;
        if (const QString shortfall = OpeningShiftShortfall(entry, OpeningShift::Entered); !shortfall.isEmpty()) {
            ui::ShowError(shortfall);
            Edit4->setFocus();
            return;
        }
        // Closed only after every check has passed, so a refused entry leaves the list open. From
        // here on each path reopens it through OpenOpeningStock.
        list->ADODS_qckc.close();
        // Both statements share the eight parameters below; the row key :bh exists only in the
        // update.
        db::Query write(FAddMode == 1 ? UQ_qckc_insert : UQ_qckc_modify);
        write.setParam(QStringLiteral("spbh"), entry.code);
        write.setParam(QStringLiteral("splx"), entry.goods.type);
        write.setParam(QStringLiteral("spmc"), entry.goods.name);
        write.setParam(QStringLiteral("spxh"), entry.goods.model);
        write.setParam(QStringLiteral("dw"), entry.unit);
        write.setParam(QStringLiteral("ckbh"), entry.warehouseCode);
        write.setParam(QStringLiteral("cfck"), entry.warehouse);
        write.setParam(QStringLiteral("qckc"), entry.quantity);
        if (FAddMode != 1) write.setParam(QStringLiteral("bh"), FEditId);
        write.execSQL();
        ShiftOpeningStock(entry, OpeningShift::Entered);
        transaction.commit();
    } catch (const db::Error& e) {
        // Rolled back: neither the row nor the ledger changed, and what was typed stays.
        ui::ShowError(QStringLiteral("期初库存未保存，库存未作任何改动：") + e.message());
        // The operator has already been told of the failed save, so a second error from reopening
        // the list is dropped.
        try {
            list->OpenOpeningStock();
        } catch (const db::Error&) {
        }
        return;
    }
    // Stands outside the try because the save is committed by now: an error in reopening must not
    // be reported as an entry that was not saved.
    list->OpenOpeningStock();
    if (FAddMode == 1) {
        ClearFields();
        ui::ShowNotice(QStringLiteral("货品期初库存增加成功！"));
        Edit1->setFocus();
    } else {
        closeFromCode();
    }
}

void TqckcsingleForm::BitBtn2Click() { closeFromCode(); }
