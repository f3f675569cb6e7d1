#pragma once
#include "data/connection.h"
#include "data/filter.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace db {

class Query;
namespace detail {
class Statement;
}

// A forward-only read of a select's rows for computations that walk many of them: the
// statement is prepared once per open connection and reused, fields are read by
// position (as Field reads them: Null is "" or 0), and no row is held.
class Reader {
public:
    explicit Reader(QString sql);  // on mainADOC
    Reader(Connection& connection, QString sql);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Setting a parameter starts the read over at the next next().
    void setParam(const QString& name, const QVariant& value);  // name with or without ':'
    // Moves to the next row (the first call runs the statement); false after the last,
    // and on every call after that until the read is started over.
    bool next();
    // Runs the statement again at the next next().
    void rewind();

    bool isNull(int column) const;
    double asFloat(int column) const;
    QString asString(int column) const;
    QVariant value(int column) const;
    // The column of a field name after the first next(); -1 when absent. Ignores
    // brackets and case.
    int fieldIndex(const QString& name) const;

private:
    Connection* connection_ = nullptr;
    QString sql_;
    QHash<QString, QVariant> params_;
    std::unique_ptr<detail::Statement> statement_;
    bool running_ = false;
    bool finished_ = false;  // the last next() found no more rows
};

// One field of the current row of a query.
class Field {
public:
    Field(Query* query, int column) : query_(query), column_(column) {}
    QVariant value() const;
    bool isNull() const;
    QString asString() const;   // Null reads as ""
    double asFloat() const;     // Null or text that is no number reads as 0
    qlonglong asInteger() const;
    bool asBoolean() const;     // 0 is no, anything else yes
    QDate asDate() const;       // from "yyyy-mm-dd"; invalid when Null
    // Puts the query into edit state when it is browsing, then sets the value.
    void setValue(const QVariant& value);
    const QString& name() const;
    int column() const { return column_; }

private:
    Query* query_;
    int column_;
};

struct SortKey {
    QString field;
    bool descending = false;
};

// An SQL text with named parameters (":zyxm"), read whole into memory when opened
// (a client-side cursor). Filter and sort work on the client, over the rows read.
// Rows of a single-table select can be edited, inserted and deleted and are posted
// back to their table by rowid; in batch mode the changes are held until
// updateBatch(). Every window's queries and data sets are one of these.
class Query : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit Query(QString sql = {}, QObject* parent = nullptr);
    Query(Connection& connection, QString sql, QObject* parent = nullptr);
    ~Query() override;

    // The text; setting it closes the query and keeps parameter values of the same name.
    void setSQL(const QString& sql);
    const QString& sql() const { return sql_; }
    Connection& connection() const;

    void setParam(const QString& name, const QVariant& value);  // name with or without ':'
    QVariant param(const QString& name) const;
    const QHash<QString, QVariant>& params() const { return params_; }
    void clearParams() { params_.clear(); }

    // Reads the rows. A query that is open already is read again in place: its views see
    // the rows replaced (rowsReset), not a close and an open.
    void open();
    // Opens, or opens again, with this filter (applied unless it is empty) and this sort,
    // in one rebuild of the view. A filter or sort on a field the query lacks throws
    // db::Error and leaves the query closed, holding the filter given and the sort it had.
    void open(const Filter& filter, QList<SortKey> sort);
    void open(const Filter& filter, const QString& sort);
    void close();
    bool isOpen() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    // Runs a statement that returns no rows; returns the number of rows changed.
    int execSQL();

    // Navigation over the visible rows (after filter and sort).
    int recordCount() const { return int(view_.size()); }
    bool isEmpty() const { return view_.empty(); }
    int recNo() const { return cursor_ + 1; }  // 1-based; 0 when there is no row
    int currentRow() const { return cursor_; }  // 0-based; -1 when there is no row
    void setCurrentRow(int row);
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    // Finds the first visible row whose field equals the value (text compared exactly,
    // or ignoring case); moves to it and returns true, otherwise stays and returns false.
    bool locate(const QString& field, const QVariant& value, bool ignoreCase = false);

    // Fields.
    int fieldCount() const { return int(columns_.size()); }
    QStringList fieldNames() const;
    const QString& fieldName(int column) const;
    int fieldIndex(const QString& name) const;  // -1 when absent; ignores brackets and case
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    Field fieldByName(const QString& name);     // throws db::Error when absent
    Field field(int column) { return Field(this, column); }
    QVariant value(int row, int column) const;  // visible row
    QVariant value(const QString& name) const;  // current row

    // Client-side filter: applied while filtered is true. A filter or sort that names a
    // field the query does not have throws db::Error and changes nothing; opening with
    // one throws and leaves the query closed.
    void setFilter(const Filter& filter);
    const Filter& filter() const { return filter_; }
    void setFiltered(bool on);
    bool filtered() const { return filtered_; }

    // Stable client-side sort; an empty list is the order read.
    void setSort(const QList<SortKey>& keys);
    // "[凭证号]", "[日期] desc,[凭证号]".
    void setSort(const QString& text);
    const QList<SortKey>& sort() const { return sort_; }

    // Editing.
    bool isEditable() const { return !table_.isEmpty(); }
    const QString& tableName() const { return table_; }
    void edit();
    void append();     // a new row at the end, in insert state
    void setValue(const QString& field, const QVariant& value);
    void setValue(int column, const QVariant& value);
    void post();
    void cancel();
    void deleteRecord();

    // Batch mode: posted changes are held in the query and written by updateBatch()
    // in one transaction; cancelBatch() forgets them.
    void setBatchMode(bool on) { batch_ = on; }
    bool batchMode() const { return batch_; }
    bool hasPendingChanges() const;
    void updateBatch();
    void cancelBatch();

signals:
    void opened();  // a closed query was opened
    void closed();  // an open query was closed
    // The visible rows changed as a whole (open, filter, sort, insert, delete).
    void rowsReset();
    // One visible row's values changed.
    void rowChanged(int row);
    void currentChanged(int row);

private:
    enum class RowState { Unchanged, Modified, Inserted, Deleted };
    // The rows as read are held by column: each row's cell is a code into the column's
    // distinct values, which are a kind and a number, or for a text or blob a span of
    // bytes_. A value repeated down a column (a date, a partner, a goods name) is held
    // once, and opening allocates no value per cell.
    enum class CellKind : quint8 { Null, Integer, Float, Text, Blob };
    // A sequence that grows by blocks of a fixed size and never moves what it holds,
    // so a long read copies nothing and leaves no freed buffers behind.
    template <typename T>
    class Blocks {
    public:
        static constexpr size_t kBlock = 32768 / sizeof(T);  // well below the size malloc maps apart
        size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        const T& operator[](size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
        const T& back() const { return (*this)[size_ - 1]; }
        void push_back(const T& value) {
            if (end_ == limit_) addBlock();
            *end_++ = value;
            ++size_;
        }
        void clear() {
            std::vector<std::unique_ptr<T[]>>().swap(blocks_);
            size_ = 0;
            end_ = limit_ = nullptr;
        }

    private:
        void addBlock() {
            blocks_.push_back(std::make_unique_for_overwrite<T[]>(kBlock));
            end_ = blocks_.back().get();
            limit_ = end_ + kBlock;
        }
        std::vector<std::unique_ptr<T[]>> blocks_;
        size_t size_ = 0;
        T* end_ = nullptr;  // where the next value goes, in the last block
        T* limit_ = nullptr;
    };
    struct Cell {
        qint64 word = 0;  // the integer, the double's bits, or the offset into bytes_
        quint32 size = 0;
        CellKind kind = CellKind::Null;
    };
    struct Column {
        QString name;
        QString origin;                // the table column it comes from; empty for expressions
        Blocks<quint32> codes;  // one a stored row: an index into distinct
        Blocks<Cell> distinct;
    };
    // A row as the data set shows it: a stored row, or a new one, with its changes.
    struct Row {
        qint64 rowid = 0;
        int stored = -1;  // the stored row it was read as; -1 for a new row
        int edit = -1;    // its RowEdit in edits_; -1 while it was never edited
    };
    struct RowEdit {
        RowState state = RowState::Unchanged;
        QVector<QVariant> values;    // the values once edited or inserted
        QVector<QVariant> original;  // the values as read or last written; empty while unedited
    };
    class Dictionary;
    class RowsBeingRead;

    friend class Field;
    void readRows();
    bool readThroughRowFunction(const QString& withRowid);
    void takeColumns(void* statement, int first);
    void discardRows();
    void rebuildView(int keepRow = -1);
    template <typename T>
    void changeView(T& setting, T value, bool rebuild);
    void requireOpen() const;
    void requireRow() const;
    void setCursor(int row);
    void writeRow(const Row& row, const RowEdit& edit);
    void insertRow(Row& row, RowEdit& edit);
    void deleteRowFromTable(const Row& row);
    QVariant currentValue(int column) const;
    const Cell& cellOf(int stored, int column) const {
        const Column& c = columns_[size_t(column)];
        return c.distinct[c.codes[size_t(stored)]];
    }
    QVariant cellValue(const Cell& cell) const;
    const RowEdit* editOf(const Row& row) const { return row.edit >= 0 ? &edits_[size_t(row.edit)] : nullptr; }
    RowState stateOf(const Row& row) const { return row.edit >= 0 ? edits_[size_t(row.edit)].state : RowState::Unchanged; }
    RowEdit& editFor(Row& row);
    QVariant rowValue(const Row& row, int column) const;
    QVariant uneditedValue(const Row& row, int column) const;
    RowEdit& materialize(Row& row);
    int compareRows(const Row& a, const Row& b, int column) const;
    bool inspectTable(void* statement, int first);
    void freeStorage();
    const QByteArray& utf8() const;

    Connection* connection_ = nullptr;
    QString sql_;
    mutable QByteArray utf8_;  // sql_ as UTF-8, made on first use
    QHash<QString, QVariant> params_;
    State state_ = State::Inactive;
    std::vector<Column> columns_;
    std::vector<Row> rows_;
    std::vector<RowEdit> edits_;
    std::vector<char> bytes_;
    size_t readRows_ = 0;   // the size of the last read
    size_t readBytes_ = 0;
    std::vector<size_t> readSlots_;  // per column, the size its table of distinct values reached
    std::vector<int> view_;  // indexes into rows_
    int cursor_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    QString table_;
    bool hasRowid_ = false;
    Filter filter_;
    bool filtered_ = false;
    QList<SortKey> sort_;
    bool batch_ = false;
    // While editing: the values before the edit, to restore on cancel.
    QVector<QVariant> editBackup_;
    RowState editBackupState_ = RowState::Unchanged;
};

// Opens a period list afresh, as open(filter, sort) does: the filter replaces the
// previous one (an empty filter shows every row), the period goes into :sBeginTime and
// :sEndTime, and the rows are sorted by the given keys ("" keeps the order read).
void OpenForPeriod(Query& list, const Filter& filter, const QVariant& begin, const QVariant& end,
                   const QString& sort = {});

}  // namespace db
