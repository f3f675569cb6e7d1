/*
 * Lists the documents of one money kind for a period, shows the header and lines of the
 * highlighted one, and hands them to the report. FMoneyKind is the shared state: PrepareForKind()
 * sets it and the handlers use it to pick that kind's queries from lists_. A change of kind, date,
 * partner or row leads to LoadDocument(), which reads the current row of the period list, so that
 * list must be open and not empty. FormClose() closes the lists and switches their filters off,
 * which the next PrepareForKind() relies on.
 */
#include "browse/qlglcxxgdyform.h"

#include "browse/documentread.h"
#include "common/format.h"
#include "masterfiles/dropdowncombo.h"
#include "os/clock.h"
#include "trade/moneyreportform.h"
#include "ui/colors.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/messagebox.h"
#include "ui/panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

TqlglcxxgdyForm* qlglcxxgdyForm = nullptr;

// The four queries of one kind, kept for the life of the form. Their SQL is fixed here; later
// calls change only parameters and filters, so the grids can hold plain pointers to them.
struct TqlglcxxgdyForm::KindLists {
    explicit KindLists(const MoneyBrowseKind& k)
        : list(k.periodListSql()), find(k.lookupSql()), single(k.lineListSql()), khmc(k.partnerListSql()) {
        // The stem makes the names: qtsr gives ADOQ_qtsrcx, ADOQ_findqtsr, ADOQ_singleqtsr and
        // ADOQ_qtsrkhmc.
        list.setObjectName(QStringLiteral("ADOQ_%1cx").arg(k.stem));
        find.setObjectName(QStringLiteral("ADOQ_find%1").arg(k.stem));
        single.setObjectName(QStringLiteral("ADOQ_single%1").arg(k.stem));
        khmc.setObjectName(QStringLiteral("ADOQ_%1khmc").arg(k.stem));
    }
    db::Query list;    // period list
    db::Query find;    // document lookup
    db::Query single;  // line list
    db::Query khmc;    // partner list
};

namespace {

// The period list's columns: number, partner, handler.
const QList<int> kOpenedWidths = {90, 130, 80};
// Used when a date change fills the list again: the handler column is then 60 wide, against 80 at
// the first opening.
const QList<int> kRefreshedWidths = {90, 130, 60};

QLabel* label(const QString& text, QWidget* parent, int x, int y, int w = 60) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 20);
    return l;
}

// The colours go into a copy of the field's own palette, so the roles not named here keep their
// values.
QLineEdit* readOnlyField(QWidget* parent, const QRect& geometry, const QColor& base, const QColor& text) {
    auto* e = new QLineEdit(parent);
    e->setGeometry(geometry);
    e->setReadOnly(true);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, text);
    e->setPalette(p);
    return e;
}

// The frame is the part of the panel its grid leaves free: a grid of 396 x 156 placed at (2, 2) in
// a panel of 400 x 160 shows a border 2 pixels wide.
ui::Panel* framePanel(QWidget* parent, const QRect& geometry, const QColor& frame) {
    auto* panel = new ui::Panel(parent);
    panel->setGeometry(geometry);
    panel->setColor(frame);
    return panel;
}

}  // namespace

// Places the controls at fixed positions and connects them. The captions that depend on the kind
// stay empty until PrepareForKind() writes them.
TqlglcxxgdyForm::TqlglcxxgdyForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("钱流管理查询打印"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The panels fill this size exactly: 404 + 268 = 672 across the top, and 196 + 203 = 399 down
    // to the end of the line panel.
    setFixedBorder(672, 399);

    // Kind n lives at index n - 1, the same shift the four accessors below make.
    for (const MoneyBrowseKind& k : MoneyBrowseKinds()) lists_[k.id - 1] = std::make_unique<KindLists>(k);

    Panel1 = framePanel(this, QRect(0, 0, 400, 160), ui::colors::red());
    DBGrid1 = new ui::DataGrid(Panel1);
    DBGrid1->setGeometry(2, 2, 396, 156);
    DBGrid1->setRowSelect(true);
    QFont gridFont = DBGrid1->font();
    gridFont.setPixelSize(12);
    DBGrid1->setFont(gridFont);
    QPalette gridPalette = DBGrid1->palette();
    gridPalette.setColor(QPalette::Text, QColor(0, 0, 255));
    DBGrid1->setPalette(gridPalette);

    Panel2 = new ui::Panel(this);
    Panel2->setGeometry(404, 0, 268, 110);
    Label1 = label(QStringLiteral("录单日期"), Panel2, 8, 10);
    DateEdit1 = new ui::DateEdit(Panel2);
    DateEdit1->setGeometry(70, 10, 120, 22);
    Label2 = label(QStringLiteral("至"), Panel2, 8, 42);
    DateEdit2 = new ui::DateEdit(Panel2);
    DateEdit2->setGeometry(70, 42, 120, 22);
    Label3 = label(QStringLiteral("单位名称"), Panel2, 8, 74);
    ComboBox1 = new DropDownComboBox(Panel2);
    ComboBox1->setGeometry(70, 74, 190, 22);

    BitBtn1 = new QPushButton(QStringLiteral("打印"), this);
    BitBtn1->setGeometry(440, 122, 80, 28);
    BitBtn3 = new QPushButton(QStringLiteral("退出"), this);
    BitBtn3->setGeometry(560, 122, 80, 28);

    Panel3 = new ui::Panel(this);
    Panel3->setGeometry(0, 162, 672, 32);
    const QColor headerBase(240, 251, 255);
    const QColor headerText = ui::colors::green();
    Label4 = label(QStringLiteral("录单日期"), Panel3, 4, 6, 52);
    Edit1 = readOnlyField(Panel3, QRect(56, 5, 100, 22), headerBase, headerText);
    Label5 = label(QStringLiteral("单据编号"), Panel3, 162, 6, 52);
    Edit2 = readOnlyField(Panel3, QRect(214, 5, 120, 22), headerBase, headerText);
    Label6 = label(QString(), Panel3, 340, 6, 52);
    Edit3 = readOnlyField(Panel3, QRect(392, 5, 140, 22), headerBase, headerText);
    Label7 = label(QStringLiteral("经手人"), Panel3, 538, 6, 44);
    Edit4 = readOnlyField(Panel3, QRect(582, 5, 86, 22), headerBase, headerText);

    Panel4 = framePanel(this, QRect(0, 196, 672, 203), ui::colors::green());
    DBGrid2 = new ui::DataGrid(Panel4);
    DBGrid2->setGeometry(2, 2, 668, 174);  // above the account line, until a kind hides it
    const auto accountLabel = [this](int x) {
        QLabel* l = label(QString(), Panel4, x, 178, 60);
        // A QLabel does not paint its own background by default; without this the Window colour
        // set below would not be used.
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, ui::colors::green());
        p.setColor(QPalette::WindowText, ui::colors::yellow());
        l->setPalette(p);
        return l;
    };
    Label14 = accountLabel(8);
    Edit5 = readOnlyField(Panel4, QRect(70, 177, 200, 22), palette().color(QPalette::Base), QColor(0, 0, 255));
    Label15 = accountLabel(340);
    Edit6 = readOnlyField(Panel4, QRect(402, 177, 140, 22), palette().color(QPalette::Base), ui::colors::red());

    // The document shown is the one the list highlights, however the operator got there.
    connect(DBGrid1, &ui::DataGrid::rowChosen, this, [this] {
        // LoadDocument() passes a failed read on after emptying the display, so the message
        // appears over an empty document and not over the previous one.
        try {
            DBGrid1CellClick();
        } catch (const db::Error& e) {
            ui::ShowError(e.message());
        }
    });
    connect(ComboBox1, &DropDownComboBox::dropDown, this, [this] { ComboBox1DropDown(); });
    // This signal comes for typed text as well as for a chosen entry, so both filter the list, and
    // typing does so at every change.
    connect(ComboBox1, &QComboBox::editTextChanged, this, [this] { ComboBox1Change(); });
    connect(DateEdit1, &ui::DateEdit::changed, this, [this] { DateEdit1Change(); });
    connect(DateEdit2, &ui::DateEdit::changed, this, [this] { DateEdit2Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    // QDialog sends finished however the dialog ends, so the lists are closed for the window's
    // close button too and not just for BitBtn3.
    connect(this, &QDialog::finished, this, [this] { FormClose(); });
}

// Defined here because the unique_ptr members need the complete KindLists to delete it, and the
// header only declares that type.
TqlglcxxgdyForm::~TqlglcxxgdyForm() = default;

// at() checks the range: kind 0, the state before the first opening, becomes a huge index and
// throws std::out_of_range. Handlers therefore check the kind before they ask for a list.
db::Query& TqlglcxxgdyForm::periodList(int kind) { return lists_.at(kind - 1)->list; }
db::Query& TqlglcxxgdyForm::lookup(int kind) { return lists_.at(kind - 1)->find; }
db::Query& TqlglcxxgdyForm::lineList(int kind) { return lists_.at(kind - 1)->single; }
db::Query& TqlglcxxgdyForm::partnerList(int kind) { return lists_.at(kind - 1)->khmc; }

// Brings the form into the opening state for a kind; an unknown number leaves everything as it
// was. Captions and FMoneyKind are set before the period list is opened, so if that open fails the
// form already belongs to the new kind.
void TqlglcxxgdyForm::PrepareForKind(int kind) {
    const MoneyBrowseKind* k = MoneyBrowseKindOf(kind);
    if (!k) return;
    // The period of this month (first day to today). The fields are written without
    // running their own handlers: the kind shown before must not refresh for them.
    const QDate today = os::Clock::today();
    // The 01 in the pattern is literal text, so on the 17th of a month the period runs from day 01
    // to day 17 of that month.
    const QString begin = today.toString(QStringLiteral("yyyy-MM-01"));
    const QString end = today.toString(QStringLiteral("yyyy-MM-dd"));
    {
        // The blockers last until the closing brace, after which changes made by the operator
        // reach DateEdit1Change() again.
        const QSignalBlocker b1(DateEdit1), b2(DateEdit2);
        DateEdit1->setText(begin);
        DateEdit2->setText(end);
    }
    emptyHeader();
    ui::setComboText(ComboBox1, QString());

    setWindowTitle(k->title);
    Label6->setText(k->partnerColumn());
    const bool account = !k->accountCaption().isEmpty();
    const bool amount = !k->amountCaption().isEmpty();
    if (account) Label14->setText(k->accountCaption());
    if (amount) Label15->setText(k->amountCaption());
    Label14->setVisible(account);
    Edit5->setVisible(account);
    Label15->setVisible(amount);
    Edit6->setVisible(amount);
    // With the account line the grid ends at 2 + 174 = 176, just above the fields at 177. Without
    // it the grid ends at 2 + 199 = 201, which leaves the 2 pixel frame in the panel of 203.
    DBGrid2->resize(DBGrid2->width(), k->lineGridHeight());
    FMoneyKind = kind;

    db::Query& list = periodList(kind);
    // Closed first so that open() runs the select again with the new period; the parameters alone
    // would not change rows already read.
    list.close();
    list.setParam(QStringLiteral("sBeginTime"), begin);
    list.setParam(QStringLiteral("sEndTime"), end);
    list.open();
    DBGrid1->setQuery(&list);
    ui::LayoutGrid(DBGrid1, {}, kOpenedWidths);
    // With no document in the month there is no current row to read, and the header stays as
    // emptyHeader() left it.
    if (!list.isEmpty()) {
        list.first();
        LoadDocument(*k);
    }
}

// Both parts of the display are emptied when either read fails, even if the header had already
// been filled. The error then goes on to the caller.
void TqlglcxxgdyForm::LoadDocument(const MoneyBrowseKind& kind) {
    browse::ReadDocumentOrEmpty([&] { readDocument(kind); },
                                [&] {
                                    emptyHeader();
                                    lineList(kind.id).close();
                                });
}

// Fills the header from two places: number, partner and handler from the current list row, and
// date, account and amount from a lookup by number. The lines follow from a third query with the
// same number.
void TqlglcxxgdyForm::readDocument(const MoneyBrowseKind& kind) {
    db::Query& list = periodList(kind.id);
    Edit2->setText(list.fieldByName(QStringLiteral("单据编号")).asString());
    Edit3->setText(list.fieldByName(kind.partnerColumn()).asString());
    Edit4->setText(list.fieldByName(QStringLiteral("经手人")).asString());
    // Kept in a local because emptyHeader() below may clear Edit2 before the line query needs the
    // number.
    const QString number = Edit2->text().trimmed();

    db::Query& find = lookup(kind.id);
    find.close();
    find.setParam(QStringLiteral("djbh"), number);
    find.open();
    if (!find.isEmpty()) {
        find.first();
        const db::Field date = find.fieldByName(QStringLiteral("录单日期"));
        Edit1->setText(date.isNull() ? QString() : date.asDate().toString(QStringLiteral("yyyy-MM-dd")));
        // lookupSql() selects the account and amount only for kinds that have them, so the caption
        // is tested before the field is asked for.
        if (!kind.accountCaption().isEmpty()) Edit5->setText(find.fieldByName(kind.accountCaption()).asString());
        if (!kind.amountCaption().isEmpty())
            Edit6->setText(FormatFloat(QStringLiteral("0.00"), find.fieldByName(kind.amountCaption()).asFloat()));
    } else {
        // No row carries the number any more: nothing of an earlier document stays shown.
        emptyHeader();
    }

    // The lines are asked for even when the lookup found no row, so the grid is bound to this
    // number's result, possibly an empty one, and no longer to the previous document's lines.
    db::Query& lines = lineList(kind.id);
    lines.close();
    lines.setParam(QStringLiteral("djbh"), number);
    lines.open();
    DBGrid2->setQuery(&lines);
    ui::LayoutGrid(DBGrid2, {}, kind.lineWidths());
}

void TqlglcxxgdyForm::emptyHeader() {
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) e->clear();
}

// Matches the text anywhere in the kind's partner column: typing 公司 keeps each partner whose name
// contains it. ComboBox1Change() and DateEdit1Change() share it, so both narrow the list by the
// same rule.
db::Filter TqlglcxxgdyForm::partnerFilter(const MoneyBrowseKind& kind, const QString& value) {
    // The typed text is data: a quote or a star in it is matched as that character.
    return db::Filter().like(QLatin1Char('[') + kind.partnerColumn() + QLatin1Char(']'), value, db::LikeMode::Contains);
}

void TqlglcxxgdyForm::DBGrid1CellClick() {
    const MoneyBrowseKind* k = MoneyBrowseKindOf(FMoneyKind);
    db::Query* shown = DBGrid1->query();
    // The grid may still hold another kind's list, for example after PrepareForKind() set the new
    // kind and then failed to open its list. Reading by the new kind would then take a row the
    // operator does not see, so such a choice is ignored.
    if (!k || !shown || shown != &periodList(k->id) || !shown->isOpen() || shown->isEmpty()) return;
    LoadDocument(*k);
}

// Asks for the partners each time the list drops down, with the dates as they stand now. It does
// not use the filtered period list, so after one partner was chosen the others are still offered.
void TqlglcxxgdyForm::ComboBox1DropDown() {
    const MoneyBrowseKind* k = MoneyBrowseKindOf(FMoneyKind);
    if (!k) return;
    db::Query& partners = partnerList(k->id);
    partners.close();
    partners.setParam(QStringLiteral("sBeginTime"), DateEdit1->text());
    partners.setParam(QStringLiteral("sEndTime"), DateEdit2->text());
    partners.open();
    QStringList items;
    for (partners.first(); !partners.eof(); partners.next()) {
        const QString name = partners.field(0).asString();
        // An empty entry is left out because an empty text in the box means no filter, not a
        // search for documents without a partner.
        if (!name.isEmpty()) items.append(name);
    }
    SetComboItems(ComboBox1, items);
}

// Narrows the period list by its filter without setting its dates again, then shows the first
// document left. If five documents are listed and two match, the first of those two is loaded; if
// none match, header and lines stay empty.
void TqlglcxxgdyForm::ComboBox1Change() {
    const MoneyBrowseKind* k = MoneyBrowseKindOf(FMoneyKind);
    const QString value = ComboBox1->currentText().trimmed();
    if (k) {
        db::Query& list = periodList(k->id);
        if (!value.isEmpty()) {
            // The filter is off while its condition is replaced, and switched on again only with
            // the new one.
            list.setFiltered(false);
            list.setFilter(partnerFilter(*k, value));
            list.setFiltered(true);
            if (!list.isOpen()) list.open();
            lineList(k->id).close();
        } else {
            // Clearing the text works on whatever queries the grids hold, and either grid may have
            // none yet.
            if (db::Query* shown = DBGrid1->query()) shown->setFiltered(false);
            if (db::Query* shown = DBGrid2->query()) shown->close();
        }
    }
    // Emptied before the new first row is looked for, so a filter without a match cannot leave the
    // earlier document's header on screen.
    emptyHeader();
    if (!k) return;
    db::Query& list = periodList(k->id);
    if (list.isOpen() && !list.isEmpty()) {
        list.first();
        LoadDocument(*k);
    }
}

// Runs for either date field and opens the period list again with both dates. The partner text is
// carried into the new filter, so changing the period does not widen the list to other partners.
void TqlglcxxgdyForm::DateEdit1Change() {
    const MoneyBrowseKind* k = MoneyBrowseKindOf(FMoneyKind);
    if (!k) {
        emptyHeader();
        return;
    }
    db::Query& list = periodList(k->id);
    const QString partner = ComboBox1->currentText().trimmed();
    // The date fields hold only real days, so their texts always read as dates.
    db::OpenForPeriod(list, partner.isEmpty() ? db::Filter{} : partnerFilter(*k, partner), DateEdit1->text(),
                      DateEdit2->text(), QStringLiteral("[单据编号]"));
    DBGrid1->setQuery(&list);
    ui::LayoutGrid(DBGrid1, {}, kRefreshedWidths);
    // The old lines go before the first row of the new period is loaded; a period without
    // documents thus shows neither lines nor header.
    lineList(k->id).close();
    emptyHeader();
    if (!list.isEmpty()) {
        list.first();
        LoadDocument(*k);
    }
}

// Prints what the header fields show and not a fresh read. For a kind without an account or
// amount, Edit5 and Edit6 were emptied at opening and are not filled later, so empty texts are
// passed for them.
void TqlglcxxgdyForm::BitBtn1Click() {
    MoneyReportForm* form = MoneyReportFor(FMoneyKind);
    if (!form) return;
    // The same values, in the same labels, as the money window prints.
    form->Print({Edit1->text().trimmed(), Edit2->text().trimmed(), Edit3->text().trimmed(),
                 Edit4->text().trimmed(), Edit5->text().trimmed(), Edit6->text().trimmed()},
                &lineList(FMoneyKind));
}

void TqlglcxxgdyForm::BitBtn3Click() {
    FormClose();
    close();
}

// Goes through all six kinds, since the form may have shown several in turn. Switching the filter
// off matters for the next opening: PrepareForKind() sets only the dates and would otherwise open
// a list still narrowed by an old partner text.
void TqlglcxxgdyForm::FormClose() {
    for (const MoneyBrowseKind& k : MoneyBrowseKinds()) {
        lineList(k.id).close();
        periodList(k.id).close();
        periodList(k.id).setFiltered(false);
    }
}
