/*
 * Collects the conditions for one tab of the money-flow query and opens that tab's list with them.
 * PrepareMoneyConditionForm must run before each show: it resets the fields, fits captions and
 * layout to the tab, and stores the tab in FQueryMode, which the drop-down handlers and
 * BitBtn1Click read afterwards. Entering text ticks its row, and only ticked rows reach the
 * filter. OK builds the whole filter first, then opens the list, binds it to the query window's
 * grid and closes this window.
 */
#include "queries/qlcxtjform.h"

#include "masterfiles/dropdowncombo.h"
#include "os/clock.h"
#include "queries/qlcxtjfilter.h"
#include "queries/qlglzhcxform.h"
#include "shell/sharedwindows.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"
#include "ui/panel.h"
#include "ui/progress.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

TqlcxtjForm* qlcxtjForm = nullptr;

using moneyconditions::Comparison;

namespace {

// Reads the open query from its first row to the end, so the cursor is left past the last row.
// With skipEmpty, rows whose field is empty text are left out; duplicates are kept.
QStringList columnValues(db::Query& query, const QString& field, bool skipEmpty) {
    QStringList values;
    for (query.first(); !query.eof(); query.next()) {
        const QString v = query.fieldByName(field).asString();
        if (!skipEmpty || !v.isEmpty()) values << v;
    }
    return values;
}

// Reopens the query on each call, so the choices show what the table holds at that moment, and
// closes it again once the names are copied out. Empty names are kept here.
QStringList masterNames(db::Query& query, const QString& field) {
    query.close();
    query.open();
    QStringList names = columnValues(query, field, false);
    query.close();
    return names;
}

// Ticks a row while its input holds text, unticks it when the input is emptied.
void autoTick(QCheckBox* box, const QString& text) { box->setChecked(!text.trimmed().isEmpty()); }

}  // namespace

TqlcxtjForm::TqlcxtjForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("请选择查询条件"));
    setFixedBorder(430, 324);
    setEnterMode(ui::EnterMode::NextControl);

    // Index 0 belongs to tab 1. The statements take their date range as parameters, which
    // ComboBox1DropDown fills in just before opening.
    for (int i = 0; i < 6; ++i) counterparties[i].setSQL(MoneyQueryTabs()[i].partnerSql());

    const auto label = [](QWidget* parent, const QString& text, int x, int y, int w) {
        auto* l = new QLabel(text, parent);
        l->setGeometry(x, y, w, 22);
    };
    const auto row = [](QWidget* parent, const QString& caption, int y) {
        auto* box = new QCheckBox(caption, parent);
        box->setGeometry(10, y, 110, 22);
        return box;
    };

    Panel1 = new ui::Panel(this);
    Panel1->setGeometry(8, 4, 414, 110);
    label(Panel1, QStringLiteral("日期自"), 10, 6, 50);
    DateEdit1 = new ui::DateEdit(Panel1);
    DateEdit1->setGeometry(120, 6, 120, 22);
    label(Panel1, QStringLiteral("至"), 250, 6, 20);
    DateEdit2 = new ui::DateEdit(Panel1);
    DateEdit2->setGeometry(275, 6, 120, 22);
    CheckBox1 = row(Panel1, QStringLiteral("单据编号"), 32);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setGeometry(120, 32, 275, 22);
    CheckBox2 = row(Panel1, QStringLiteral("收费单位"), 58);
    ComboBox1 = new DropDownComboBox(Panel1);
    ComboBox1->setGeometry(120, 58, 275, 22);
    CheckBox3 = row(Panel1, QStringLiteral("经手人"), 84);
    ComboBox2 = new DropDownComboBox(Panel1);
    ComboBox2->setGeometry(120, 84, 275, 22);

    // The blocks stand one under the other, four pixels apart, each tall enough for
    // its rows of entry fields.
    Panel2 = new ui::Panel(this);
    Panel2->setGeometry(8, 118, 414, 50);
    CheckBox4 = row(Panel2, QStringLiteral("费用项目编号"), 3);
    Edit2 = new QLineEdit(Panel2);
    Edit2->setGeometry(120, 3, 275, 22);
    CheckBox5 = row(Panel2, QStringLiteral("费用项目名称"), 26);
    ComboBox3 = new DropDownComboBox(Panel2);
    ComboBox3->setGeometry(120, 26, 275, 22);

    Panel3 = new ui::Panel(this);
    Panel3->setGeometry(8, 172, 414, 106);
    QCheckBox* amountBoxes[3];
    QLineEdit* amountEdits[3];
    const QString amountCaptions[] = {QStringLiteral("借方金额"), QStringLiteral("贷方金额"), QStringLiteral("余额")};
    for (int g = 0; g < 3; ++g) {
        // The rows start at 4, 38 and 72. Each takes three consecutive slots of RadioButtons: the
        // third row's 等于 is g=2, c=1, slot 7, which radio() addresses as number 8.
        const int y = 4 + g * 34;
        amountBoxes[g] = row(Panel3, amountCaptions[g], y);
        // Each group in a container of its own, so its three choices exclude each other.
        auto* group = new QWidget(Panel3);
        group->setGeometry(120, y, 170, 22);
        const QString choices[] = {QStringLiteral("大于"), QStringLiteral("等于"), QStringLiteral("小于")};
        for (int c = 0; c < 3; ++c) {
            auto* r = new QRadioButton(choices[c], group);
            r->setGeometry(c * 56, 0, 54, 22);
            RadioButtons[g * 3 + c] = r;
        }
        RadioButtons[g * 3 + 1]->setChecked(true);
        amountEdits[g] = new QLineEdit(Panel3);
        amountEdits[g]->setGeometry(295, y, 100, 22);
        ui::FilterNumericKey(amountEdits[g], ui::NumericKeys::Decimal);
    }
    CheckBox6 = amountBoxes[0];
    CheckBox7 = amountBoxes[1];
    CheckBox8 = amountBoxes[2];
    Edit3 = amountEdits[0];
    Edit4 = amountEdits[1];
    Edit5 = amountEdits[2];

    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(110, 282, 90, 32);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(230, 282, 90, 32);
    // Enter is meant to move to the next control, so neither button may act as an automatic
    // default.
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    setCancelButton(BitBtn2);

    // textChanged and editTextChanged also fire when code changes the text, so emptying a field in
    // PrepareMoneyConditionForm goes through autoTick too.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& t) { autoTick(CheckBox1, t); });
    connect(ComboBox1, &QComboBox::editTextChanged, this, [this](const QString& t) { autoTick(CheckBox2, t); });
    connect(ComboBox2, &QComboBox::editTextChanged, this, [this](const QString& t) { autoTick(CheckBox3, t); });
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& t) { autoTick(CheckBox4, t); });
    connect(ComboBox3, &QComboBox::editTextChanged, this, [this](const QString& t) { autoTick(CheckBox5, t); });
    connect(Edit3, &QLineEdit::textChanged, this, [this](const QString& t) { autoTick(CheckBox6, t); });
    connect(Edit4, &QLineEdit::textChanged, this, [this](const QString& t) { autoTick(CheckBox7, t); });
    connect(Edit5, &QLineEdit::textChanged, this, [this](const QString& t) { autoTick(CheckBox8, t); });
    connect(ComboBox1, &DropDownComboBox::dropDown, this, [this] { ComboBox1DropDown(); });
    connect(ComboBox2, &DropDownComboBox::dropDown, this, [this] { ComboBox2DropDown(); });
    connect(ComboBox3, &DropDownComboBox::dropDown, this, [this] { ComboBox3DropDown(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { closeFromCode(); });
}

void TqlcxtjForm::PrepareMoneyConditionForm(int currentTab) {
    const QDate today = os::Clock::today();
    // The 01 in the pattern is literal text, so the range starts on the first of the current
    // month: opened on the 17th, it runs from the 1st to the 17th.
    DateEdit1->setText(today.toString(QStringLiteral("yyyy-MM-01")));
    DateEdit2->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    for (DropDownComboBox* c : {ComboBox1, ComboBox2, ComboBox3}) ui::setComboText(c, QString());
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
    // Selects 等于 in each group: numbers 2, 5 and 8.
    for (int g = 0; g < 3; ++g) radio(g * 3 + 2)->setChecked(true);
    // Clearing the fields is not enough. A box ticked by hand beside an empty field gets no change
    // signal, so its tick would survive into the next use.
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8})
        b->setChecked(false);
    // Stored even when it lies outside 1..6; the handlers that index by it check the range
    // themselves.
    FQueryMode = currentTab;

    if (currentTab >= 1 && currentTab <= 6) {
        const MoneyQueryTab& tab = MoneyQueryTabOf(currentTab);
        CheckBox2->setText(tab.partnerColumn);
        // Tabs without items keep the earlier captions on these two boxes, which stay hidden with
        // Panel2.
        if (tab.hasItems()) {
            CheckBox4->setText(tab.itemNumberColumn);
            CheckBox5->setText(tab.itemNameColumn);
        }
        Panel2->setVisible(tab.hasItems());
        // Without the item block the amounts take its place and the dialog shrinks by it.
        const int top = tab.hasItems() ? Panel2->y() + Panel2->height() + 4 : Panel2->y();
        Panel3->move(Panel3->x(), top);
        BitBtn1->move(BitBtn1->x(), top + 110);
        BitBtn2->move(BitBtn2->x(), top + 110);
        setClientHeight(top + 152);
    }
    // Happens before the window is shown, so cancelling does not bring an earlier filter back.
    if (qlglzhcxForm) qlglzhcxForm->ClearListFilters();
}

// Offers only counterparties that occur in the date range typed at this moment. The query is
// closed before its parameters change and opened again on each drop-down.
void TqlcxtjForm::ComboBox1DropDown() {
    if (FQueryMode < 1 || FQueryMode > 6) return;
    db::Query& query = counterparties[FQueryMode - 1];
    query.close();
    query.setParam(QStringLiteral("sBeginTime"), DateEdit1->text());
    query.setParam(QStringLiteral("sEndTime"), DateEdit2->text());
    query.open();
    // The single selected column is named differently from tab to tab, so it is taken by position
    // once the query is open.
    SetComboItems(ComboBox1, columnValues(query, query.fieldName(0), true));
}

void TqlcxtjForm::ComboBox2DropDown() {
    SetComboItems(ComboBox2, masterNames(ADODS_ywy, QStringLiteral("职员姓名")));
}

void TqlcxtjForm::ComboBox3DropDown() {
    // Tab 1 offers expense types, tab 2 other income, and the remaining tabs bank accounts. Tabs 5
    // and 6 hide this combo box.
    db::Query& source = FQueryMode == 1 ? ADODS_fylx : FQueryMode == 2 ? ADODS_qtsr : ADODS_yhzh;
    SetComboItems(ComboBox3, masterNames(source, QStringLiteral("科目简名")));
}

void TqlcxtjForm::BitBtn1Click() {
    // Without a valid tab or a query window there is no list to open, so OK merely closes.
    if (FQueryMode < 1 || FQueryMode > 6 || !qlglzhcxForm) {
        closeFromCode();
        return;
    }
    const MoneyQueryTab& tab = MoneyQueryTabOf(FQueryMode);

    // Every condition is read before the list is touched: an amount that is not a
    // number is refused and the list stays as it was.
    db::Filter filter;
    // The tick alone decides: text in an unticked row is ignored, while a ticked row with an empty
    // field still adds a clause for the empty string.
    const auto text = [&](QCheckBox* box, const QString& field, const QString& value) {
        if (box->isChecked()) filter.equals(field, value.trimmed());
    };
    text(CheckBox1, QStringLiteral("单据编号"), Edit1->text());
    text(CheckBox2, tab.partnerColumn, ComboBox1->currentText());
    text(CheckBox3, QStringLiteral("经手人"), ComboBox2->currentText());
    // Tabs without items have no column names for these two rows.
    if (tab.hasItems()) {
        text(CheckBox4, tab.itemNumberColumn, Edit2->text());
        text(CheckBox5, tab.itemNameColumn, ComboBox3->currentText());
    }
    struct Amount {
        QCheckBox* box;
        // Number of the row's 大于 button as radio() counts it; 等于 and 小于 follow at +1 and +2.
        int firstRadio;
        QLineEdit* edit;
    };
    for (const Amount& a : {Amount{CheckBox6, 1, Edit3}, Amount{CheckBox7, 4, Edit4}, Amount{CheckBox8, 7, Edit5}}) {
        if (!a.box->isChecked()) continue;
        const std::optional<QString> v = moneyconditions::NumberText(a.edit->text());
        // Stops at the first bad amount and returns with the window still open and the focus in
        // that field, so the other entries are not lost.
        if (!v) {
            ui::ShowError(moneyconditions::NotANumberMessage(a.box->text()), QStringLiteral("提示信息"));
            a.edit->setFocus();
            return;
        }
        const Comparison comparison = radio(a.firstRadio)->isChecked()       ? Comparison::Greater
                                      : radio(a.firstRadio + 2)->isChecked() ? Comparison::Less
                                                                              : Comparison::Equal;
        // The check box caption doubles as the field name, so rewording an amount caption would
        // make the clause name another field.
        filter.where(a.box->text(), moneyconditions::OpOf(comparison), *v);
    }

    // Stays empty when tjgcForm does not exist, and the query then runs without a progress window.
    std::optional<ui::ProgressScope> progress;
    if (tjgcForm) progress.emplace(*tjgcForm, QStringLiteral("查询过程"), QStringLiteral("正在查询，请稍候......"));
    // listOf returns null outside 1..6; the check at the top makes this dereference valid.
    db::Query& list = *qlglzhcxForm->listOf(FQueryMode);
    db::OpenForPeriod(list, filter, DateEdit1->text(), DateEdit2->text(), QStringLiteral("[录单日期]"));
    qlglzhcxForm->bindShownList(&list);
    // The number of columns depends on the tab, so the widths are set again after the list is
    // bound.
    ui::LayoutGrid(qlglzhcxForm->DBGrid1, {}, tab.gridWidths());
    // Closed explicitly, because the scope object would otherwise last until after this window has
    // closed.
    if (progress) progress->close();
    closeFromCode();
}
