/*
 * Edits one quotation row and writes it straight to the database. The goods can be given by number
 * or by type, name and model; either way the look-up fills in the other fields, the unit and the
 * sales price, which may then be overwritten. TbjdForm sets FAddMode, and FCustomerName or FEditId
 * with it, before showing the dialog. On confirmation BitBtn1Click checks the input, runs an
 * insert or an update and has TbjdForm reload its list.
 */
#include "trade/tbjdsingleform.h"

#include "common/format.h"
#include "common/rounding.h"
#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "masterfiles/goodscascade.h"
#include "masterfiles/goodslookup.h"
#include "masterfiles/thpdaform.h"
#include "trade/tbjdform.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TbjdsingleForm* bjdsingleForm = nullptr;

TbjdsingleForm::TbjdsingleForm(QWidget* parent) : ui::Form(parent) {
    setFixedBorder(520, 230);
    setEnterMode(ui::EnterMode::NextControl);
    auto label = [this](const char* text, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setGeometry(x, y, 70, 24);
    };
    // BuildGoodsChoice creates the goods controls; the members just keep pointers to them for the
    // handlers here.
    const GoodsChoice goods = BuildGoodsChoice(this);
    Edit4 = goods.code;
    SpeedButton1 = goods.picker;
    ComboBox1 = goods.type;
    ComboBox2 = goods.name;
    ComboBox3 = goods.model;
    label("单    位", 20, 92);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(90, 92, 158, 24);
    label("单    价", 270, 92);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(340, 92, 160, 24);
    label("货品描述", 20, 128);
    Edit3 = new QLineEdit(this);
    Edit3->setGeometry(90, 128, 410, 24);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(150, 180, 90, 30);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(280, 180, 90, 30);
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    setCancelButton(BitBtn2);
    setTabChain({Edit4, ComboBox1, ComboBox2, ComboBox3, Edit1, Edit2, Edit3, BitBtn1, BitBtn2});
    ui::FilterNumericKey(Edit2, ui::NumericKeys::Decimal);

    WireGoodsCascade(goods, this, [this] { ComboBox1Change(); }, [this] { ComboBox2Change(); },
                     [this] { ComboBox3Change(); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TbjdsingleForm::ClearFields() {
    for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3}) c->setEditText(QString());
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
}

// A new type makes the rest of the entry invalid. Emptying Edit4 runs Edit4Change, which stops at
// the empty number, so the type just chosen survives.
void TbjdsingleForm::ComboBox1Change() {
    ComboBox2->setEditText(QString());
    ComboBox3->setEditText(QString());
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
}

void TbjdsingleForm::ComboBox2Change() {
    ComboBox3->setEditText(QString());
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
}

// Looks the goods up once type, name and model are all filled. Without a match the fields stay as
// typed, which allows quoting goods that are not on file.
void TbjdsingleForm::ComboBox3Change() {
    const GoodsTriple goods{ComboBox1->currentText(), ComboBox2->currentText(), ComboBox3->currentText()};
    if (goods.type.isEmpty() || goods.name.isEmpty() || goods.model.isEmpty()) return;
    const std::optional<GoodsItem> item = FindGoodsByTriple(goods);
    if (!item) return;
    // Setting the number runs Edit4Change, which finds the same goods and fills the fields again.
    // That ends there, since textChanged is not emitted for an unchanged text.
    Edit4->setText(item->code);
    Edit1->setText(item->unit);
    Edit2->setText(FormatFloat(QStringLiteral("0.0000"), item->salesPrice));
}

// Runs at each keystroke, so a half-typed number usually finds nothing and has to leave the other
// fields alone.
void TbjdsingleForm::Edit4Change() {
    const QString code = Edit4->text().trimmed();
    if (code.isEmpty()) return;
    const std::optional<GoodsItem> item = FindGoodsByCode(code);
    if (!item) return;
    ComboBox1->setEditText(item->goods.type);
    ComboBox2->setEditText(item->goods.name);
    ComboBox3->setEditText(item->goods.model);
    Edit1->setText(item->unit);
    Edit2->setText(FormatFloat(QStringLiteral("0.0000"), item->salesPrice));
}

void TbjdsingleForm::SpeedButton1Click() { OpenGoodsFile(kPickForQuotation, Edit4); }

// Type and name are mandatory; number, model, unit and description may stay empty.
void TbjdsingleForm::BitBtn1Click() {
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        ui::ShowError(QStringLiteral("商品类型不能为空！"));
        ComboBox1->setFocus();
        return;
    }
    if (ComboBox2->currentText().trimmed().isEmpty()) {
        ui::ShowError(QStringLiteral("商品名称不能为空！"));
        ComboBox2->setFocus();
        return;
    }
    const QString priceText = Edit2->text().trimmed();
    // No price counts as zero: an empty box or a lone minus sign becomes "0" and then converts
    // normally.
    if (priceText.isEmpty() || priceText == QLatin1String("-")) Edit2->setText(QStringLiteral("0"));
    // The price converts before anything is written.
    const std::optional<double> price = ui::NumericFieldValue(Edit2->text().trimmed());
    if (!price) {
        ui::ShowError(QStringLiteral("单价必须是一个数字！"));
        Edit2->setFocus();
        return;
    }

    // One statement: the row is in the database as soon as it runs.
    db::Query write(FAddMode == 1
                        ? QStringLiteral("insert into [报价单] ([客户名称],[商品编号],[商品类型],[商品名称],[商品型号],[单位],"
                                         "[单价],[货品描述]) values(:khmc,:spbh,:splx,:spmc,:spxh,:dw,:dj,:hpms)")
                        : QStringLiteral("update [报价单] set [商品编号]=:spbh,[商品类型]=:splx,[商品名称]=:spmc,"
                                         "[商品型号]=:spxh,[单位]=:dw,[单价]=:dj,[货品描述]=:hpms where [编号]=:bh "));
    // Each statement contains one of these two parameters, so the other must not be set. The
    // update leaves 客户名称 out, so a changed row stays with its customer.
    if (FAddMode == 1) write.setParam(QStringLiteral("khmc"), FCustomerName);
    else write.setParam(QStringLiteral("bh"), FEditId);
    write.setParam(QStringLiteral("splx"), ComboBox1->currentText());
    write.setParam(QStringLiteral("spmc"), ComboBox2->currentText());
    write.setParam(QStringLiteral("spxh"), ComboBox3->currentText());
    // Stored with the four decimals the box displays: 12.34567 becomes 12.3457.
    write.setParam(QStringLiteral("dj"), RoundDecimals(*price, 4));
    write.setParam(QStringLiteral("dw"), Edit1->text().trimmed());
    write.setParam(QStringLiteral("spbh"), Edit4->text().trimmed());
    write.setParam(QStringLiteral("hpms"), Edit3->text().trimmed());
    // The list is closed during the write, so both the failure path and the success path have to
    // reopen it.
    bjdForm->ADOQ_bjd.close();
    try {
        write.execSQL();
    } catch (const db::Error& e) {
        // Reopened before the message, so the list is back behind it; the dialog stays open with
        // the input for another try.
        bjdForm->ReopenList();
        ui::ShowError(QStringLiteral("报价没有保存：") + e.message());
        return;
    }
    bjdForm->ReopenList();

    // FAddMode and FCustomerName are kept, so the next row goes to the same customer.
    if (FAddMode == 1) {
        ClearFields();
        ui::ShowNotice(QStringLiteral("商品已成功录入报价单！"));
        Edit4->setFocus();
    } else {
        closeFromCode();
    }
}

// Nothing needs undoing: rows confirmed earlier in this dialog are already stored.
void TbjdsingleForm::BitBtn2Click() { closeFromCode(); }
