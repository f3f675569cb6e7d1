/*
 * Shows, corrects and reprints stored goods documents of twelve kinds in one window, taking
 * tables, columns and SQL from the current GoodsBrowseKind. OpenKind resets the window and opens
 * the kind's period list; a chosen row or a changed filter then leads through LoadDocument to
 * readDocument, which fills the header boxes and hidden fields, and to readLines, which fills the
 * line grid and totals. Corrections work from that loaded state: they take the voucher number from
 * Edit3, write inside a transaction and read the lines again. A document therefore has to be
 * loaded before it is corrected, and emptyDocument clears the shared state when its voucher has no
 * rows left.
 */
#include "browse/xsddcxxgdyform.h"

#include "browse/documentread.h"
#include "browse/tdjxgform.h"
#include "common/format.h"
#include "common/rounding.h"
#include "data/error.h"
#include "data/transaction.h"
#include "masterfiles/dropdowncombo.h"
#include "masterfiles/goodscascade.h"
#include "masterfiles/goodslookup.h"
#include "masterfiles/numberfield.h"
#include "masterfiles/thpdaform.h"
#include "os/clock.h"
#include "report/reportform.h"
#include "shell/loginform.h"
#include "ui/colors.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/messagebox.h"
#include "ui/panel.h"
#include "ui/sumcolumns.h"
#include "ui/togglepanel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

TxsddcxxgdyForm* xsddcxxgdyForm = nullptr;

using browse::GoodsBrowseKind;
using browse::Hidden;
using browse::PrintSource;

namespace {

const QString kZero = QStringLiteral("0.00");
// The height alone decides whether the add-line row is seen. Panel6 spans y 450 to 514, so a
// client height of 446 cuts it off and 520 shows it whole. Moving Panel6 means adjusting both
// values.
const int kQueryHeight = 446;
const int kModifyHeight = 520;

// A handler run from a control: a data-access failure is told to the operator and the
// handler stops where it failed.
template <class F>
auto guarded(F f) {
    // The handler is copied into the lambda, so it lives as long as the connection. The open
    // argument list lets one wrapper serve signals with different arguments, which are dropped.
    // Exceptions other than db::Error pass through.
    return [f](auto&&...) {
        try {
            f();
        } catch (const db::Error& e) {
            ui::ShowError(e.message());
        }
    };
}

QLabel* label(const QString& text, QWidget* parent, int x, int y, int w = 60) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 21);
    return l;
}

QLineEdit* edit(QWidget* parent, const QString& name, int x, int y, int w, bool readOnly = false) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, w, 21);
    e->setReadOnly(readOnly);
    return e;
}

ui::Panel* panel(QWidget* parent, const QString& name, const QRect& rect, const QString& text = {}) {
    auto* p = new ui::Panel(text, parent);
    p->setObjectName(name);
    p->setGeometry(rect);
    return p;
}

DropDownComboBox* combo(QWidget* parent, const QString& name, int x, int y, int w) {
    auto* c = new DropDownComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(x, y, w, 21);
    return c;
}

// An invalid date becomes empty text, so a missing date shows as a blank box. The same form is
// used for the period boxes and for what readDay parses back.
QString dayText(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

}  // namespace

TxsddcxxgdyForm::TxsddcxxgdyForm(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("xsddcxxgdyForm"));
    setWindowTitle(QStringLiteral("销售订单查询修改打印"));
    setFixedBorder(765, kQueryHeight);
    setEnterMode(ui::EnterMode::NextControl);

    // Every kind gets its queries up front, at index kind - 1, which is how queries() finds them:
    // kind 1 is in slot 0 and kind 12 in slot 11. The dereference relies on 1 to 12 all being
    // known kinds.
    for (int k = 1; k <= 12; ++k) {
        const GoodsBrowseKind& d = *browse::GoodsBrowseKindOf(k);
        auto q = std::make_unique<KindQueries>();
        q->list.setSQL(d.periodListSql());
        q->list.setObjectName(d.periodListName);
        q->lookup.setSQL(d.lookupSql);
        q->lookup.setObjectName(d.lookupName);
        q->lines.setSQL(d.lineListSql());
        q->lines.setObjectName(d.lineListName);
        q->picks.setSQL(d.pickListSql());
        q->picks.setObjectName(d.pickListName);
        queries_[k - 1] = std::move(q);
    }

    // The period list, top left.
    Panel1 = panel(this, QStringLiteral("Panel1"), {4, 4, 360, 190});
    Panel1->setColor(QColor(128, 0, 0));
    DBGrid1 = new ui::DataGrid(Panel1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(3, 3, 354, 184);
    DBGrid1->setRowSelect(true);

    // Period and filter fields, top right.
    Panel2 = panel(this, QStringLiteral("Panel2"), {370, 4, 390, 150});
    label(QStringLiteral("日期自"), Panel2, 8, 10);
    DateEdit1 = new ui::DateEdit(Panel2);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setGeometry(70, 10, 110, 21);
    label(QStringLiteral("至"), Panel2, 190, 10, 20);
    DateEdit2 = new ui::DateEdit(Panel2);
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    DateEdit2->setGeometry(215, 10, 110, 21);
    label(QStringLiteral("凭证号"), Panel2, 8, 40);
    Edit1 = edit(Panel2, QStringLiteral("Edit1"), 70, 40, 255);
    label(QStringLiteral("原凭证号"), Panel2, 8, 70);
    Edit2 = edit(Panel2, QStringLiteral("Edit2"), 70, 70, 255);
    Label5 = label(QStringLiteral("客户／部门"), Panel2, 8, 100);
    Label5->setObjectName(QStringLiteral("Label5"));
    ComboBox1 = combo(Panel2, QStringLiteral("ComboBox1"), 70, 100, 255);

    BitBtn1 = new QPushButton(QStringLiteral("打印"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(480, 162, 90, 28);
    BitBtn3 = new QPushButton(QStringLiteral("退出"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setGeometry(600, 162, 90, 28);

    // The header strip of the loaded document.
    Panel3 = panel(this, QStringLiteral("Panel3"), {4, 198, 756, 30});
    // Each caption as wide as it prints, its field right after it; the number fields
    // hold a whole voucher number.
    int headerX = 2;
    // Places caption and box at headerX and moves headerX past them, so the order of the calls
    // below is the order on screen. A first caption 24 pixels wide gets a label of 28 at x 2, its
    // box of 80 starts at 30, and the next caption at 30 + 80 + 3 = 113.
    auto header = [this, &headerX](const QString& caption, const QString& name, int w, QLabel** labelOut = nullptr) {
        QLabel* l = label(caption, Panel3, headerX, 5);
        l->resize(l->fontMetrics().horizontalAdvance(caption) + 4, l->height());
        if (labelOut) *labelOut = l;
        QLineEdit* e = edit(Panel3, name, headerX + l->width(), 5, w, true);
        headerX = e->x() + e->width() + 3;
        QPalette p = e->palette();
        p.setColor(QPalette::Base, QColor(240, 251, 255));
        p.setColor(QPalette::Text, ui::colors::green());
        e->setPalette(p);
        return e;
    };
    Edit14 = header(QStringLiteral("日期"), QStringLiteral("Edit14"), 80);
    Edit3 = header(QStringLiteral("凭证号"), QStringLiteral("Edit3"), 112);
    Edit4 = header(QStringLiteral("原凭证号"), QStringLiteral("Edit4"), 112);
    Edit5 = header(QStringLiteral("客户／部门"), QStringLiteral("Edit5"), 110, &Label10);
    Edit6 = header(QStringLiteral("仓库名称"), QStringLiteral("Edit6"), 0, &Label8);
    // The last box is created with width 0 because its start depends on the caption widths before
    // it. It then takes what is left of the strip: starting at x 600 it would get 756 - 2 - 600 =
    // 154.
    Edit6->resize(Panel3->width() - 2 - Edit6->x(), Edit6->height());
    Label8->setObjectName(QStringLiteral("Label8"));
    Label10->setObjectName(QStringLiteral("Label10"));

    // The lines with operator, state pair and totals.
    Panel4 = panel(this, QStringLiteral("Panel4"), {4, 232, 708, 180});
    Panel4->setColor(QColor(128, 128, 0));
    DBGrid2 = new ui::DataGrid(Panel4);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setGeometry(5, 3, 698, 145);
    label(QStringLiteral("操作员"), Panel4, 5, 153, 45);
    Edit7 = edit(Panel4, QStringLiteral("Edit7"), 50, 153, 90, true);
    Panel5 = panel(Panel4, QStringLiteral("Panel5"), {150, 150, 250, 27});
    RadioButton1 = new QRadioButton(QStringLiteral("数据查询状态"), Panel5);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(4, 3, 118, 21);
    RadioButton2 = new QRadioButton(QStringLiteral("数据修改状态"), Panel5);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(126, 3, 118, 21);
    for (QRadioButton* r : {RadioButton1, RadioButton2}) r->setAutoFillBackground(true);
    Label13 = label(QStringLiteral("数量合计"), Panel4, 405, 153, 55);
    Edit8 = edit(Panel4, QStringLiteral("Edit8"), 460, 153, 80, true);
    label(QStringLiteral("金额合计"), Panel4, 545, 153, 55);
    Edit9 = edit(Panel4, QStringLiteral("Edit9"), 600, 153, 100, true);
    for (QLineEdit* e : {Edit8, Edit9}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Text, ui::colors::red());
        e->setPalette(p);
    }

    // The line actions: a click anywhere on a panel (its caption too) runs it.
    auto action = [this](const QString& name, const QRect& rect, const QString& text) {
        auto* p = new ui::TogglePanel(text, this);
        p->setObjectName(name);
        p->setGeometry(rect);
        return p;
    };
    Panel7 = action(QStringLiteral("Panel7"), {716, 240, 44, 50}, QStringLiteral("修改\n数据"));
    Panel8 = action(QStringLiteral("Panel8"), {716, 298, 44, 50}, QStringLiteral("删除\n数据"));
    Panel9 = action(QStringLiteral("Panel9"), {716, 356, 44, 50}, QStringLiteral("此单\n作废"));

    // The add-line row, in view only in the modification state; each caption as wide
    // as the field under it.
    Panel6 = panel(this, QStringLiteral("Panel6"), {4, 450, 756, 64});
    label(QStringLiteral("商品编号"), Panel6, 5, 5, 80);
    Edit10 = edit(Panel6, QStringLiteral("Edit10"), 5, 30, 80);
    SpeedButton1 = new QToolButton(Panel6);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("快速查找"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(86, 30, 21, 21);
    label(QStringLiteral("商品类型"), Panel6, 110, 5, 100);
    ComboBox2 = combo(Panel6, QStringLiteral("ComboBox2"), 110, 30, 100);
    label(QStringLiteral("商品名称"), Panel6, 214, 5, 110);
    ComboBox3 = combo(Panel6, QStringLiteral("ComboBox3"), 214, 30, 110);
    label(QStringLiteral("商品型号"), Panel6, 328, 5, 100);
    ComboBox4 = combo(Panel6, QStringLiteral("ComboBox4"), 328, 30, 100);
    label(QStringLiteral("单位"), Panel6, 432, 5, 50);
    Edit11 = edit(Panel6, QStringLiteral("Edit11"), 432, 30, 50);
    label(QStringLiteral("数量"), Panel6, 486, 5, 70);
    Edit12 = edit(Panel6, QStringLiteral("Edit12"), 486, 30, 70);
    label(QStringLiteral("单价"), Panel6, 560, 5, 80);
    Edit13 = edit(Panel6, QStringLiteral("Edit13"), 560, 30, 80);
    BitBtn4 = new QPushButton(QStringLiteral("增加"), Panel6);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->setGeometry(660, 26, 80, 28);

    // FormCreate.
    FDocKind = 0;
    FNextLineNo = 0;

    // The document shown is the one the list highlights, however the operator got there.
    connect(DBGrid1, &ui::DataGrid::rowChosen, this, guarded([this] { DBGrid1CellClick(); }));
    connect(DateEdit1, &ui::DateEdit::changed, this, guarded([this] { if (!preparing_) DateEdit1Change(); }));
    connect(DateEdit2, &ui::DateEdit::changed, this, guarded([this] { if (!preparing_) DateEdit2Change(); }));
    connect(Edit1, &QLineEdit::textChanged, this, guarded([this] { if (!preparing_) ApplyListFilter(); }));
    connect(Edit2, &QLineEdit::textChanged, this, guarded([this] { if (!preparing_) ApplyListFilter(); }));
    connect(ComboBox1, &QComboBox::currentTextChanged, this, guarded([this] { if (!preparing_) ApplyListFilter(); }));
    connect(ComboBox1, &DropDownComboBox::dropDown, this, guarded([this] { ComboBox1DropDown(); }));
    // These two are not wrapped in guarded because they change widgets and read no data
    // themselves.
    connect(RadioButton1, &QRadioButton::pressed, this, [this] { RadioButton1MouseDown(); });
    connect(RadioButton2, &QRadioButton::pressed, this, [this] { RadioButton2MouseDown(); });
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, guarded([this] { BitBtn4Click(); }));
    connect(Panel7, &ui::TogglePanel::clicked, this, guarded([this] { Panel7Click(); }));
    connect(DBGrid2, &QTableView::doubleClicked, this, guarded([this] { DBGrid2DblClick(); }));
    connect(Panel8, &ui::TogglePanel::clicked, this, guarded([this] { Panel8Click(); }));
    connect(Panel9, &ui::TogglePanel::clicked, this, guarded([this] { Panel9Click(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    connect(Edit10, &QLineEdit::textChanged, this, guarded([this] { Edit10Change(); }));
    connect(ComboBox2, &DropDownComboBox::dropDown, this, guarded([this] { FillGoodsTypeList(ComboBox2); }));
    connect(ComboBox3, &DropDownComboBox::dropDown, this, guarded([this] { FillGoodsNameList(ComboBox3, ComboBox2); }));
    connect(ComboBox4, &DropDownComboBox::dropDown, this,
            guarded([this] { FillGoodsModelList(ComboBox4, ComboBox2, ComboBox3); }));
    // A new type makes the chosen name and model meaningless, and with them the code, unit and
    // price. The quantity in Edit12 does not depend on the goods and is kept.
    connect(ComboBox2, &QComboBox::currentTextChanged, this, [this] {
        ui::setComboText(ComboBox3, {});
        ui::setComboText(ComboBox4, {});
        for (QLineEdit* e : {Edit10, Edit11, Edit13}) e->clear();
    });
    connect(ComboBox3, &QComboBox::currentTextChanged, this, [this] {
        ui::setComboText(ComboBox4, {});
        for (QLineEdit* e : {Edit10, Edit11, Edit13}) e->clear();
    });
    connect(ComboBox4, &QComboBox::currentTextChanged, this, guarded([this] { ComboBox4Change(); }));

    showState(false);
}

TxsddcxxgdyForm::KindQueries& TxsddcxxgdyForm::queries(int kind) {
    // Thrown as db::Error so that a guarded handler reports it like any data failure, instead of
    // indexing outside the twelve slots.
    if (kind < 1 || kind > 12) throw db::Error(QStringLiteral("单据种类无效。"));
    return *queries_[kind - 1];
}

db::Query& TxsddcxxgdyForm::periodList(int kind) { return queries(kind).list; }
db::Query& TxsddcxxgdyForm::documentLookup(int kind) { return queries(kind).lookup; }
db::Query& TxsddcxxgdyForm::lineList(int kind) { return queries(kind).lines; }

// Returns a reference, so one mapping serves readDocument for storing, addedLine for reading and
// emptyDocument for clearing. Handler leaves the switch and is answered by the final return, so
// every path returns a field.
QString& TxsddcxxgdyForm::hiddenField(Hidden field) {
    switch (field) {
        case Hidden::CustomerCode: return FCustomerCode;
        case Hidden::Salesperson: return FSalesperson;
        case Hidden::TransportMode: return FTransportMode;
        case Hidden::IssueMode: return FIssueMode;
        case Hidden::ShipAddress: return FShipAddress;
        case Hidden::PaymentMode: return FPaymentMode;
        case Hidden::Handler: break;
    }
    return FHandler;
}

// Leaves the hidden fields as they are; those change in emptyDocument or with the next load. An
// added line cannot pick them up meanwhile, because addedLine refuses an empty date or voucher
// number. The operator in Edit7 also stays, since it comes from the login and not from the
// document.
void TxsddcxxgdyForm::clearHeader() {
    for (QLineEdit* e : {Edit14, Edit3, Edit4, Edit5, Edit6}) e->clear();
    Edit8->setText(kZero);
    Edit9->setText(kZero);
}

// No separate flag holds the state: it lives in the radio buttons, their colours and the window
// height, which have to change together here.
void TxsddcxxgdyForm::showState(bool modify) {
    // Both calls are needed in either direction. Qt does not let the checked button of an
    // auto-exclusive group be unchecked directly, so it is checking the other one that releases
    // it.
    RadioButton1->setChecked(!modify);
    RadioButton2->setChecked(modify);
    auto look = [](QRadioButton* r, bool chosen) {
        QPalette p = r->palette();
        p.setColor(QPalette::Window, chosen ? ui::colors::yellow() : ui::colors::btnFace());
        p.setColor(QPalette::WindowText, chosen ? ui::colors::red() : ui::colors::black());
        r->setPalette(p);
    };
    look(RadioButton1, !modify);
    look(RadioButton2, modify);
    setClientHeight(modify ? kModifyHeight : kQueryHeight);
}

void TxsddcxxgdyForm::RadioButton1MouseDown() { showState(false); }

// Entering the modification state starts with a blank add-line row, so nothing typed earlier can
// be added to the document now shown.
void TxsddcxxgdyForm::RadioButton2MouseDown() {
    showState(true);
    clearAddRow();
}

void TxsddcxxgdyForm::clearAddRow() {
    for (QLineEdit* e : {Edit10, Edit11, Edit12, Edit13}) e->clear();
    for (QComboBox* c : {ComboBox2, ComboBox3, ComboBox4}) ui::setComboText(c, {});
}

void TxsddcxxgdyForm::setKindLooks(const GoodsBrowseKind& kind, const browse::GoodsBrowseButton& button) {
    const bool lines = !kind.collection;  // the collection is shown and printed only
    // Edit9 is not in this list because the collection still needs it: readLines puts the sum of
    // the received amounts there.
    for (QWidget* w : std::initializer_list<QWidget*>{Label13, Edit8, RadioButton1, RadioButton2, Panel5, Panel7, Panel8, Panel9})
        w->setVisible(lines);
    // Without the action panels, which begin at x 716, the line area can grow by 48 to the right
    // edge: 4 + 756 = 760, where those panels would end. The grid grows by the same 48, from 698
    // to 746.
    Panel4->resize(lines ? 708 : 756, Panel4->height());
    DBGrid2->resize(lines ? 698 : 746, DBGrid2->height());
    Label8->setText(kind.label8);
    Label5->setText(button.label5);
    Label10->setText(kind.label10);
    Label10->setVisible(!kind.label10.isEmpty());
    Edit5->setVisible(!kind.label10.isEmpty());
}

// Prepares the window for one kind and, when show is set, runs it modally. An unknown kind returns
// before anything is touched. The reset comes first, then the new kind, then its list and first
// document, because the later steps read the kind from the form. A db::Error is not caught here
// and reaches the caller.
void TxsddcxxgdyForm::OpenKind(const browse::GoodsBrowseButton& button, bool show) {
    const GoodsBrowseKind* kind = browse::GoodsBrowseKindOf(button.kind);
    if (!kind) return;
    // The period runs from the first of the current month to today: on 15 March 2024 it is
    // 2024-03-01 to 2024-03-15. Both ends come from one reading of the clock, so they cannot fall
    // in different months.
    const QDate today = os::Clock::today();
    const QString begin = dayText(QDate(today.year(), today.month(), 1));
    const QString end = dayText(today);
    {
        // The fields' own handlers would act on the kind shown before: they wait.
        preparing_ = true;
        // The destructor drops the flag on every way out of the block. If an exception left it
        // set, the date and filter boxes would stop responding from then on.
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{preparing_};
        DateEdit1->setText(begin);
        DateEdit2->setText(end);
        Edit1->clear();
        Edit2->clear();
        ui::setComboText(ComboBox1, {});
        clearHeader();
        Edit7->setText(LoginForm ? LoginForm->FOperatorName : QString());
        clearAddRow();
        showState(false);
    }
    setWindowTitle(button.title);
    FDocKind = kind->kind;
    setKindLooks(*kind, button);

    db::Query& list = periodList(FDocKind);
    // Opened with an empty filter to match the filter boxes just cleared.
    db::OpenForPeriod(list, {}, begin, end);
    DBGrid1->setQuery(&list);
    ui::LayoutGrid(DBGrid1, {}, kind->periodListWidths());
    if (!list.isEmpty()) {
        list.first();
        LoadDocument();
    }
    if (show) ShowModal();
}

void TxsddcxxgdyForm::LoadDocument() {
    browse::ReadDocumentOrEmpty([this] { readDocument(); }, [this] { emptyDocument(); });
}

// Reads the lines again for the voucher in Edit3 and keeps the header and hidden values, so
// several lines can be added to one document in a row. LoadDocument, by contrast, starts again
// from the highlighted list row.
void TxsddcxxgdyForm::ReloadLines() {
    browse::ReadDocumentOrEmpty([this] { readLines(); }, [this] { emptyDocument(); });
}

// Clears the boxes even without a kind. With one, it also clears the hidden values that kind loads
// and closes its lines, and closed lines are what makes hasCurrentLine turn down further
// corrections.
void TxsddcxxgdyForm::emptyDocument() {
    clearHeader();
    const GoodsBrowseKind* k = kind();
    if (!k) return;
    for (const GoodsBrowseKind::HiddenValue& h : k->hidden) hiddenField(h.field).clear();
    lineList(k->kind).close();
}

// Builds the header from two sources: the current list row gives both voucher numbers and usually
// the partner, and the lookup by voucher gives the date, Edit6 and the hidden values. With a
// closed or empty list it returns without touching the display, so callers clear the old document
// themselves.
void TxsddcxxgdyForm::readDocument() {
    const GoodsBrowseKind* k = kind();
    if (!k) return;
    db::Query& list = periodList(k->kind);
    if (!list.isOpen() || list.isEmpty()) return;
    Edit3->setText(list.fieldByName(QStringLiteral("凭证号")).asString());
    Edit4->setText(list.fieldByName(QStringLiteral("原凭证号")).asString());
    if (!k->listPartnerField.isEmpty()) Edit5->setText(list.fieldByName(k->listPartnerField).asString());
    // The search uses the trimmed number while Edit3 keeps the text as stored, since some kinds
    // print it untrimmed.
    const QString voucher = Edit3->text().trimmed();

    db::Query& lookup = documentLookup(k->kind);
    lookup.close();
    lookup.setParam(QStringLiteral("pzh"), voucher);
    lookup.open();
    if (!lookup.isEmpty()) {
        lookup.first();
        Edit14->setText(dayText(lookup.fieldByName(k->dateColumn).asDate()));
        const db::Field extra = lookup.fieldByName(k->extraColumn);
        Edit6->setText(k->extraIsDate ? dayText(extra.asDate()) : extra.asString());
        // Comes after the list's partner was set, so a kind that names a lookup column for its
        // partner shows that value instead.
        if (!k->partnerLookupColumn.isEmpty()) Edit5->setText(lookup.fieldByName(k->partnerLookupColumn).asString());
        for (const GoodsBrowseKind::HiddenValue& h : k->hidden) hiddenField(h.field) = lookup.fieldByName(h.column).asString();
    } else {
        // No row carries the voucher any more (its lines were all deleted): nothing of an
        // earlier document may stay in the header, or a line added now would mix the two.
        emptyDocument();
    }
    // Runs in both cases. After emptyDocument Edit3 is blank, so the lines are read for an empty
    // number and the grid and totals no longer refer to the vanished voucher.
    readLines();
}

// Closes the query before giving it the new voucher and order, then opens it and hands it to the
// grid. The totals are summed from the rows just read, so after each stored change this has to run
// again for them to be right.
void TxsddcxxgdyForm::readLines() {
    const GoodsBrowseKind* k = kind();
    if (!k) return;
    db::Query& lines = lineList(k->kind);
    lines.close();
    lines.setParam(QStringLiteral("pzh"), Edit3->text().trimmed());
    lines.setSort(k->sortLinesByNo ? QStringLiteral("[序号]") : QString());
    lines.open();
    DBGrid2->setQuery(&lines);
    ui::LayoutGrid(DBGrid2, {}, k->lineListWidths());
    // The collection has one total, the received amounts, and its Edit8 is hidden; the other kinds
    // total quantity and amount.
    if (k->collection)
        ui::SumColumns(lines, {{QStringLiteral("已收金额"), Edit9}});
    else
        ui::SumColumns(lines, {{QStringLiteral("数量"), Edit8}, {QStringLiteral("金额"), Edit9}});
    // Leaves the cursor on the first line, which the change and delete panels act on until the
    // operator chooses another.
    lines.first();
}

db::Filter TxsddcxxgdyForm::listFilter(const GoodsBrowseKind& kind) const {
    // Each typed value is matched as written, anywhere in its column.
    db::Filter filter;
    const std::pair<QString, QString> sources[] = {
        {QStringLiteral("凭证号"), Edit1->text()},
        {QStringLiteral("原凭证号"), Edit2->text()},
        {kind.listPartnerField, ComboBox1->currentText()},
    };
    // A blank box adds no condition, and a kind without a partner column ignores ComboBox1. With
    // 12 typed as voucher number and the other two blank, the filter has one condition, a voucher
    // number containing 12; with all three blank it is empty.
    for (const auto& [column, text] : sources) {
        const QString value = text.trimmed();
        if (column.isEmpty() || value.isEmpty()) continue;
        filter.like(column, value, db::LikeMode::Contains);
    }
    return filter;
}

// Reads the period again from the two date boxes and keeps the typed filters in force. Used when
// the period changes and after a document was voided, as both can change which vouchers belong in
// the list.
void TxsddcxxgdyForm::reopenPeriodList(const GoodsBrowseKind& kind) {
    db::Query& list = periodList(kind.kind);
    db::OpenForPeriod(list, listFilter(kind), DateEdit1->text(), DateEdit2->text(), QStringLiteral("[凭证号]"));
    ui::LayoutGrid(DBGrid1, {}, kind.periodListWidths());
}

void TxsddcxxgdyForm::DateEdit1Change() {
    const GoodsBrowseKind* k = kind();
    if (k) {
        reopenPeriodList(*k);
        lineList(k->kind).close();
    }
    // Cleared before the test for an empty list, so a period without documents shows a blank
    // header and not the last document.
    clearHeader();
    if (!k || periodList(k->kind).isEmpty()) return;
    periodList(k->kind).first();
    LoadDocument();
}

// Narrows the list already read, without asking for the dates again, and then loads the first
// document that remains. The old filter is switched off and removed before the new one is set, and
// filtering is switched on again just when there is a condition, so blank boxes bring back the
// whole period.
void TxsddcxxgdyForm::ApplyListFilter() {
    const GoodsBrowseKind* k = kind();
    if (k) {
        db::Query& list = periodList(k->kind);
        list.setFiltered(false);
        list.setFilter({});
        const db::Filter filter = listFilter(*k);
        list.setFilter(filter);
        list.setFiltered(!filter.isEmpty());
        // The list may be closed, as FormClose leaves it, and the test for an empty list below
        // needs it open.
        if (!list.isOpen()) list.open();
        lineList(k->kind).close();
    }
    clearHeader();
    if (!k || periodList(k->kind).isEmpty()) return;
    periodList(k->kind).first();
    LoadDocument();
}

// Read anew at each drop-down, so the names follow the dates now in the boxes; the other filters
// do not narrow them. A kind without a pick column gets an empty list, which also removes names
// left from the kind shown before.
void TxsddcxxgdyForm::ComboBox1DropDown() {
    QStringList names;
    const GoodsBrowseKind* k = kind();
    if (k && !k->pickColumn.isEmpty()) {
        db::Query& picks = queries(k->kind).picks;
        picks.close();
        picks.setParam(QStringLiteral("sBeginTime"), DateEdit1->text());
        picks.setParam(QStringLiteral("sEndTime"), DateEdit2->text());
        picks.open();
        for (picks.first(); !picks.eof(); picks.next()) names << picks.field(0).asString();
        picks.close();
    }
    SetComboItems(ComboBox1, names);
}

// Takes the text from the screen and the loaded hidden values, with no new read. Date and Edit6
// are trimmed for every kind, the hidden values go out as loaded, and the trimmed flag governs the
// two voucher numbers, Edit5 and the operator.
QString TxsddcxxgdyForm::printValue(PrintSource source, bool trimmed) const {
    auto text = [trimmed](const QLineEdit* e) { return trimmed ? e->text().trimmed() : e->text(); };
    switch (source) {
        case PrintSource::Date: return Edit14->text().trimmed();
        case PrintSource::Voucher: return text(Edit3);
        case PrintSource::OriginalVoucher: return text(Edit4);
        case PrintSource::Edit5: return text(Edit5);
        case PrintSource::Edit6: return Edit6->text().trimmed();
        case PrintSource::Operator: return text(Edit7);
        case PrintSource::Handler: return FHandler;
        case PrintSource::ShipAddress: return FShipAddress;
        case PrintSource::Salesperson: break;
    }
    return FSalesperson;
}

// Header labels follow the order of the kind's printed list, and the lines come from the same
// query the grid shows, so the print matches the document on screen.
void TxsddcxxgdyForm::BitBtn1Click() {
    const GoodsBrowseKind* k = kind();
    if (!k) return;
    report::HeaderValues values;
    for (const GoodsBrowseKind::Printed& p : k->printed) values.append({p.label, printValue(p.source, k->printTrimmed)});
    report::PrintWithTitle(*k->report(), k->titleWord, values, &lineList(k->kind));
}

// Closes the lists and lines of all twelve kinds, since several may have been opened in turn while
// the window existed. The filter is switched off as well, so a kind does not start filtered the
// next time.
void TxsddcxxgdyForm::FormClose() {
    for (auto& q : queries_) {
        q->lines.close();
        q->list.close();
        q->list.setFiltered(false);
    }
}

void TxsddcxxgdyForm::BitBtn3Click() {
    FormClose();
    closeFromCode();
}

// The base class decides first. If the close is refused, the queries stay open and the window goes
// on working with its document.
void TxsddcxxgdyForm::closeEvent(QCloseEvent* event) {
    ui::Form::closeEvent(event);
    if (event->isAccepted()) FormClose();
}

void TxsddcxxgdyForm::SpeedButton1Click() { OpenGoodsFile(kPickForBrowser, Edit10); }

// Runs at every keystroke, so a half-typed code that matches nothing leaves the other boxes alone.
// A match brings the sales price with four decimals, 12.5 as 12.5000, which the operator may
// overwrite.
void TxsddcxxgdyForm::Edit10Change() {
    const QString code = Edit10->text().trimmed();
    if (code.isEmpty()) return;
    const std::optional<GoodsItem> goods = FindGoodsByCode(code);
    if (!goods) return;
    // Set from the outside in, with unit and price last: the change handlers of the type and name
    // boxes clear what depends on them, so a value set before its parent could be lost.
    ui::setComboText(ComboBox2, goods->goods.type);
    ui::setComboText(ComboBox3, goods->goods.name);
    ui::setComboText(ComboBox4, goods->goods.model);
    Edit11->setText(goods->unit);
    Edit13->setText(FormatFloat(QStringLiteral("0.0000"), goods->salesPrice));
}

// The way back from Edit10Change: a full type, name and model finds the code. With one of the
// three empty there is no search, which also covers the moments when the boxes are being cleared.
void TxsddcxxgdyForm::ComboBox4Change() {
    const GoodsTriple triple{ComboBox2->currentText(), ComboBox3->currentText(), ComboBox4->currentText()};
    if (triple.type.isEmpty() || triple.name.isEmpty() || triple.model.isEmpty()) return;
    const std::optional<GoodsItem> goods = FindGoodsByTriple(triple);
    if (!goods) return;
    Edit10->setText(goods->code);
    Edit11->setText(goods->unit);
    Edit13->setText(FormatFloat(QStringLiteral("0.0000"), goods->salesPrice));
}

// The shared precondition of changing, deleting and voiding. It refuses a missing kind, the
// collection, closed or empty lines and a grid without a current row; after true the caller may
// use the kind pointer and read fields of the current line.
bool TxsddcxxgdyForm::hasCurrentLine(const GoodsBrowseKind* kind) {
    if (!kind || !kind->correctable()) return false;
    const db::Query& lines = lineList(kind->kind);
    return lines.isOpen() && !lines.isEmpty() && lines.currentRow() >= 0;
}

namespace {

// A header box's day, written as the tables hold dates; the box shows it as "yyyy-mm-dd".
std::optional<QString> readDay(QLineEdit* box, const QString& name) {
    // The text has to be a real day in exactly this form: 2024-02-30 and an empty box both fail.
    // The message names the box, and the caller stops on nullopt.
    const QDate day = QDate::fromString(box->text().trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) {
        ui::ShowError(name + QStringLiteral("不是有效的日期（yyyy-mm-dd）！"));
        return std::nullopt;
    }
    return dayText(day);
}

}  // namespace

// Checks the add-line row and turns it into statement parameters, writing nothing. On nullopt the
// operator has already been told why, so the caller just returns. The line number is missing from
// the map because BitBtn4Click works it out.
std::optional<QVariantMap> TxsddcxxgdyForm::addedLine(const GoodsBrowseKind& kind) {
    // Required, in this order; the first empty one is named and focused.
    struct Required {
        QWidget* field;
        QString text;
        const char* message;
    };
    // Goods code, model and unit are not in the list, so a line can be added without them. Date
    // and voucher are, although their boxes are read-only: they are empty when no document is
    // loaded, and this is what stops a line without one.
    QList<Required> required = {
        {Edit12, Edit12->text(), "数量不能为空！"},
        {Edit13, Edit13->text(), "单价不能为空！"},
        {ComboBox2, ComboBox2->currentText(), "商品类型不能为空！"},
        {ComboBox3, ComboBox3->currentText(), "商品名称不能为空！"},
        {Edit14, Edit14->text(), "日期不能为空！"},
        {Edit3, Edit3->text(), "凭证号不能为空！"},
    };
    if (!kind.label10.isEmpty()) required.append({Edit5, Edit5->text(), "客户名称不能为空！"});  // the stocktake has no partner
    for (const Required& r : required) {
        if (!r.text.trimmed().isEmpty()) continue;
        ui::ShowError(QString::fromUtf8(r.message));
        r.field->setFocus();
        return std::nullopt;
    }
    // A lone minus sign passes the test for empty boxes but is not a number, so it counts as zero.
    for (QLineEdit* e : {Edit12, Edit13})
        if (e->text().trimmed() == QLatin1String("-")) e->setText(QStringLiteral("0"));

    // Every typed value is converted before anything is written.
    const std::optional<double> quantity = ReadNumberField(Edit12, QStringLiteral("数量"));
    if (!quantity) return std::nullopt;
    const std::optional<double> price = ReadNumberField(Edit13, QStringLiteral("单价"));
    if (!price) return std::nullopt;
    const std::optional<QString> date = readDay(Edit14, QStringLiteral("日期"));
    if (!date) return std::nullopt;

    QVariantMap v;
    v.insert(kind.dateParam, *date);
    v.insert(QStringLiteral("pzh"), Edit3->text().trimmed());
    v.insert(QStringLiteral("ypzh"), Edit4->text().trimmed());
    // Fills the header columns this line repeats, so that it carries the same header as the rows
    // of the loaded document. The values come from what readDocument stored, not from a new read.
    for (const GoodsBrowseKind::AddedColumn& a : kind.added) {
        switch (a.source) {
            case browse::AddedSource::HiddenValue: v.insert(a.param, hiddenField(a.field)); break;
            case browse::AddedSource::Edit5: v.insert(a.param, Edit5->text().trimmed()); break;
            case browse::AddedSource::Edit6: v.insert(a.param, Edit6->text().trimmed()); break;
            // Edit6 holds a date for these kinds, so it is checked like the document date, and the
            // error uses the kind's own caption for the box.
            case browse::AddedSource::Edit6Date: {
                const std::optional<QString> day = readDay(Edit6, kind.label8);
                if (!day) return std::nullopt;
                v.insert(a.param, *day);
                break;
            }
        }
    }
    v.insert(QStringLiteral("spbh"), Edit10->text().trimmed());
    v.insert(QStringLiteral("splx"), ComboBox2->currentText().trimmed());
    v.insert(QStringLiteral("spmc"), ComboBox3->currentText().trimmed());
    v.insert(QStringLiteral("spxh"), ComboBox4->currentText().trimmed());
    v.insert(QStringLiteral("dw"), Edit11->text().trimmed());
    // Quantity and price are stored with two decimals, the amount is worked out from the full
    // values. For 3 at 1.234 the stored price is 1.23, but the amount starts from 3.702, where the
    // rounded price would give 3.69.
    v.insert(QStringLiteral("sl"), RoundDecimals(*quantity, 2));
    v.insert(QStringLiteral("dj"), RoundDecimals(*price, 2));
    // From the two typed numbers, not from the rounded ones.
    v.insert(QStringLiteral("je"), RoundedLineAmount(*quantity, *price));
    v.insert(QStringLiteral("bz"), QString(QLatin1String("")));
    return v;
}

void TxsddcxxgdyForm::BitBtn4Click() {
    const GoodsBrowseKind* k = kind();
    if (!k) return;
    const std::optional<QVariantMap> values = addedLine(*k);
    if (!values) return;
    if (k->correctable()) {
        const db::Query& lines = lineList(k->kind);
        // The new line goes to the end: with four lines it becomes number 5, and with none or a
        // closed list number 1. This counts on the numbers running from 1 without gaps, which
        // Panel8Click restores after each deletion.
        const int next = lines.isOpen() ? lines.recordCount() + 1 : 1;
        try {
            db::Transaction transaction;
            db::Query insert(k->insertLineSql());
            insert.setParam(QStringLiteral("xh"), next);
            // The map's keys are the parameter names of the insert statement without the colon, so
            // a column added to a kind needs the same name in both places.
            for (auto it = values->begin(); it != values->end(); ++it) insert.setParam(it.key(), it.value());
            insert.execSQL();
            transaction.commit();
        } catch (const db::Error& e) {
            ui::ShowError(e.message());  // nothing written; the row keeps what was typed
            return;
        }
        // Set after the commit, so a failed insert leaves the previous number in place.
        FNextLineNo = next;
        ReloadLines();
    }
    clearAddRow();
}

// The line dialog gets this form and the open line query before ShowModal, which blocks until the
// dialog is closed. The voucher goes along trimmed, in the form the other corrections use.
void TxsddcxxgdyForm::Panel7Click() {
    const GoodsBrowseKind* k = kind();
    if (!hasCurrentLine(k) || !djxgForm) return;
    djxgForm->FBrowser = this;
    djxgForm->ShowLine(k->kind, Edit3->text().trimmed(), lineList(k->kind));
    djxgForm->ShowModal();
}

// Deletes the current line and closes the gap it leaves. Both happen in one transaction, so a
// failure while renumbering also keeps the deletion from being stored.
void TxsddcxxgdyForm::Panel8Click() {
    const GoodsBrowseKind* k = kind();
    if (!hasCurrentLine(k)) return;
    if (!ui::Confirm(QStringLiteral("您确定删除本记录吗？"), QStringLiteral("删除"))) return;
    db::Query& lines = lineList(k->kind);
    // Voucher and line number are read while the line is still current and before anything is
    // written.
    const QString voucher = Edit3->text().trimmed();
    const qlonglong lineNo = lines.fieldByName(QStringLiteral("序号")).asInteger();
    try {
        db::Transaction transaction;
        db::Query remove(k->deleteLineSql());
        remove.setParam(QStringLiteral("xh"), lineNo);
        remove.setParam(QStringLiteral("pzh"), voucher);
        remove.execSQL();
        // The remaining lines numbered 1, 2, 3, ... in the order of their numbers, every
        // row written; the row id tells apart lines that carry the same number.
        db::Query rows(QStringLiteral("select rowid from [%1] where [凭证号]=:pzh order by [序号],rowid").arg(k->table));
        rows.setParam(QStringLiteral("pzh"), voucher);
        rows.open();
        // The table name is put into the text because SQL takes parameters for values, not for
        // names. One statement then serves all rows with new parameters each time.
        db::Query renumber(QStringLiteral("update [%1] set [序号]=:xh where rowid=:id").arg(k->table));
        int no = 0;
        for (rows.first(); !rows.eof(); rows.next()) {
            renumber.setParam(QStringLiteral("xh"), ++no);
            renumber.setParam(QStringLiteral("id"), rows.field(0).asInteger());
            renumber.execSQL();
        }
        transaction.commit();
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
    }
    ReloadLines();  // the document as stored, after the deletion or without it
}

// Removes every row of the voucher, not just the current line, which is needed here merely as
// proof that a document is loaded.
void TxsddcxxgdyForm::Panel9Click() {
    const GoodsBrowseKind* k = kind();
    if (!hasCurrentLine(k)) return;
    if (!ui::Confirm(QStringLiteral("您确定该单据作废吗？"), QStringLiteral("作废"))) return;
    try {
        db::Transaction transaction;
        db::Query remove(k->voidSql());
        remove.setParam(QStringLiteral("pzh"), Edit3->text().trimmed());
        remove.execSQL();
        transaction.commit();
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        // The deletion was not committed, so the document still exists and is shown again as
        // stored; the period list needs no new read.
        ReloadLines();
        return;
    }
    // Voided: nothing of the document stays shown, whether or not the list reads again.
    emptyDocument();
    // Handled apart from the deletion, which is already committed: a failure here concerns the
    // list alone, and the message says that the voiding itself succeeded. After a successful read
    // no document is loaded; the header stays blank until the operator chooses a row.
    try {
        reopenPeriodList(*k);
    } catch (const db::Error& e) {
        ui::ShowError(QStringLiteral("该单据已作废，但单据列表没有重新读出：") + e.message());
    }
}
