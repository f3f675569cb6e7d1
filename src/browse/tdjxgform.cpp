/*
 * Corrects the quantity and price of one stored line and writes them with the amount. ShowLine()
 * must run before the dialog is used: it takes the line's key and remembers its texts and amount
 * as opened. AmountOf() compares the fields with those texts, and both the live display and the
 * confirm button get their amount from it. After a committed write the dialog closes and the
 * browser, if one is set, reloads its lines.
 */
#include "browse/tdjxgform.h"

#include "browse/xsddcxkinds.h"
#include "browse/xsddcxxgdyform.h"
#include "common/format.h"
#include "common/rounding.h"
#include "data/error.h"
#include "data/query.h"
#include "data/transaction.h"
#include "masterfiles/numberfield.h"
#include "ui/colors.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TdjxgForm* djxgForm = nullptr;

namespace {

// A field that holds nothing or just a minus sign. The caller trims the text first, since a blank
// is not tested for here.
bool isBlankNumber(const QString& text) { return text.isEmpty() || text == QLatin1String("-"); }

// A stored value as the dialog shows it: empty for 0.
QString shown(const QString& pattern, double value) { return value == 0 ? QString() : FormatFloat(pattern, value); }

}  // namespace

std::optional<double> TdjxgForm::AmountOf(const QString& quantityText, const QString& priceText) const {
    // Confirming the line as it was opened keeps its amount.
    if (quantityText == openedQuantity_ && priceText == openedPrice_) return openedAmount_;
    // Both texts must read as numbers. For example 2.5 and 3.3333 give 8.33325, stored as 8.33.
    const std::optional<double> q = ui::NumericFieldValue(quantityText), p = ui::NumericFieldValue(priceText);
    if (!q || !p) return std::nullopt;
    return RoundDecimals(*q * *p, 2);
}

// Edit5 and Edit6 are the only fields that can be typed into; the others are read-only and show
// the line the correction belongs to.
TdjxgForm::TdjxgForm(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("djxgForm"));
    setWindowTitle(QStringLiteral("销售订单数据修改"));
    setFixedBorder(330, 290);
    setEnterMode(ui::EnterMode::NextControl);

    auto field = [this](const char* name, const char* caption, int y, bool readOnly) {
        auto* l = new QLabel(QString::fromUtf8(caption), this);
        l->setGeometry(30, y, 70, 24);
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(name));
        e->setGeometry(110, y, 180, 24);
        e->setReadOnly(readOnly);
        return e;
    };
    Edit1 = field("Edit1", "商品编号", 15, true);
    Edit2 = field("Edit2", "商品类型", 45, true);
    Edit3 = field("Edit3", "商品名称", 75, true);
    Edit4 = field("Edit4", "商品型号", 105, true);
    Edit5 = field("Edit5", "数    量", 135, false);
    Edit6 = field("Edit6", "单    价", 165, false);
    Edit7 = field("Edit7", "金    额", 195, true);
    QPalette red = Edit7->palette();
    red.setColor(QPalette::Text, ui::colors::red());
    Edit7->setPalette(red);
    Edit7->setText(QStringLiteral("0.00"));

    auto button = [this](const char* name, const QString& caption, int x) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(x, 240, 90, 30);
        // Without autoDefault a button does not become the dialog's default on focus, which leaves
        // the Enter key to the move to the next control set above.
        b->setAutoDefault(false);
        return b;
    };
    BitBtn1 = button("BitBtn1", QStringLiteral("确定"), 60);
    BitBtn2 = button("BitBtn2", QStringLiteral("取消"), 180);
    setCancelButton(BitBtn2);
    setTabChain({Edit5, Edit6, BitBtn1, BitBtn2});

    // The filters work on keys only, so the texts are still checked as numbers when the line is
    // confirmed.
    ui::FilterNumericKey(Edit5, ui::NumericKeys::Decimal);
    ui::FilterNumericKey(Edit6, ui::NumericKeys::Decimal);
    // textChanged also comes when the program sets the text, so ShowLine() and the zero filled in
    // by BitBtn1Click() run AmountChange() as well.
    connect(Edit5, &QLineEdit::textChanged, this, [this] { AmountChange(); });
    connect(Edit6, &QLineEdit::textChanged, this, [this] { AmountChange(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

// Copies what it needs from the current row and keeps no pointer to the query, so later moves in
// the list do not change which line is written.
void TdjxgForm::ShowLine(int docKind, const QString& voucher, db::Query& lines) {
    FVoucherNo = voucher;
    FLineNo = int(lines.fieldByName(QStringLiteral("序号")).asInteger());
    Edit1->setText(lines.fieldByName(QStringLiteral("商品编号")).asString());
    Edit2->setText(lines.fieldByName(QStringLiteral("商品类型")).asString());
    Edit3->setText(lines.fieldByName(QStringLiteral("商品名称")).asString());
    Edit4->setText(lines.fieldByName(QStringLiteral("商品型号")).asString());
    // The price shows every stored decimal, so confirming without retyping keeps it.
    openedQuantity_ = shown(QStringLiteral("0.00"), lines.fieldByName(QStringLiteral("数量")).asFloat());
    // Four decimals, the same number BitBtn1Click() rounds to. With two, a stored 1.2345 would be
    // shown as 1.23 and confirming would change the price.
    openedPrice_ = shown(QStringLiteral("0.0000"), lines.fieldByName(QStringLiteral("单价")).asFloat());
    openedAmount_ = lines.fieldByName(QStringLiteral("金额")).asFloat();
    Edit5->setText(openedQuantity_);
    Edit6->setText(openedPrice_);
    // Set after quantity and price, because each setText() above can run AmountChange() and
    // overwrite the amount. The first of them runs while Edit6 may still hold the price of the
    // previous line.
    Edit7->setText(shown(QStringLiteral("0.00"), openedAmount_));
    FDocKind = docKind;
    Edit5->setFocus();
}

void TdjxgForm::AmountChange() {
    // The amount that confirming stores (an empty field counts as 0 there too); a text
    // that is no number yet keeps the last one.
    if (const std::optional<double> amount = AmountOf(Edit5->text(), Edit6->text()))
        Edit7->setText(FormatFloat(QStringLiteral("0.00"), *amount));
}

// Checks both numbers, writes the row, and closes only after the commit. A field that does not
// read as a number leaves the dialog open with nothing written.
void TdjxgForm::BitBtn1Click() {
    const browse::GoodsBrowseKind* k = browse::GoodsBrowseKindOf(FDocKind);
    if (!k || !k->correctable()) return;
    // The amount follows the final quantity and price, as the dialog shows it.
    const std::optional<double> amount = AmountOf(Edit5->text(), Edit6->text());
    // The amount is taken before blanks become 0. A line opened with quantity 0 shows an empty
    // field; once that reads "0" it no longer equals the opened text, and the stored amount would
    // be computed again.
    for (QLineEdit* e : {Edit5, Edit6})
        if (isBlankNumber(e->text().trimmed())) e->setText(QStringLiteral("0"));
    const std::optional<double> quantity = ReadNumberField(Edit5, QStringLiteral("数量"));
    if (!quantity) return;
    const std::optional<double> price = ReadNumberField(Edit6, QStringLiteral("单价"));
    if (!price || !amount) return;
    try {
        db::Transaction transaction;
        // The statement finds the row by line number and voucher together, which is why ShowLine()
        // keeps both. Quantity and price are rounded here, but the amount was made from the texts
        // as typed.
        db::Query update(k->updateLineSql());
        update.setParam(QStringLiteral("sl"), RoundDecimals(*quantity, 2));
        update.setParam(QStringLiteral("dj"), RoundDecimals(*price, 4));
        update.setParam(QStringLiteral("je"), *amount);
        update.setParam(QStringLiteral("xh"), FLineNo);
        update.setParam(QStringLiteral("pzh"), FVoucherNo);
        update.execSQL();
        transaction.commit();
    } catch (const db::Error& e) {
        ui::ShowError(e.message());  // nothing written; the dialog stays open
        return;
    }
    Edit7->setText(FormatFloat(QStringLiteral("0.00"), *amount));
    accept();
    // Reloading comes after the commit, so the browser reads the corrected row.
    if (FBrowser) FBrowser->ReloadLines();
}

void TdjxgForm::BitBtn2Click() { reject(); }
