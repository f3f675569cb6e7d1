/*
 * Lets the user pick conditions and runs one combined query on the window that asked for it.
 * PrepareConditionForm has to run before the dialog is shown: it resets the inputs, stores the
 * mode and adapts the captions to it. Typing ticks a row; on OK, run() finds the window and its
 * list from the stored mode, turns the ticked rows into a filter, opens the list and refreshes the
 * window's grid and totals. The rows_ table, indexed by zhcx::Row, joins the widgets to the filter
 * builder.
 */
#include "queries/xscxtjform.h"

#include "data/error.h"
#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "os/clock.h"
#include "queries/zhcxform.h"
#include "shell/sharedwindows.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"
#include "ui/progress.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

TxscxtjForm* xscxtjForm = nullptr;

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Runs a query of its own and returns the first column as text, in the order the rows arrive; no
// rows give an empty list. Values are bound as parameters, so typed text stays out of the SQL
// string.
QStringList readColumn(const QString& sql, const QList<std::pair<QString, QVariant>>& params = {}) {
    db::Query q(db::mainADOC(), sql);
    for (const auto& [name, value] : params) q.setParam(name, value);
    q.open();
    QStringList values;
    for (q.first(); !q.eof(); q.next()) values << q.field(0).asString();
    q.close();
    return values;
}

// Spans the dialog: 8 left, 544 wide and 8 right make its width of 560.
QFrame* frame(QWidget* parent, int top, int height) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    f->setGeometry(8, top, 544, height);
    return f;
}

}  // namespace

TxscxtjForm::TxscxtjForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("请选择查询条件"));
    setEnterMode(ui::EnterMode::NextControl);
    setFixedBorder(560, 386);

    // A check box with its input at a place of a block.
    auto textRow = [](QWidget* block, int x, int y, const QString& caption, QWidget* input) {
        auto* check = new QCheckBox(caption, block);
        check->setGeometry(x, y, 100, 22);
        // The inputs are created without a parent; from here on the block owns them.
        input->setParent(block);
        input->setGeometry(x + 102, y, 150, 22);
        return check;
    };
    auto combo = [] { return new DropDownComboBox(nullptr, true); };

    QFrame* block1 = frame(this, 4, 92);
    auto* from = new QLabel(QStringLiteral("日期自"), block1);
    from->setGeometry(8, 6, 50, 22);
    DateEdit1 = new ui::DateEdit(block1);
    DateEdit1->setGeometry(60, 6, 120, 22);
    auto* to = new QLabel(QStringLiteral("至"), block1);
    to->setGeometry(190, 6, 20, 22);
    DateEdit2 = new ui::DateEdit(block1);
    DateEdit2->setGeometry(212, 6, 120, 22);
    Edit1 = new QLineEdit;
    Edit2 = new QLineEdit;
    ComboBox1 = combo();
    ComboBox2 = combo();
    CheckBox1 = textRow(block1, 8, 36, QStringLiteral("凭证号"), Edit1);
    CheckBox2 = textRow(block1, 272, 36, QStringLiteral("原凭证号"), Edit2);
    CheckBox3 = textRow(block1, 8, 64, QStringLiteral("仓库名称"), ComboBox1);
    CheckBox4 = textRow(block1, 272, 64, QStringLiteral("客户/部门名称"), ComboBox2);

    QFrame* block2 = frame(this, 100, 58);
    Edit3 = new QLineEdit;
    ComboBox3 = combo();
    ComboBox4 = combo();
    ComboBox5 = combo();
    CheckBox5 = textRow(block2, 8, 4, QStringLiteral("商品编号"), Edit3);
    CheckBox6 = textRow(block2, 272, 4, QStringLiteral("商品类型"), ComboBox3);
    CheckBox7 = textRow(block2, 8, 30, QStringLiteral("商品名称"), ComboBox4);
    CheckBox8 = textRow(block2, 272, 30, QStringLiteral("商品型号"), ComboBox5);

    QFrame* block3 = frame(this, 160, 64);
    Edit4 = new QLineEdit(block3);
    Edit5 = new QLineEdit(block3);
    Edit6 = new QLineEdit(block3);
    QCheckBox* numericChecks[3];
    QRadioButton* radios[9];
    const QString numericCaptions[3] = {QStringLiteral("单价"), QStringLiteral("数量"), QStringLiteral("金额")};
    QLineEdit* numericEdits[3] = {Edit4, Edit5, Edit6};
    // Rows sit 20 apart, at 2, 22 and 42. The radios array is filled row by row, so quantity (i =
    // 1) holds indexes 3 to 5, which become RadioButton4 to RadioButton6 below.
    for (int i = 0; i < 3; ++i) {
        const int y = 2 + 20 * i;
        numericChecks[i] = new QCheckBox(numericCaptions[i], block3);
        numericChecks[i]->setGeometry(8, y, 90, 20);
        auto* group = new QWidget(block3);  // its own exclusive group of three
        group->setGeometry(100, y, 200, 20);
        const QString captions[3] = {QStringLiteral("大于"), QStringLiteral("等于"), QStringLiteral("小于")};
        for (int j = 0; j < 3; ++j) {
            radios[i * 3 + j] = new QRadioButton(captions[j], group);
            radios[i * 3 + j]->setGeometry(64 * j, 0, 62, 20);
        }
        radios[i * 3 + 1]->setChecked(true);
        numericEdits[i]->setGeometry(310, y, 150, 20);
        // Filters keys while typing; whether the finished text is a number is decided in run().
        ui::FilterNumericKey(numericEdits[i], ui::NumericKeys::Decimal);
    }
    CheckBox9 = numericChecks[0];
    CheckBox10 = numericChecks[1];
    CheckBox11 = numericChecks[2];
    RadioButton1 = radios[0], RadioButton2 = radios[1], RadioButton3 = radios[2];
    RadioButton4 = radios[3], RadioButton5 = radios[4], RadioButton6 = radios[5];
    RadioButton7 = radios[6], RadioButton8 = radios[7], RadioButton9 = radios[8];

    Panel7 = frame(this, 226, 74);
    ComboBox7 = combo();
    ComboBox8 = combo();
    ComboBox9 = combo();
    ComboBox10 = combo();
    ComboBox11 = combo();
    CheckBox13 = textRow(Panel7, 8, 2, QStringLiteral("业务员"), ComboBox7);
    CheckBox14 = textRow(Panel7, 272, 2, QStringLiteral("出库方式"), ComboBox8);
    CheckBox15 = textRow(Panel7, 8, 26, QStringLiteral("运输方式"), ComboBox9);
    CheckBox16 = textRow(Panel7, 272, 26, QStringLiteral("付款方式"), ComboBox10);
    CheckBox17 = textRow(Panel7, 8, 50, QStringLiteral("收款方式"), ComboBox11);

    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn1->setGeometry(180, 302, 80, 30);
    BitBtn2->setGeometry(300, 302, 80, 30);

    using R = zhcx::Row;
    // The table needs an entry for each index below kRowCount: a row left out keeps null pointers,
    // and PrepareConditionForm and collectInputs use check without a test. Numeric rows also need
    // their three buttons in the order greater, equal, less, since collectInputs reads them by
    // position.
    rows_[R::VoucherNo] = {CheckBox1, Edit1, {}};
    rows_[R::OriginalNo] = {CheckBox2, Edit2, {}};
    rows_[R::Warehouse] = {CheckBox3, ComboBox1, {}};
    rows_[R::Partner] = {CheckBox4, ComboBox2, {}};
    rows_[R::GoodsCode] = {CheckBox5, Edit3, {}};
    rows_[R::GoodsType] = {CheckBox6, ComboBox3, {}};
    rows_[R::GoodsName] = {CheckBox7, ComboBox4, {}};
    rows_[R::GoodsModel] = {CheckBox8, ComboBox5, {}};
    rows_[R::Price] = {CheckBox9, Edit4, {RadioButton1, RadioButton2, RadioButton3}};
    rows_[R::Quantity] = {CheckBox10, Edit5, {RadioButton4, RadioButton5, RadioButton6}};
    rows_[R::Amount] = {CheckBox11, Edit6, {RadioButton7, RadioButton8, RadioButton9}};
    rows_[R::Salesperson] = {CheckBox13, ComboBox7, {}};
    rows_[R::IssueMode] = {CheckBox14, ComboBox8, {}};
    rows_[R::Transport] = {CheckBox15, ComboBox9, {}};
    rows_[R::Payment] = {CheckBox16, ComboBox10, {}};
    rows_[R::Collection] = {CheckBox17, ComboBox11, {}};

    // Typing into a row's input ticks it; erasing the text unticks it.
    for (const ConditionRow& row : rows_) {
        QCheckBox* check = row.check;
        // Blanks count as empty, so a text of two spaces unticks the row. The user can still tick
        // a row by hand with nothing typed, which is why tick and text are collected separately.
        auto tick = [check](const QString& text) { check->setChecked(!text.trimmed().isEmpty()); };
        if (auto* edit = qobject_cast<QLineEdit*>(row.input)) connect(edit, &QLineEdit::textChanged, this, tick);
        else if (auto* box = qobject_cast<QComboBox*>(row.input)) connect(box, &QComboBox::editTextChanged, this, tick);
    }

    // Choices are built anew on each dropDown signal, so they follow the current tables, type,
    // name and date range.
    connect(ComboBox1, &DropDownComboBox::dropDown, this, [this] { ComboBox1DropDown(); });
    connect(ComboBox2, &DropDownComboBox::dropDown, this, [this] { ComboBox2DropDown(); });
    connect(ComboBox3, &DropDownComboBox::dropDown, this, [this] { ComboBox3DropDown(); });
    connect(ComboBox4, &DropDownComboBox::dropDown, this, [this] { ComboBox4DropDown(); });
    connect(ComboBox5, &DropDownComboBox::dropDown, this, [this] { ComboBox5DropDown(); });
    connect(ComboBox7, &DropDownComboBox::dropDown, this, [this] { ComboBox7DropDown(); });
    const QStringList issueModes{QStringLiteral("正常出库"), QStringLiteral("赠品出库"), QStringLiteral("样品出库")};
    const QStringList transports{QStringLiteral("送货"), QStringLiteral("汽运"), QStringLiteral("空运")};
    const QStringList payModes{QStringLiteral("现金"), QStringLiteral("支票"), QStringLiteral("电汇")};
    const std::pair<DropDownComboBox*, QStringList> fixed[] = {
        {ComboBox8, issueModes}, {ComboBox9, transports}, {ComboBox10, payModes}, {ComboBox11, payModes}};
    // The item lists are locals of the constructor; each lambda keeps its own copy.
    for (const auto& [box, items] : fixed)
        connect(box, &DropDownComboBox::dropDown, this, [box, items] { SetComboItems(box, items); });

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    setCancelButton(BitBtn2);
}

void TxscxtjForm::PrepareConditionForm(CombinedQueryForm& caller, int mode) {
    const QDate today = os::Clock::today();
    // The pattern puts a literal 01 in the day place: opened on the 17th, the range runs from the
    // 1st to the 17th of the month.
    DateEdit1->setText(today.toString(QStringLiteral("yyyy-MM-01")));
    DateEdit2->setText(today.toString(kDateFormat));
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) e->clear();
    for (QComboBox* c : std::initializer_list<QComboBox*>{ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox7,
                                                          ComboBox8, ComboBox9, ComboBox10, ComboBox11})
        ui::setComboText(c, QString());
    for (QRadioButton* r : {RadioButton2, RadioButton5, RadioButton8}) r->setChecked(true);
    // Comes after the clearing, and also unticks rows that were ticked by hand over an empty
    // input, where no text change fires the tick handler.
    for (const ConditionRow& row : rows_) row.check->setChecked(false);

    const zhcx::ConditionMode* m = zhcx::ConditionModeOf(mode);
    const bool details = m && m->detailRows;
    Panel7->setVisible(details);
    // Hiding Panel7 frees its height of 74, so the buttons go from 302 to 228 and the client
    // height from 386 to 312. These numbers and the panel's height in the constructor must change
    // together.
    const int buttonsTop = details ? 302 : 228;
    BitBtn1->move(BitBtn1->x(), buttonsTop);
    BitBtn2->move(BitBtn2->x(), buttonsTop);
    setClientHeight(details ? 386 : 312);

    FQueryMode = mode;
    // Reaches all lists of the caller, and a cancel does not put the filters back.
    caller.ClearListFilters();
    // An unknown mode keeps the captions of the mode before, and run() then closes without a
    // query. Where the partner is not selectable, both halves of the row are disabled; it was
    // unticked above, so it stays out of the filter.
    if (m) {
        CheckBox4->setText(m->partnerCaption);
        CheckBox4->setEnabled(m->partnerEnabled);
        ComboBox2->setEnabled(m->partnerEnabled);
        CheckBox9->setText(m->numericCaptions.value(0));
        CheckBox10->setText(m->numericCaptions.value(1));
        CheckBox11->setText(m->numericCaptions.value(2));
    }
}

// An input is either a line edit or a combo box. The unchecked cast relies on that, so a third
// kind of widget needs a branch of its own.
QString TxscxtjForm::rowText(int row) const {
    QWidget* input = rows_[size_t(row)].input;
    if (auto* edit = qobject_cast<QLineEdit*>(input)) return edit->text();
    return static_cast<QComboBox*>(input)->currentText();
}

// Copies the rows into plain values in zhcx::Row order, so the filter builder needs no widgets.
// The isNumericRow test guards the radio access, because other rows hold null radio pointers.
zhcx::RowInputs TxscxtjForm::collectInputs() const {
    zhcx::RowInputs inputs;
    for (int row = 0; row < zhcx::kRowCount; ++row) {
        zhcx::RowInput& in = inputs[size_t(row)];
        in.ticked = rows_[size_t(row)].check->isChecked();
        in.text = rowText(row);
        if (zhcx::isNumericRow(row)) {
            const auto& radios = rows_[size_t(row)].radios;
            // Equal is the fallback, so it also applies if no button is checked.
            in.op = radios[0]->isChecked()   ? db::CompareOp::Greater
                    : radios[2]->isChecked() ? db::CompareOp::Less
                                             : db::CompareOp::Equal;
        }
    }
    return inputs;
}

// Runs the query under a progress display, if that window exists, and turns a database error into
// a message. The dialog then stays open with its inputs, because run() closes it as its last step,
// and the user can change them and press OK again.
void TxscxtjForm::BitBtn1Click() {
    std::optional<ui::ProgressScope> progress;
    if (tjgcForm) progress.emplace(*tjgcForm, QStringLiteral("查询过程"), QStringLiteral("正在查询，请稍候......"));
    try {
        run();
    } catch (const db::Error& e) {
        progress.reset();
        ui::ShowError(QString::fromUtf8(e.what()), QStringLiteral("提示信息"));
    }
}

void TxscxtjForm::run() {
    const QDate begin = DateEdit1->date(), end = DateEdit2->date();
    const zhcx::ConditionMode* mode = zhcx::ConditionModeOf(FQueryMode);
    CombinedQueryForm* target = CombinedQueryForm::ofMode(FQueryMode);
    // Turns the mode back into a tab number: with firstMode() 1, mode 3 gives 3 - 1 + 1 = 3. If no
    // live window covers the mode, or the tab has no list, the result is null.
    db::Query* list = target ? target->listOfTab(FQueryMode - target->firstMode() + 1) : nullptr;
    if (!mode || !list) {
        closeFromCode();
        return;
    }
    // A numeric value that is no number is refused before the list is touched.
    const zhcx::BuiltFilter built = zhcx::BuildConditionFilter(*mode, collectInputs());
    // badRow is the index of the offending row, negative when there is none. The message takes the
    // check box text and so shows the caption set for this mode. Returning without closing keeps
    // the entries for correction.
    if (built.badRow >= 0) {
        // The progress scope still lives in BitBtn1Click, so its window is hidden by hand before
        // the message.
        if (tjgcForm) tjgcForm->hide();
        ui::ShowError(QStringLiteral("%1必须是数字！").arg(rows_[size_t(built.badRow)].check->text()),
                      QStringLiteral("提示信息"));
        return;
    }

    db::OpenForPeriod(*list, built.filter, begin.toString(kDateFormat), end.toString(kDateFormat),
                      QStringLiteral("[%1]").arg(mode->dateColumn));

    // The order counts: field names come from the opened list, and ShowTotals reads the list
    // through the grid, so the grid must be bound first.
    target->DBGrid1->setQuery(list);
    QList<int> widths;
    for (const QString& column : list->fieldNames()) widths << zhcx::GridColumnWidth(column);
    ui::LayoutGrid(target->DBGrid1, {}, widths);

    target->ShowTotals();
    closeFromCode();
}

void TxscxtjForm::BitBtn2Click() { closeFromCode(); }

void TxscxtjForm::ComboBox1DropDown() {
    SetComboItems(ComboBox1, readColumn(QStringLiteral("select [仓库名称] from [仓库设置]")));
}

void TxscxtjForm::ComboBox3DropDown() {
    SetComboItems(ComboBox3, readColumn(QStringLiteral("select [商品类型] from [商品类型]")));
}

void TxscxtjForm::ComboBox7DropDown() {
    SetComboItems(ComboBox7, readColumn(QStringLiteral("select [职员姓名] from [工作人员]")));
}

// Names depend on the type in ComboBox3; with no type the choices are empty and no query runs.
void TxscxtjForm::ComboBox4DropDown() {
    const QString type = ComboBox3->currentText().trimmed();
    SetComboItems(ComboBox4, type.isEmpty() ? QStringList()
                                            : readColumn(QStringLiteral("select distinct([商品名称]) from [货品档案] "
                                                                        "where [商品类型]=:splx"),
                                                         {{QStringLiteral("splx"), type}}));
}

// Needs both type and name, since models are looked up within one name of one type.
void TxscxtjForm::ComboBox5DropDown() {
    const QString type = ComboBox3->currentText().trimmed(), name = ComboBox4->currentText().trimmed();
    SetComboItems(ComboBox5, type.isEmpty() || name.isEmpty()
                                 ? QStringList()
                                 : readColumn(QStringLiteral("select distinct([商品型号]) from [货品档案] "
                                                             "where [商品类型]=:splx and [商品名称]=:spmc"),
                                              {{QStringLiteral("splx"), type}, {QStringLiteral("spmc"), name}}));
}

// The partner source belongs to the mode, and an empty partnerSql gives no choices. Otherwise the
// dates now in the dialog go along as parameters, so changing the range can change the partners
// offered.
void TxscxtjForm::ComboBox2DropDown() {
    const zhcx::ConditionMode* mode = zhcx::ConditionModeOf(FQueryMode);
    QStringList partners;
    if (mode && !mode->partnerSql.isEmpty())
        partners = readColumn(mode->partnerSql, {{QStringLiteral("sBeginTime"), DateEdit1->date().toString(kDateFormat)},
                                                 {QStringLiteral("sEndTime"), DateEdit2->date().toString(kDateFormat)}});
    SetComboItems(ComboBox2, partners);
}
