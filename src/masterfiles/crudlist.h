#pragma once
// The master-file list pattern: a list window over one data set (its grid layout,
// its buttons, its delete confirmation) and the entry dialog that checks and writes
// one row of it. Each master file describes its fields, checks and statements as data.
#include "data/query.h"
#include "ui/form.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
namespace ui {
class DataGrid;
}

// How a list lays out its grid after every opening: titles centred, the key columns
// hidden, the shown columns given these widths in order.
struct ListLayout {
    QStringList hidden;
    QList<int> widths;
};

// The delete of every master list. With the data set open and not empty, asks
// "您确定删除本记录吗？" (caption "删除"); on OK runs alsoDelete (rows of other tables
// that belong to the row) and deletes the current row, both in one transaction. A
// failure rolls everything back and is told; the row stays. True when deleted.
bool ConfirmDelete(db::Query& dataSet, const std::function<void()>& alsoDelete = {});

// A master-file list window: a striped grid over the list's data set and a row of
// buttons. Closing the window removes the data set's filter and closes it, so every
// opening reads the table afresh.
class CrudListDialog : public ui::Form {
    Q_OBJECT
public:
    CrudListDialog(const QString& caption, const QSize& size, QWidget* parent = nullptr);

    ui::DataGrid* DBGrid1;

    // The data set the grid shows and how the grid is laid out.
    void setList(db::Query* dataSet, ListLayout layout);
    db::Query* dataSet() const { return dataSet_; }

    // Opens the data set (the opener's preparation, and after every write) and lays
    // the grid out.
    void OpenList();
    void LayoutList();
    // Filter removed, data set closed.
    void CloseList();
    // 退出: the data set closed and the window closed.
    void ExitList();

protected:
    // Adds a button to the button row, in order.
    QPushButton* addButton(const QString& caption, std::function<void()> handler);
    void closeEvent(QCloseEvent* event) override;

private:
    db::Query* dataSet_ = nullptr;
    ListLayout layout_;
    QHBoxLayout* buttons_;
};

// One control of an entry dialog: the column copied into it when modifying (empty:
// never copied), the parameter it is written as, and whether its text is trimmed.
struct EntryField {
    QString column;
    QString param;
    QWidget* control;  // QLineEdit, QComboBox or QPlainTextEdit
    bool trim = true;
};

// A required field: when its trimmed text is empty, name + "不能为空！".
struct RequiredField {
    QWidget* control;
    QString name;
    bool onlyWhenAdding = false;
};

// A key that must be new when adding: one query of the key column equal to the
// trimmed text; a hit shows the message and empties the field.
struct UniqueKey {
    QString sql;
    QString param;
    QWidget* control;
    QString message;
    bool skipWhenEmpty = false;
};

// What one master file's dialog checks and writes.
struct EntrySpec {
    std::vector<EntryField> fields;
    std::vector<RequiredField> required;  // in message order
    std::vector<UniqueKey> unique;        // in check order, when adding only
    QString insertSql;
    QString updateSql;    // condition [编号]=:bh with FEditId; empty: the file has no modify
    QString addedNotice;  // non-empty: the dialog stays open after an add and says so
};

// The text of a field control (QLineEdit, QComboBox, QPlainTextEdit).
QString controlText(const QWidget* control);
void setControlText(QWidget* control, const QString& text);

// A master-file entry dialog: 增加 and 修改 prepare it, its save button runs Save().
class CrudEntryDialog : public ui::Form {
    Q_OBJECT
public:
    CrudEntryDialog(std::function<CrudListDialog*()> list, QWidget* parent = nullptr);

    int FAddMode = 1;    // 1 add, 0 modify
    qint64 FEditId = 0;  // [编号] of the row being modified

    // 增加: every field emptied, add mode, the caption.
    void PrepareAdd(const QString& caption);
    // 修改: the current row copied into the fields, modify mode, the caption. False
    // (nothing prepared) when the data set is closed or empty.
    bool PrepareModify(const QString& caption, db::Query& row);
    void ClearFields();

    // The save button: required fields, keys when adding, the write (one transaction
    // with whatever AfterInsert adds), the list reopened, then the dialog closes or,
    // for files with an add notice, empties itself for the next row. True when written.
    bool Save();

protected:
    EntrySpec spec;

    // A check of the file's own after the required fields; false stops the save.
    virtual bool CheckMore() { return true; }
    // The value written for a field (the text, trimmed where the field says so).
    virtual QVariant ParamValue(const EntryField& field, const QString& text) const;
    // The statement of this save.
    virtual QString WriteSql() const;
    // Further rows written with an added row, inside its transaction.
    virtual void AfterInsert() {}
    // Rows written before a modified row is, inside its transaction.
    virtual void BeforeUpdate() {}

    // Lays the fields out under their captions (columns pairs of caption and field per
    // row), the save and cancel buttons below; save runs Save(), cancel and Escape close.
    void layoutFields(const std::vector<std::pair<QString, QWidget*>>& rows, int columns, QPushButton*& save,
                      const QString& saveCaption, QPushButton*& cancel);
    // A text field of the dialog, named as the window names it.
    QLineEdit* addEdit(const QString& objectName);
    // Focus colours of the small dialogs: the focused edit cyan with blue text.
    void highlightFocusedEdits();

private:
    std::function<CrudListDialog*()> list_;
};
