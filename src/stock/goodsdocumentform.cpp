/*
 * Runs a goods document from its first voucher number to its stored rows, with the differences
 * between windows read from kind_ and a few virtual hooks. PrepareNewDocument() empties the
 * scratch table and resets the controls, the line methods work on the scratch lines behind lines_,
 * and SaveDocumentOnExit() turns those lines into document rows and stock postings in one
 * transaction. Controls are found by object name, so a derived constructor must create and name
 * them before anything looks them up. The cursor of lines_ marks the line that is modified or
 * deleted, and printing and saving read the same query.
 */
#include "stock/goodsdocumentform.h"

#include "common/format.h"
#include "common/rounding.h"
#include "common/stockcheck.h"
#include "common/vouchers.h"
#include "data/transaction.h"
#include "masterfiles/dropdowncombo.h"
#include "os/clock.h"
#include "report/reportform.h"
#include "shell/loginform.h"
#include "stock/partnerpicker.h"
#include "stock/txsddsingleform.h"
#include "ui/colors.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/messagebox.h"
#include "ui/togglepanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

// The scratch SQL is built from the parameter, not from kind_: lines_ is declared before kind_, so
// kind_ is not constructed yet when lines_ is.
GoodsDocumentForm::GoodsDocumentForm(const GoodsDocumentKind& kind, QWidget* parent)
    : ui::Form(parent), FPriceBasis(kind.initialPriceBasis), lines_(ScratchLinesSql(kind.scratchTable)), kind_(kind) {
    setEnterMode(ui::EnterMode::NextControl);
    DisableCloseButton();
    DateEdit1 = make<ui::DateEdit>("DateEdit1");
    Edit1 = make<QLineEdit>("Edit1");
    Edit1->setReadOnly(true);
    Edit1->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    DBGrid1 = make<ui::DataGrid>("DBGrid1");
    DBGrid1->setRowSelect(true);
    DBGrid1->setQuery(&lines_);
    connect(DateEdit1, &ui::DateEdit::changed, this, [this] { DateEdit1Change(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { ModifyLine(); });
}

GoodsDocumentForm::~GoodsDocumentForm() = default;

// Searches all descendants of the window. A missing name means that a kind and its window
// disagree; the exception is not a db::Error, so the save's catch does not turn it into a message
// for the operator.
QWidget* GoodsDocumentForm::control(const QString& name) const {
    auto* w = findChild<QWidget*>(name);
    if (!w) throw std::logic_error(("no control " + name + " on " + windowTitle()).toStdString());
    return w;
}

// Reads line edits, combo boxes and date edits alike, so a kind can name any of them as a source.
// Another widget type gives an empty string, which allGiven() treats as a missing entry.
QString GoodsDocumentForm::textOf(const QString& name, bool trimmed) const {
    QWidget* w = control(name);
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text();
    else if (auto* box = qobject_cast<QComboBox*>(w)) text = box->currentText();
    else if (auto* date = qobject_cast<ui::DateEdit*>(w)) text = date->text();
    return trimmed ? text.trimmed() : text;
}

QLineEdit* GoodsDocumentForm::quantityTotal() { return qobject_cast<QLineEdit*>(control(kind_.quantityTotalControl)); }
QLineEdit* GoodsDocumentForm::amountTotal() { return qobject_cast<QLineEdit*>(control(kind_.amountTotalControl)); }

QDate GoodsDocumentForm::stockCheckDate() const { return DateEdit1->date(); }

// Gives the line dialog the same warehouses and movements that the save will post. The list is
// empty when the window records no stock, whatever postings its kind has.
QList<LineDialogCaller::StockSide> GoodsDocumentForm::stockSides() const {
    QList<StockSide> sides;
    if (!recordsStock()) return sides;
    for (const GoodsDocumentKind::Posting& p : kind_.postings) sides.append({textOf(p.warehouseControl, false), p.move});
    return sides;
}

// A fixed basis wins over the toggle: with fixedPriceBasis 2 the result is 2 even while
// FPriceBasis is 1. Zero means not fixed.
int GoodsDocumentForm::proposedPriceBasis() const { return kind_.fixedPriceBasis ? kind_.fixedPriceBasis : FPriceBasis; }

// Layout ------------------------------------------------------------------------------

void GoodsDocumentForm::placeHeaderRow(int top, const QList<Cell>& cells) {
    for (const Cell& c : cells) {
        auto* label = new QLabel(QString::fromUtf8(c.title), this);
        label->setGeometry(c.left, top, c.width, 20);
        label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
        // A cell without a widget gets its title only.
        if (c.widget) c.widget->setGeometry(c.left, top + 22, c.width, 24);
    }
}

void GoodsDocumentForm::placeFooter(int top, const QList<std::pair<const char*, QLineEdit**>>& edits) {
    for (int i = 0; i < edits.size(); ++i) {
        auto* label = new QLabel(QString::fromUtf8(edits[i].first), this);
        // A long caption widens its label at the cost of its field, within its 200 pixels.
        const int labelWidth = std::max(60, label->fontMetrics().horizontalAdvance(label->text()) + 6);
        label->setGeometry(10 + i * 200, top, labelWidth, 24);
        // The edit is reached through the address of the member, so the member must already be
        // created when the footer is placed. With an 80 pixel label, field 1 has its label at 210
        // and its edit from 290, 100 wide; it ends at 390, 20 pixels before the next label at 410.
        QLineEdit* edit = *edits[i].second;
        edit->setGeometry(10 + i * 200 + labelWidth, top, 180 - labelWidth, 24);
        edit->setReadOnly(true);
    }
}

void GoodsDocumentForm::placeButtons(int top, const QList<Button>& buttons) {
    // Centres the row: each button takes 110 pixels, 90 of its own and a gap of 20, and the last
    // gap is given back. Four buttons in 800 pixels start at (800 - 440 + 20) / 2 = 190 and end at
    // 610, leaving 190 on the right.
    const int left = (width() - int(buttons.size()) * 110 + 20) / 2;
    for (int i = 0; i < buttons.size(); ++i) {
        auto* b = new QPushButton(QString::fromUtf8(buttons[i].text), this);
        b->setGeometry(left + i * 110, top, 90, 32);
        // Enter moves to the next control in these windows, so no button may claim the key as a
        // dialog's automatic default.
        b->setAutoDefault(false);
        *buttons[i].button = b;
        connect(b, &QPushButton::clicked, this, buttons[i].click);
    }
}

QComboBox* GoodsDocumentForm::makeWarehouseBox(const char* name) {
    auto* box = new DropDownComboBox(this, false);  // a drop-down list: only listed names
    box->setObjectName(QString::fromUtf8(name));
    connect(box, &DropDownComboBox::dropDown, this, [box] { FillWarehouseList(box); });
    // The object name must be set before this comparison. activated is emitted for a choice by the
    // user, not for changes made in code, so refilling the list does not run the lookup.
    if (kind_.warehouseNoControl == box->objectName())
        connect(box, &QComboBox::activated, this, [this] { WarehouseNoChange(); });
    return box;
}

QComboBox* GoodsDocumentForm::makeBorrowerBox(const char* name) {
    auto* box = new DropDownComboBox(this, false);
    box->setObjectName(QString::fromUtf8(name));
    connect(box, &DropDownComboBox::dropDown, this, [box] { FillBorrowerList(box); });
    return box;
}

// Each drop-down starts from no choice, unlike the warehouse and borrower boxes, which keep
// theirs. The items are captured by value because the handler runs long after the caller's list
// may be gone.
QComboBox* GoodsDocumentForm::makeFixedListBox(const char* name, const QStringList& items) {
    auto* box = new DropDownComboBox(this, false);
    box->setObjectName(QString::fromUtf8(name));
    connect(box, &DropDownComboBox::dropDown, this, [box, items] {
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(-1);
    });
    return box;
}

void GoodsDocumentForm::setupPriceBasis(ui::TogglePanel* purchase, ui::TogglePanel* sales) {
    purchase->setObjectName(QStringLiteral("Panel3"));
    sales->setObjectName(QStringLiteral("Panel4"));
    // The group works on FPriceBasis through its address, and proposedPriceBasis() reads that same
    // field for the line dialog.
    priceBasis_ = new ui::ToggleGroup(&FPriceBasis, this);
    priceBasis_->setReclick(kind_.reclickReapplies ? ui::ToggleGroup::Reclick::Reapply : ui::ToggleGroup::Reclick::Ignore);
    priceBasis_->add(purchase, 1);
    priceBasis_->add(sales, 2);
    connect(purchase, &ui::TogglePanel::clicked, this, [this] {
        // picker_ is read at the click, not at the setup, so it does not matter whether the
        // partner fields are made before or after the panels, or not at all.
        if (picker_) picker_->HideList();
        priceBasis_->click(1);
    });
    connect(sales, &ui::TogglePanel::clicked, this, [this] {
        if (picker_) picker_->HideList();
        priceBasis_->click(2);
    });
}

// The object names are fixed, so a kind refers to the partner code as Edit3 and to the name as
// Edit4. The picker is also kept in picker_, so that the other actions can hide an open list
// first; it stays null in a window that never calls this.
GoodsDocumentForm::PartnerFields GoodsDocumentForm::makePartnerFields(bool trimCode) {
    PartnerFields f;
    f.code = make<QLineEdit>("Edit3");
    f.name = make<QLineEdit>("Edit4");
    f.button = make<QToolButton>("SpeedButton1");
    f.button->setText(QStringLiteral("…"));
    f.list = make<QListWidget>("ListBox1");
    f.picker = picker_ = new PartnerPicker(f.code, f.name, f.button, f.list, trimCode, this);
    return f;
}

// Takes the button's room out of the name edit, so call it once, after placeHeaderRow(): a second
// call would shrink the edit again. A name at 200, 130 wide, becomes 106 wide with the button from
// 306 to 329, and the list below keeps the full 130. raise() puts the list above the controls it
// overlaps.
void GoodsDocumentForm::placePartnerList(const PartnerFields& f) {
    const QRect name = f.name->geometry();
    f.name->setGeometry(name.adjusted(0, 0, -24, 0));
    f.button->setGeometry(name.right() - 23, name.top(), 24, name.height());
    f.list->setGeometry(name.left(), name.bottom() + 1, name.width(), 160);
    f.list->raise();
}

void GoodsDocumentForm::FormCreate() {
    Edit1->clear();
    qobject_cast<QLineEdit*>(control(kind_.operatorControl))->clear();
    quantityTotal()->setText(QStringLiteral("0.00"));
    amountTotal()->setText(QStringLiteral("0.00"));
}

// Lists --------------------------------------------------------------------------------

namespace {
// Refills the list; a choice already made stays chosen while its name is still listed,
// so dropping the list down again loses nothing.
void fillFrom(QComboBox* box, const QString& sql) {
    // Clearing and refilling would otherwise signal index changes that nobody chose.
    const QSignalBlocker blocker(box);
    const QString chosen = box->currentText();
    box->clear();
    db::Query rows(sql);
    rows.open();
    for (rows.first(); !rows.eof(); rows.next()) box->addItem(rows.field(0).asString());
    // findText() gives -1 for a name that has left the table, which leaves the box without a
    // choice.
    box->setCurrentIndex(chosen.isEmpty() ? -1 : box->findText(chosen));
}
}  // namespace

void GoodsDocumentForm::FillWarehouseList(QComboBox* box) { fillFrom(box, QStringLiteral("select [仓库名称] from [仓库设置]")); }
void GoodsDocumentForm::FillBorrowerList(QComboBox* box) { fillFrom(box, QStringLiteral("select [人员] from [借还货人]")); }

// Keeps FWarehouseNo in step with the box the kind names. The save uses it as the code of a new
// ledger row for postings marked codeFromWarehouseNo, in place of a lookup by name.
void GoodsDocumentForm::WarehouseNoChange() {
    const QString name = textOf(kind_.warehouseNoControl);
    if (name.isEmpty()) return;
    db::Query q(QStringLiteral("select [仓库编号] from [仓库设置] where [仓库名称]=:ckmc"));
    q.setParam(QStringLiteral("ckmc"), name);
    q.open();
    if (!q.isEmpty()) FWarehouseNo = q.field(0).asString();
}

// A new document ----------------------------------------------------------------------

void GoodsDocumentForm::PrepareNewDocument() {
    const QDate today = os::Clock::today();
    // Set here directly as well, so the number does not depend on the date edit signalling a
    // change.
    Edit1->setText(NextVoucherNo(kind_.voucherPrefix, today));
    DateEdit1->setDate(today);  // its change handler proposes the number for that date
    for (const QString& name : kind_.todayDates) qobject_cast<ui::DateEdit*>(control(name))->setDate(today);
    for (const QString& name : kind_.cleared) {
        QWidget* w = control(name);
        // setEditText() acts only on an editable box. Pure drop-down lists are emptied through
        // listsEmptied below, where clear() drops the items and the choice together; their
        // handlers fill them again at the next drop-down.
        if (auto* box = qobject_cast<QComboBox*>(w)) box->setEditText(QString());
        else qobject_cast<QLineEdit*>(w)->clear();
    }
    qobject_cast<QLineEdit*>(control(kind_.operatorControl))->setText(LoginForm->FOperatorName);
    quantityTotal()->setText(QStringLiteral("0.00"));
    amountTotal()->setText(QStringLiteral("0.00"));
    for (const QString& name : kind_.listsEmptied) qobject_cast<QComboBox*>(control(name))->clear();
    if (priceBasis_) {
        // The opener shows the other panel in the 3-D light colour, a click in the face colour.
        priceBasis_->setFaceColor(ui::colors::light3D());
        // A window with the toggle starts each new document on basis 1, the purchase price.
        priceBasis_->setMode(1);
        priceBasis_->setFaceColor(ui::colors::btnFace());
    }
    // Closed before its table is emptied, so the query holds no rows that are gone. While it stays
    // closed, AddLine() numbers from 1 and the modify and delete actions do nothing.
    lines_.close();
    EmptyScratchLines(kind_.scratchTable);
    // Last, so that a window's own additions act on the finished reset and are not overwritten by
    // it.
    prepareDocument();
}

// A new date brings a new number, since the number is proposed for the document's date. If the
// proposal fails the number is left empty rather than stale, and the save then refuses the
// document until there is one.
void GoodsDocumentForm::DateEdit1Change() {
    try {
        Edit1->setText(NextVoucherNo(kind_.voucherPrefix, DateEdit1->date()));
    } catch (const db::Error& e) {
        Edit1->clear();
        ui::ShowError(e.message());
    }
}

// Lines -------------------------------------------------------------------------------

namespace {
// The first empty field of the list, after showing its message and focusing it.
bool allGiven(const GoodsDocumentForm& form, const QList<GoodsDocumentKind::Required>& fields) {
    // The order of the list is the order in which the operator is asked, one message at a time.
    // Text of blanks alone counts as empty, and an empty list passes.
    for (const GoodsDocumentKind::Required& r : fields) {
        if (form.textOf(r.control).isEmpty()) {
            ui::ShowError(r.message);
            form.control(r.control)->setFocus();
            return false;
        }
    }
    return true;
}
}  // namespace

// Opens the shared line dialog for a new line. The dialog works back on this window through the
// LineDialogCaller interface, so FCaller, the kind and the line number must be set before it is
// shown.
void GoodsDocumentForm::AddLine() {
    if (picker_) picker_->HideList();
    if (!allGiven(*this, kind_.beforeLineDialog)) return;
    TxsddsingleForm* dialog = xsddsingleForm;
    dialog->FAddMode = 1;
    dialog->ClearFields();
    // With three lines the new one gets 4. This relies on DeleteLine() closing the gap in the
    // numbers; otherwise the count could repeat a number in use.
    dialog->FLineNo = lines_.isOpen() ? lines_.recordCount() + 1 : 1;
    dialog->setWindowTitle(kind_.captionWord + QStringLiteral("录入"));
    dialog->FDocKind = kind_.lineKind;
    dialog->FCaller = this;
    dialog->ShowModal();
}

// Loads the current line of lines_ into the shared dialog, from the button or a double click on
// the grid. FAddMode 0 marks a change of an existing line, and FLineNo carries the stored number
// of that line instead of a new one.
void GoodsDocumentForm::ModifyLine() {
    if (picker_) picker_->HideList();
    if (!lines_.isOpen() || lines_.isEmpty()) return;
    if (!allGiven(*this, kind_.beforeLineDialog)) return;
    TxsddsingleForm* dialog = xsddsingleForm;
    dialog->FAddMode = 0;
    dialog->FCaller = this;
    dialog->FDocKind = kind_.lineKind;
    // In this order: the code's lookup fills the goods fields, the stored values win.
    const auto number = [this](const char* field, const char* pattern) {
        const double v = lines_.fieldByName(QString::fromUtf8(field)).asFloat();
        // Zero is shown as an empty field. A quantity of 2.5 becomes 2.50, the same value as a
        // unit price 2.5000.
        return v == 0 ? QString() : FormatFloat(QString::fromUtf8(pattern), v);
    };
    dialog->Edit1->setText(lines_.fieldByName(QStringLiteral("商品编号")).asString());
    dialog->Edit2->setText(lines_.fieldByName(QStringLiteral("单位")).asString());
    dialog->Edit3->setText(number("数量", "0.00"));
    dialog->Edit4->setText(number("单价", "0.0000"));
    dialog->Edit5->setText(number("金额", "0.00"));
    dialog->Memo1->setPlainText(lines_.fieldByName(QStringLiteral("备注")).asString());
    dialog->ComboBox1->setEditText(lines_.fieldByName(QStringLiteral("商品类型")).asString());
    dialog->ComboBox2->setEditText(lines_.fieldByName(QStringLiteral("商品名称")).asString());
    dialog->ComboBox3->setEditText(lines_.fieldByName(QStringLiteral("商品型号")).asString());
    dialog->FLineNo = int(lines_.fieldByName(QStringLiteral("序号")).asInteger());
    dialog->setWindowTitle(kind_.captionWord + QStringLiteral("修改"));
    dialog->ShowModal();
}

void GoodsDocumentForm::DeleteLine() {
    if (picker_) picker_->HideList();
    if (!lines_.isOpen() || lines_.isEmpty()) return;
    if (!ui::Confirm(QStringLiteral("您确定删除本记录吗？"), QStringLiteral("删除"))) return;
    DeleteScratchLine(lines_, kind_.renumberOnDelete ? LineNumbering::FromOneAgain : LineNumbering::MoveUp);
    ShowTotals();
}

void GoodsDocumentForm::ShowTotals() { refreshLines(); }

void GoodsDocumentForm::PrintDocument() {
    if (picker_) picker_->HideList();
    report::HeaderValues values;
    // The values are taken from the controls as they stand, so a document can be printed before it
    // is saved. A kind that prints must set its report function, which is null by default.
    for (const GoodsDocumentKind::ReportValue& v : kind_.reportValues) values.append({v.label, textOf(v.control, v.trimmed)});
    report::PrintWithTitle(*kind_.report(), kind_.reportTitleWord, values, &lines_);
}

// The save ----------------------------------------------------------------------------

QString GoodsDocumentForm::stockShortfall() {
    // Checks totals instead of single lines: with 8 in stock, two lines of 6 and 5 of the same
    // item would each pass alone, but their total of 11 does not. The lines are summed anew for
    // each posting, since each has its own warehouse and direction, and the first refusal ends the
    // search.
    for (const GoodsDocumentKind::Posting& p : kind_.postings) {
        const QString warehouse = textOf(p.warehouseControl);
        // The document's total per goods item, in the order of first appearance.
        QList<StockLine> goods;
        QMap<QString, double> totals;
        for (lines_.first(); !lines_.eof(); lines_.next()) {
            const StockLine line{{},
                                 lines_.fieldByName(QStringLiteral("商品类型")).asString(),
                                 lines_.fieldByName(QStringLiteral("商品名称")).asString(),
                                 lines_.fieldByName(QStringLiteral("商品型号")).asString(),
                                 {},
                                 0};
            // The separator keeps different items apart: without it, type AB with name C and type
            // A with name BC would share one key.
            const QString key = line.type + QChar(0x1f) + line.name + QChar(0x1f) + line.model;
            // Tested before the sum below, because operator[] creates the entry and the item would
            // then never be listed.
            if (!totals.contains(key)) goods.append(line);
            totals[key] += lines_.fieldByName(QStringLiteral("数量")).asFloat();
        }
        for (const StockLine& g : goods) {
            // Repeated addition of doubles leaves tiny remainders, such as 0.1 + 0.2 giving
            // slightly more than 0.3. Rounding to two decimals keeps them from deciding the check.
            const double total = RoundDecimals(totals[g.type + QChar(0x1f) + g.name + QChar(0x1f) + g.model], 2);
            const OutgoingStockCheck check = CheckStockMovement(g, warehouse, DateEdit1->date(), p.move, total);
            if (!check.accepted()) return OutgoingStockRefusal(check, g, warehouse, StockTaken(p.move, total));
        }
    }
    return {};
}

namespace {
// The stored rows of one document table: line number, date, voucher number, the header
// columns, the kind's line columns and the operator, one row per scratch line.
class DocumentRows {
public:
    // Builds one insert statement for the whole document. Names and parameters grow side by side
    // and must stay in the same order; a date column 入库日期 with parameter rkrq gives
    // ([序号],[入库日期],[凭证号],...) values(:xh,:rkrq,:pzh,...). The header texts are read here once, so
    // every line's row carries the same header.
    DocumentRows(const GoodsDocumentForm& form, const QString& table, const QString& dateColumn,
                 const QString& dateParameter, const QList<GoodsDocumentKind::Column>& header, const QString& number)
        : dateParameter_(dateParameter), lineColumns_(form.kind().lineColumns) {
        fixed_ = {{QStringLiteral("pzh"), number}};
        QStringList names = {QStringLiteral("[序号]"), QLatin1Char('[') + dateColumn + QLatin1Char(']'),
                             QStringLiteral("[凭证号]")};
        QStringList parameters = {QStringLiteral(":xh"), QLatin1Char(':') + dateParameter, QStringLiteral(":pzh")};
        for (const GoodsDocumentKind::Column& c : header) {
            names << QLatin1Char('[') + c.column + QLatin1Char(']');
            parameters << QLatin1Char(':') + c.parameter;
            fixed_.append({c.parameter, form.textOf(c.control, c.trimmed)});
        }
        for (const GoodsDocumentKind::LineColumn& c : lineColumns_) {
            names << QLatin1Char('[') + c.column + QLatin1Char(']');
            parameters << QLatin1Char(':') + c.parameter;
        }
        names << QStringLiteral("[操作员]");
        parameters << QStringLiteral(":czy");
        // The three texts are put in by one arg() call, so a percent sign with a digit inside one
        // of them is not taken for a placeholder.
        insert_ = std::make_unique<db::Query>(QStringLiteral("insert into [%1] (%2) values(%3)")
                                                  .arg(table, names.join(QLatin1Char(',')), parameters.join(QLatin1Char(','))));
    }
    // Writes the line on which the cursor of lines stands; moving the cursor is up to the caller.
    // A failure leaves as an exception and ends the save.
    void insert(const db::Query& lines, const QDate& date) {
        db::Query& q = *insert_;
        q.setParam(QStringLiteral("xh"), lines.value(QStringLiteral("序号")));
        q.setParam(dateParameter_, date);
        for (const auto& [parameter, value] : fixed_) q.setParam(parameter, value);
        for (const GoodsDocumentKind::LineColumn& c : lineColumns_) q.setParam(c.parameter, lines.value(c.column));
        q.setParam(QStringLiteral("czy"), LoginForm->FOperatorName);
        q.execSQL();
    }

private:
    QString dateParameter_;
    QList<GoodsDocumentKind::LineColumn> lineColumns_;
    QList<std::pair<QString, QVariant>> fixed_;
    // Held by pointer, so the object can be moved when the vector of records grows.
    std::unique_ptr<db::Query> insert_;
};
}  // namespace

// Leaves the window in one of three ways: at once when there are no lines, without saving when the
// operator declines, or after a committed save. Every failed check returns with the window open
// and the lines untouched, so the operator can correct the entry and try again.
void GoodsDocumentForm::SaveDocumentOnExit() {
    if (picker_) picker_->HideList();
    if (!LinesReadyForExit(lines_)) return;
    if (!lines_.isOpen() || lines_.isEmpty()) {
        lines_.close();
        closeFromCode();
        return;
    }
    // Declining gives the document up. Its scratch lines are not deleted here; the next
    // PrepareNewDocument() empties the table.
    if (!ui::Confirm(kind_.saveQuestion, QStringLiteral("保存单据"))) {
        lines_.close();
        closeFromCode();
        return;
    }
    if (!allGiven(*this, {{QStringLiteral("Edit1"), QStringLiteral("凭证号不能为空！")}})) return;
    if (!allGiven(*this, kind_.required)) return;
    const QString number = Edit1->text().trimmed();
    // The number was proposed when the document was started or its date last changed, so it may
    // have been stored by another document since.
    db::Query existing(QStringLiteral("select [凭证号] from [%1] where [凭证号]=:pzh").arg(kind_.table));
    existing.setParam(QStringLiteral("pzh"), number);
    existing.open();
    if (!existing.isEmpty()) {
        ui::ShowError(kind_.duplicateMessage);
        Edit1->setFocus();
        return;
    }

    // Each posting with its warehouse and the code of a new ledger row, read once.
    struct Side {
        StockMove move;
        QString warehouse, code;
    };
    QList<Side> sides;
    // Asked once, so the check, the further records and the postings all follow the same answer.
    const bool stock = recordsStock();
    if (stock) {
        for (const GoodsDocumentKind::Posting& p : kind_.postings) {
            const QString warehouse = textOf(p.warehouseControl);
            sides.append({p.move, warehouse, p.codeFromWarehouseNo ? FWarehouseNo : WarehouseCode(warehouse)});
        }
    }

    const QDate date = DateEdit1->date();
    try {
        // Leaving this block before commit() gives up everything written in it, so a document is
        // never stored with only some of its lines or postings. The transaction object is already
        // destroyed when the catch below shows its message.
        db::Transaction transaction;
        // Outgoing lines are checked again against the stock as it is now, inside the save.
        if (const QString shortfall = stock ? stockShortfall() : QString(); !shortfall.isEmpty()) {
            ui::ShowError(QStringLiteral("单据没有保存：") + shortfall);
            return;
        }
        std::vector<DocumentRows> records;
        // The window's own document is recorded in any case; the further records need stock
        // recording.
        records.emplace_back(*this, kind_.table, kind_.dateColumn, kind_.dateParameter, kind_.header, number);
        if (stock) {
            // Each other record's number is proposed once, before the first line.
            for (const GoodsDocumentKind::Record& r : kind_.alsoRecorded)
                records.emplace_back(*this, r.table, r.dateColumn, r.dateParameter, r.header,
                                     NextVoucherNo(r.voucherPrefix, date));
        }
        // Starts again from the first line, because the stock check has left the cursor at the
        // end. Three lines with one further record and two postings make six inserted rows and six
        // stock movements.
        for (lines_.first(); !lines_.eof(); lines_.next()) {
            for (DocumentRows& r : records) r.insert(lines_, date);
            // No sides means that the document is only recorded, either because its kind has no
            // postings or because the window records no stock this time.
            if (sides.isEmpty()) continue;
            const StockLine line{lines_.fieldByName(QStringLiteral("商品编号")).asString(),
                                 lines_.fieldByName(QStringLiteral("商品类型")).asString(),
                                 lines_.fieldByName(QStringLiteral("商品名称")).asString(),
                                 lines_.fieldByName(QStringLiteral("商品型号")).asString(),
                                 lines_.fieldByName(QStringLiteral("单位")).asString(),
                                 lines_.fieldByName(QStringLiteral("数量")).asFloat()};
            // The same line goes to each side, so a kind with two postings changes both warehouses
            // by the same quantity within one transaction.
            for (const Side& s : sides) PostStockMovement(line, s.warehouse, s.code, date, s.move);
        }
        transaction.commit();
    } catch (const db::Error& e) {
        // Nothing was written; the lines stay, so the operator can save again.
        ui::ShowError(QStringLiteral("单据没有保存：") + e.message());
        return;
    }
    // Reached only after the commit; the error paths return earlier and keep the lines open.
    lines_.close();
    closeFromCode();
}
