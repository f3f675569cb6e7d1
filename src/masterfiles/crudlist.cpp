/*
 * Lists and entry dialogs meet in Save(): the dialog fetches its list through a callback, closes
 * the list's query, writes one row in a transaction and has the list open again. FAddMode decides
 * between insert and update, so PrepareAdd or PrepareModify has to run before the dialog is used
 * for another row. A derived dialog fills spec before that, because clearing, copying, checking
 * and writing all walk it.
 */
#include "masterfiles/crudlist.h"

#include "data/transaction.h"
#include "ui/datagrid.h"
#include "ui/messagebox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// A closed or empty data set, a declined question and a failed delete all give false, so a caller
// cannot tell them apart by the result.
bool ConfirmDelete(db::Query& dataSet, const std::function<void()>& alsoDelete) {
    if (!dataSet.isOpen() || dataSet.isEmpty()) return false;
    if (!ui::Confirm(QStringLiteral("您确定删除本记录吗？"), QStringLiteral("删除"))) return false;
    try {
        db::Transaction transaction(dataSet.connection());
        // Runs before deleteRecord, while the data set still stands on the row, so the callback
        // can read the row's keys to find what belongs to it.
        if (alsoDelete) alsoDelete();
        dataSet.deleteRecord();
        transaction.commit();
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        return false;
    }
    return true;
}

CrudListDialog::CrudListDialog(const QString& caption, const QSize& size, QWidget* parent) : ui::Form(parent) {
    setWindowTitle(caption);
    resize(size);
    auto* column = new QVBoxLayout(this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setRowSelect(true);
    column->addWidget(DBGrid1, 1);
    buttons_ = new QHBoxLayout();
    buttons_->addStretch(1);
    column->addLayout(buttons_);
}

// Binds without opening. It has to run before OpenList, which uses the pointer unchecked. A data
// set bound earlier is replaced but not closed here.
void CrudListDialog::setList(db::Query* dataSet, ListLayout layout) {
    dataSet_ = dataSet;
    layout_ = std::move(layout);
    DBGrid1->setQuery(dataSet);
}

void CrudListDialog::OpenList() {
    dataSet_->open();
    LayoutList();
}

void CrudListDialog::LayoutList() { ui::LayoutGrid(DBGrid1, layout_.hidden, layout_.widths); }

void CrudListDialog::CloseList() {
    // A window closed before setList has no data set yet.
    if (!dataSet_) return;
    dataSet_->setFiltered(false);
    dataSet_->setFilter(db::Filter());
    dataSet_->close();
}

void CrudListDialog::ExitList() {
    CloseList();
    closeFromCode();
}

QPushButton* CrudListDialog::addButton(const QString& caption, std::function<void()> handler) {
    auto* button = new QPushButton(caption, this);
    // In a Qt dialog Enter can press an auto-default button; switching that off keeps Enter from
    // starting an action such as a delete.
    button->setAutoDefault(false);
    button->setMinimumSize(80, 30);
    // The stretch stays last, which keeps the buttons at the left in the order they were added:
    // with only the stretch the count is 1 and the index 0, for the second button 2 and 1.
    buttons_->insertWidget(buttons_->count() - 1, button);
    connect(button, &QPushButton::clicked, this, [handler = std::move(handler)] { handler(); });
    return button;
}

void CrudListDialog::closeEvent(QCloseEvent* event) {
    ui::Form::closeEvent(event);
    // The base class may refuse the close. The list then stays on screen, so its data set has to
    // stay open too.
    if (event->isAccepted()) CloseList();
}

// A control of another kind, or a null one, reads as an empty text, so as a required field it
// would be refused on every save.
QString controlText(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return memo->toPlainText();
    return {};
}

// For a combo box this sets the edit text, which works only on an editable one and does not choose
// an item from its list.
void setControlText(QWidget* control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control)) combo->setEditText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) memo->setPlainText(text);
}

// The list is asked for at each save rather than stored as a pointer, so the dialog may be built
// before its list window exists.
CrudEntryDialog::CrudEntryDialog(std::function<CrudListDialog*()> list, QWidget* parent)
    : ui::Form(parent), list_(std::move(list)) {}

void CrudEntryDialog::ClearFields() {
    for (const EntryField& f : spec.fields) setControlText(f.control, QString());
}

void CrudEntryDialog::PrepareAdd(const QString& caption) {
    ClearFields();
    FAddMode = 1;
    setWindowTitle(caption);
}

// The test comes before any change, so a refused call leaves fields and mode as they were. The
// row's query has to select [编号] along with every column named in spec. Fields without a column
// are emptied, so nothing from an earlier row remains.
bool CrudEntryDialog::PrepareModify(const QString& caption, db::Query& row) {
    if (!row.isOpen() || row.isEmpty()) return false;
    for (const EntryField& f : spec.fields)
        setControlText(f.control, f.column.isEmpty() ? QString() : row.fieldByName(f.column).asString());
    FAddMode = 0;
    FEditId = row.fieldByName(QStringLiteral("编号")).asInteger();
    setWindowTitle(caption);
    return true;
}

QVariant CrudEntryDialog::ParamValue(const EntryField& field, const QString& text) const {
    // An empty text is written as '' (not Null), so an empty key is a key like any other.
    return field.trim ? text.trimmed() : text;
}

QString CrudEntryDialog::WriteSql() const { return FAddMode == 1 ? spec.insertSql : spec.updateSql; }

// The checks run in the order required fields, CheckMore, unique keys, and stop at the first
// refusal. All of them come before the list's query is closed, so a refused save leaves the grid
// showing its rows.
bool CrudEntryDialog::Save() {
    for (const RequiredField& r : spec.required) {
        if (r.onlyWhenAdding && FAddMode != 1) continue;
        // Blanks alone count as empty here, even for a field whose text is written untrimmed.
        if (controlText(r.control).trimmed().isEmpty()) {
            ui::ShowError(r.name + QStringLiteral("不能为空！"));
            r.control->setFocus();
            return false;
        }
    }
    // This runs outside the try block, so an override that queries the database has to handle
    // db::Error itself.
    if (!CheckMore()) return false;
    CrudListDialog* list = list_();
    try {
        if (FAddMode == 1) {
            for (const UniqueKey& u : spec.unique) {
                const QString value = controlText(u.control).trimmed();
                // With the flag set, many rows may share an empty key. Without it the empty text
                // is looked up too, so a second row with an empty key is refused.
                if (u.skipWhenEmpty && value.isEmpty()) continue;
                db::Query find(u.sql);
                find.setParam(u.param, value);
                find.open();
                if (!find.isEmpty()) {
                    ui::ShowError(u.message);
                    setControlText(u.control, QString());
                    u.control->setFocus();
                    return false;
                }
            }
        }
        // The list's query stays closed during the write. It is opened again after the commit, or
        // in the handler when the write fails.
        list->dataSet()->close();
        {
            // The inner block ends the transaction's lifetime before OpenList reads the table
            // again.
            db::Transaction transaction;
            if (FAddMode == 0) BeforeUpdate();
            db::Query write(WriteSql());
            for (const EntryField& f : spec.fields) write.setParam(f.param, ParamValue(f, controlText(f.control)));
            write.setParam(QStringLiteral("bh"), FEditId);
            write.execSQL();
            // Runs after the insert and before the commit, so the override can see the new row,
            // and a db::Error from it abandons that row as well.
            if (FAddMode == 1) AfterInsert();
            transaction.commit();
        }
        list->OpenList();
    } catch (const db::Error& e) {
        // Nothing was written; what was typed stays in the dialog.
        ui::ShowError(e.message());
        // An error in a key query comes before the close, so the list may still be open and is
        // then left alone. A second error is swallowed because the first has already been told.
        try {
            if (!list->dataSet()->isOpen()) list->OpenList();
        } catch (const db::Error&) {
        }
        return false;
    }
    // The dialog stays in add mode here, so the next save inserts another row. A modify closes the
    // dialog even when a notice is set.
    if (FAddMode == 1 && !spec.addedNotice.isEmpty()) {
        ClearFields();
        ui::ShowNotice(spec.addedNotice);
        // This is the first entry of spec.fields, which need not be the topmost control of the
        // layout.
        if (!spec.fields.empty()) spec.fields.front().control->setFocus();
    } else {
        closeFromCode();
    }
    return true;
}

void CrudEntryDialog::layoutFields(const std::vector<std::pair<QString, QWidget*>>& rows, int columns,
                                   QPushButton*& save, const QString& saveCaption, QPushButton*& cancel) {
    auto* grid = new QGridLayout(this);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Each field takes two grid columns, caption then control. With columns = 2, field 3 lands
        // in row 1 with its caption in column 2 and its control in column 3.
        const int row = int(i) / columns, column = int(i) % columns * 2;
        grid->addWidget(new QLabel(rows[i].first, this), row, column);
        grid->addWidget(rows[i].second, row, column + 1);
    }
    save = new QPushButton(saveCaption, this);
    cancel = new QPushButton(QStringLiteral("取消"), this);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    for (QPushButton* b : {save, cancel}) {
        b->setAutoDefault(false);
        b->setMinimumSize(80, 30);
        buttons->addWidget(b);
    }
    // The division rounds up to the first free row: 5 fields in 2 columns give (5 + 1) / 2 = 3,
    // below rows 0 to 2.
    grid->addLayout(buttons, int(rows.size() + columns - 1) / columns, 0, 1, columns * 2);
    setCancelButton(cancel);
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    connect(cancel, &QPushButton::clicked, this, [this] { closeFromCode(); });
}

QLineEdit* CrudEntryDialog::addEdit(const QString& objectName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    return edit;
}

// setStyleSheet replaces the whole sheet, so a dialog with further styles of its own has to set
// them together with these.
void CrudEntryDialog::highlightFocusedEdits() {
    setStyleSheet(QStringLiteral("QLineEdit:focus { background-color: rgb(0, 255, 255); color: rgb(0, 0, 255); }"));
}
