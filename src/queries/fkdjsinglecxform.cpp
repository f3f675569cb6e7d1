/*
 * Asks for the conditions of a payment search and applies them to a list that belongs to another
 * window. The caller sets a target, prepares the form and shows it; OK then reads the controls
 * into a plain structure, builds a filter from it, opens the list for the chosen period and writes
 * the totals into the target's fields. Typing in a field ticks its row, and only ticked rows enter
 * the filter. An amount bound that is no number stops the search and leaves the dialog open.
 */
#include "queries/fkdjsinglecxform.h"

#include "common/format.h"
#include "masterfiles/dropdowncombo.h"
#include "os/clock.h"
#include "queries/qlcxtjfilter.h"
#include "shell/sharedwindows.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"
#include "ui/progress.h"
#include "ui/sumcolumns.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

TfkdjsinglecxForm* fkdjsinglecxForm = nullptr;

// Works on the passed values alone, without touching a control. The result carries either a filter
// or a refusal text, and callers must look at the refusal first.
PaymentFilter BuildPaymentFilter(const PaymentConditions& c) {
    PaymentFilter result;
    db::Filter& f = result.filter;
    // Adds one text condition: contains when fuzzy is set, equals otherwise, with the value
    // trimmed. A ticked row is added even when its text is empty.
    const auto text = [&](bool ticked, const QString& field, const QString& value) {
        if (!ticked) return;
        if (c.fuzzy)
            f.like(field, value.trimmed(), db::LikeMode::Contains);
        else
            f.equals(field, value.trimmed());
    };
    text(c.number, QStringLiteral("付款单号"), c.numberText);
    text(c.buyer, QStringLiteral("采购员"), c.buyerText);
    text(c.supplier, QStringLiteral("供货商"), c.supplierText);
    text(c.description, QStringLiteral("款项说明"), c.descriptionText);
    if (c.amount) {
        const struct {
            const QString& text;
            db::CompareOp op;
        } bounds[] = {{c.lowerBound, db::CompareOp::GreaterEqual}, {c.upperBound, db::CompareOp::LessEqual}};
        for (const auto& b : bounds) {
            // An empty bound leaves that side open: 100 and an empty upper bound give only the
            // condition >= 100.
            if (b.text.isEmpty()) continue;
            const std::optional<QString> v = moneyconditions::NumberText(b.text);
            if (!v) {
                // Conditions added before the bad bound are dropped, so a refused result carries
                // no half-built filter.
                result.filter.clear();
                result.refusal = moneyconditions::NotANumberMessage(QStringLiteral("付款金额"));
                return result;
            }
            f.where(QStringLiteral("付款金额"), b.op, *v);
        }
    }
    // The payment method is compared exactly even in a fuzzy search, unlike the text rows.
    if (c.mode) f.equals(QStringLiteral("付款方式"), c.modeText.trimmed());
    text(c.note, QStringLiteral("备注"), c.noteText);
    return result;
}

TfkdjsinglecxForm::TfkdjsinglecxForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("付款登记查询"));
    setFixedBorder(420, 330);
    setFont(QFont(QStringLiteral("宋体"), 9));

    auto* block = new QGroupBox(this);
    block->setGeometry(8, 4, 404, 240);
    // Makes the tick box that heads a condition row; the input beside it is placed by hand at the
    // same y.
    const auto row = [block](const QString& caption, int y) {
        auto* box = new QCheckBox(caption, block);
        box->setGeometry(10, y, 90, 22);
        return box;
    };
    auto* dateLabel = new QLabel(QStringLiteral("付款日期"), block);
    dateLabel->setGeometry(12, 10, 80, 22);
    DateEdit1 = new ui::DateEdit(block);
    DateEdit1->setGeometry(105, 10, 120, 22);
    auto* to = new QLabel(QStringLiteral("至"), block);
    to->setGeometry(232, 10, 20, 22);
    DateEdit2 = new ui::DateEdit(block);
    DateEdit2->setGeometry(255, 10, 120, 22);

    CheckBox2 = row(QStringLiteral("付款单号"), 38);
    Edit1 = new QLineEdit(block);
    Edit1->setGeometry(105, 38, 270, 22);
    CheckBox3 = row(QStringLiteral("采购员"), 66);
    ComboBox1 = new DropDownComboBox(block);
    ComboBox1->setGeometry(105, 66, 270, 22);
    CheckBox4 = row(QStringLiteral("供货商"), 94);
    ComboBox2 = new DropDownComboBox(block);
    ComboBox2->setGeometry(105, 94, 270, 22);
    CheckBox5 = row(QStringLiteral("款项说明"), 122);
    Edit2 = new QLineEdit(block);
    Edit2->setGeometry(105, 122, 270, 22);
    CheckBox6 = row(QStringLiteral("付款金额"), 150);
    Edit3 = new QLineEdit(block);
    Edit3->setGeometry(105, 150, 120, 22);
    auto* to2 = new QLabel(QStringLiteral("至"), block);
    to2->setGeometry(232, 150, 20, 22);
    Edit4 = new QLineEdit(block);
    Edit4->setGeometry(255, 150, 120, 22);
    CheckBox7 = row(QStringLiteral("付款方式"), 178);
    ComboBox3 = new DropDownComboBox(block);
    ComboBox3->setGeometry(105, 178, 270, 22);
    CheckBox8 = row(QStringLiteral("备注"), 206);
    Edit5 = new QLineEdit(block);
    Edit5->setGeometry(105, 206, 270, 22);

    CheckBox9 = new QCheckBox(QStringLiteral("模糊查询"), this);
    CheckBox9->setGeometry(30, 252, 100, 22);
    CheckBox10 = new QCheckBox(QStringLiteral("精确查询"), this);
    CheckBox10->setGeometry(150, 252, 100, 22);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(100, 286, 90, 32);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(230, 286, 90, 32);
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    setCancelButton(BitBtn2);
    addEnterToNextControl(BitBtn1);

    ui::FilterNumericKey(Edit3, ui::NumericKeys::Decimal);
    ui::FilterNumericKey(Edit4, ui::NumericKeys::Decimal);
    // Builds the handler that keeps a row's tick in step with its text; spaces alone count as
    // empty. The handler runs only when the text changes, so a row can still be unticked by hand
    // while its text stays, and it is then left out of the filter.
    const auto tick = [this](QCheckBox* box) {
        return [box](const QString& t) { box->setChecked(!t.trimmed().isEmpty()); };
    };
    connect(Edit1, &QLineEdit::textChanged, this, tick(CheckBox2));
    connect(Edit2, &QLineEdit::textChanged, this, tick(CheckBox5));
    connect(Edit5, &QLineEdit::textChanged, this, tick(CheckBox8));
    connect(ComboBox1, &QComboBox::editTextChanged, this, tick(CheckBox3));
    connect(ComboBox2, &QComboBox::editTextChanged, this, tick(CheckBox4));
    connect(ComboBox3, &QComboBox::currentTextChanged, this, tick(CheckBox7));
    // The amount row is ticked while either bound holds any text.
    const auto amountTick = [this] { CheckBox6->setChecked(!Edit3->text().isEmpty() || !Edit4->text().isEmpty()); };
    connect(Edit3, &QLineEdit::textChanged, this, amountTick);
    connect(Edit4, &QLineEdit::textChanged, this, amountTick);
    // Pressing one matching option clears the other before the click toggles it.
    connect(CheckBox9, &QCheckBox::pressed, this, [this] { CheckBox10->setChecked(false); });
    // Only the other box is cleared, and the click then toggles this one. Clicking a box that is
    // already ticked therefore leaves both unticked, which conditions() reads as an exact search.
    connect(CheckBox10, &QCheckBox::pressed, this, [this] { CheckBox9->setChecked(false); });
    // The buyer and supplier lists are read when they are dropped down, not when the form is
    // built.
    connect(ComboBox1, &DropDownComboBox::dropDown, this, [this] { ComboBox1DropDown(); });
    connect(ComboBox2, &DropDownComboBox::dropDown, this, [this] { ComboBox2DropDown(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { closeFromCode(); });
    // Comes last because it fills ComboBox3, which must exist by then.
    FormCreate();
}

void TfkdjsinglecxForm::FormCreate() {
    SetComboItems(ComboBox3, {QStringLiteral("现金"), QStringLiteral("支票"), QStringLiteral("电汇")});
}

// Brings the form back to its starting state; call it before each showing, or the conditions of
// the last search remain.
void TfkdjsinglecxForm::PreparePaymentConditionForm() {
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
    for (DropDownComboBox* c : {ComboBox1, ComboBox2, ComboBox3}) ui::setComboText(c, QString());
    // Read once, so both dates come from the same day even around midnight.
    const QDate today = os::Clock::today();
    // The 01 in the pattern is literal text: on 2024-03-15 the period runs from 2024-03-01 to
    // 2024-03-15.
    DateEdit1->setText(today.toString(QStringLiteral("yyyy-MM-01")));
    DateEdit2->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    // Clearing the inputs unticks a row only where the text really changed. A row ticked by hand
    // beside an empty field sends no signal, so the boxes are cleared here as well.
    for (QCheckBox* b : {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8})
        b->setChecked(false);
    CheckBox9->setChecked(true);
    CheckBox10->setChecked(false);
}

// Reopens the query for each call and closes it again afterwards. Values come in row order, empty
// ones are skipped, and repeats are not removed here.
static QStringList distinctNames(db::Query& query, const QString& field) {
    query.close();
    query.open();
    QStringList names;
    for (query.first(); !query.eof(); query.next()) {
        const QString v = query.fieldByName(field).asString();
        if (!v.isEmpty()) names << v;
    }
    query.close();
    return names;
}

void TfkdjsinglecxForm::ComboBox1DropDown() { SetComboItems(ComboBox1, distinctNames(ADODS_cgy, QStringLiteral("采购员"))); }

void TfkdjsinglecxForm::ComboBox2DropDown() { SetComboItems(ComboBox2, distinctNames(ADODS_ghs, QStringLiteral("供货商"))); }

// Takes a snapshot of the controls. Texts are copied whether or not their row is ticked;
// BuildPaymentFilter decides by the ticks.
PaymentConditions TfkdjsinglecxForm::conditions() const {
    PaymentConditions c;
    c.number = CheckBox2->isChecked();
    c.numberText = Edit1->text();
    c.buyer = CheckBox3->isChecked();
    c.buyerText = ComboBox1->currentText();
    c.supplier = CheckBox4->isChecked();
    c.supplierText = ComboBox2->currentText();
    c.description = CheckBox5->isChecked();
    c.descriptionText = Edit2->text();
    c.amount = CheckBox6->isChecked();
    c.lowerBound = Edit3->text();
    c.upperBound = Edit4->text();
    c.mode = CheckBox7->isChecked();
    c.modeText = ComboBox3->currentText();
    c.note = CheckBox8->isChecked();
    c.noteText = Edit5->text();
    // CheckBox10 is not read: whenever CheckBox9 is off, the search is exact.
    c.fuzzy = CheckBox9->isChecked();
    return c;
}

// Returns false after telling the refusal, with the list left untouched; true once the list has
// been opened for the period.
bool TfkdjsinglecxForm::ApplyPaymentConditions(db::Query& list) {
    const PaymentFilter built = BuildPaymentFilter(conditions());
    if (!built.refusal.isEmpty()) {
        ui::ShowError(built.refusal, QStringLiteral("提示信息"));
        // The focus goes to the lower bound, also when the upper one was refused.
        Edit3->setFocus();
        return false;
    }
    // The period is not part of the filter: the two date texts are passed separately, with the
    // field they apply to.
    db::OpenForPeriod(list, built.filter, DateEdit1->text(), DateEdit2->text(), QStringLiteral("[付款日期]"));
    return true;
}

void TfkdjsinglecxForm::BitBtn1Click() {
    // Without a target there is nothing to fill, so OK acts like cancel.
    if (!target_.list) {
        closeFromCode();
        return;
    }
    // A refused bound is told before the please-wait window appears.
    const PaymentFilter built = BuildPaymentFilter(conditions());
    if (!built.refusal.isEmpty()) {
        // Called for its message and focus only: it builds the same filter, meets the same refusal
        // and does not open the list. The dialog stays open for a correction.
        ApplyPaymentConditions(*target_.list);
        return;
    }
    // Empty while the progress window does not exist; the search then runs without one. If the
    // work throws, leaving the scope closes the window.
    std::optional<ui::ProgressScope> progress;
    if (tjgcForm) progress.emplace(*tjgcForm, QStringLiteral("查询过程"), QStringLiteral("正在查询，请稍候......"));
    ApplyPaymentConditions(*target_.list);
    if (target_.grid) {
        if (target_.grid->query() != target_.list) target_.grid->setQuery(target_.list);
        ui::LayoutGrid(target_.grid, {QStringLiteral("编号")}, {80, 100, 80, 130, 130, 80, 80, 150});
    }
    // Summing comes after the list is opened, so it covers just the payments found, and it leaves
    // the list at its end.
    const std::vector<double> sums = ui::SumColumns(*target_.list, {QStringLiteral("付款金额")});
    // Payments have no quantity, so a fixed zero replaces what another list may have left in the
    // field.
    if (target_.quantityTotal) target_.quantityTotal->setText(QStringLiteral("0.00"));
    // One field was asked for, so its total is sums[0]; a total of 1234.5 is written as 1234.50.
    if (target_.amountTotal) target_.amountTotal->setText(FormatFloat(QStringLiteral("0.00"), sums[0]));
    // Closed by hand so that the please-wait window is gone before the dialog closes, not only at
    // the end of the scope.
    if (progress) progress->close();
    closeFromCode();
}
