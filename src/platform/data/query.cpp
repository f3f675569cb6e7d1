#include "data/query.h"

#include "data/statement.h"
#include "data/transaction.h"
#include "data/values.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <utility>

namespace db {
namespace detail {

Statement::Statement(Connection& connection, QByteArray sql) : connection_(connection), sql_(std::move(sql)) {
    handle_ = connection_.takeStatement(sql_, &used_);
}

void Statement::bindNamed(const QHash<QString, QVariant>& params) {
    const int count = sqlite3_bind_parameter_count(handle_);
    if (keys_.size() != size_t(count)) {
        keys_.assign(size_t(count), QString());
        for (int i = 1; i <= count; ++i) {
            const char* name = sqlite3_bind_parameter_name(handle_, i);
            if (name) keys_[size_t(i - 1)] = paramKey(QString::fromUtf8(name));
        }
    }
    for (int i = 1; i <= count; ++i) {
        const QString& key = keys_[size_t(i - 1)];
        bindValue(handle_, i, key.isEmpty() ? QVariant() : params.value(key));
    }
}

bool Statement::step() {
    const quint64 commits = connection_.commitsBegun();
    const int rc = sqlite3_step(handle_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // A statement outside a transaction commits itself: past the commit point it is done.
    if (connection_.storedDespiteFailure(commits)) return false;
    throw Error(connection_.lastError());
}

}  // namespace detail

using detail::Statement;

namespace {

QString bare(const QString& name) {
    QString n = name.trimmed();
    if (n.startsWith(QLatin1Char('[')) && n.endsWith(QLatin1Char(']'))) n = n.mid(1, n.size() - 2);
    return n;
}

QString bracket(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }


// Order for sorting: Null first, numbers by value, texts in code order.
int compareForSort(const QVariant& a, const QVariant& b) {
    if (isNull(a) || isNull(b)) return isNull(a) == isNull(b) ? 0 : (isNull(a) ? -1 : 1);
    if (isNumeric(a) && isNumeric(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return QString::compare(*static_cast<const QString*>(a.constData()), *static_cast<const QString*>(b.constData()), Qt::CaseSensitive);
    return QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
}

// "[日期] desc,[凭证号]" as keys.
QList<SortKey> sortKeysOf(const QString& text) {
    QList<SortKey> keys;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString item = part.trimmed();
        SortKey key;
        static const QRegularExpression direction(QStringLiteral(R"(\s+(asc|desc)$)"), QRegularExpression::CaseInsensitiveOption);
        const auto m = direction.match(item);
        if (m.hasMatch()) {
            key.descending = m.captured(1).compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
            item = item.left(m.capturedStart()).trimmed();
        }
        key.field = bare(item);
        if (!key.field.isEmpty()) keys << key;
    }
    return keys;
}

bool sameValue(const QVariant& a, const QVariant& b) {
    if (isNull(a) || isNull(b)) return isNull(a) && isNull(b);
    if (isNumeric(a) && isNumeric(b)) return a.toDouble() == b.toDouble();
    return a.toString() == b.toString();
}

// Whether writing b over a stores what a already is. A value of another kind (the
// integer 0 over the real -0.0, the text "7" over the integer 7) is a change even
// where both read as the same text.
bool sameStoredValue(const QVariant& a, const QVariant& b) {
    const StoredKind kind = storedKind(a);
    if (kind != storedKind(b)) return false;
    switch (kind) {
        case StoredKind::Null: return true;
        case StoredKind::Integer: return a.toLongLong() == b.toLongLong();
        case StoredKind::Real: return std::bit_cast<quint64>(a.toDouble()) == std::bit_cast<quint64>(b.toDouble());
        case StoredKind::Blob: return a.toByteArray() == b.toByteArray();
        case StoredKind::Text: return storedText(a) == storedText(b);
    }
    return false;
}

// A select whose rows each stand for one table row, so that rowid can be selected too.
bool looksLikeSingleTableSelect(const QString& sql) {
    static const QRegularExpression select(QStringLiteral(R"(^\s*select\s)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression grouped(QStringLiteral(R"(\b(distinct|group\s+by|union|join|having)\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return select.match(sql).hasMatch() && !grouped.match(sql).hasMatch();
}

}  // namespace

// ---- Field -------------------------------------------------------------------------

QVariant Field::value() const { return query_->currentValue(column_); }
bool Field::isNull() const { return db::isNull(value()); }
QString Field::asString() const { return textOf(value()); }
double Field::asFloat() const { return numberOf(value()); }
qlonglong Field::asInteger() const {
    const QVariant v = value();
    if (db::isNull(v)) return 0;
    bool ok = false;
    const qlonglong i = v.toLongLong(&ok);
    return ok ? i : qlonglong(asFloat());
}
bool Field::asBoolean() const { return asFloat() != 0; }
QDate Field::asDate() const { return dateOf(value()); }
void Field::setValue(const QVariant& value) { query_->setValue(column_, value); }
const QString& Field::name() const { return query_->fieldName(column_); }

// ---- Reader ------------------------------------------------------------------------

Reader::Reader(QString sql) : sql_(std::move(sql)) {}
Reader::Reader(Connection& connection, QString sql) : connection_(&connection), sql_(std::move(sql)) {}
Reader::~Reader() = default;

void Reader::setParam(const QString& name, const QVariant& value) {
    params_.insert(detail::paramKey(name), value);
    rewind();
}

void Reader::rewind() {
    if (statement_) sqlite3_reset(statement_->handle());
    running_ = false;
    finished_ = false;
}

bool Reader::next() {
    if (!statement_) {
        statement_ = std::make_unique<Statement>(connection_ ? *connection_ : mainADOC(), sql_.toUtf8());
        if (statement_->empty()) throw Error(QStringLiteral("查询语句为空。"));
    }
    if (finished_) return false;
    if (!running_) {
        statement_->bindNamed(params_);
        running_ = true;
    }
    // A statement stepped past its end would start over: the end is kept until rewind().
    finished_ = !statement_->step();
    return !finished_;
}

bool Reader::isNull(int column) const { return sqlite3_column_type(statement_->handle(), column) == SQLITE_NULL; }

double Reader::asFloat(int column) const {
    sqlite3_stmt* h = statement_->handle();
    switch (sqlite3_column_type(h, column)) {
        case SQLITE_NULL: return 0;
        case SQLITE_FLOAT: return sqlite3_column_double(h, column);
        case SQLITE_INTEGER: return double(sqlite3_column_int64(h, column));
        default: return numberOf(columnValue(h, column));
    }
}

QString Reader::asString(int column) const {
    sqlite3_stmt* h = statement_->handle();
    switch (sqlite3_column_type(h, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_TEXT:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(h, column)), sqlite3_column_bytes(h, column));
        default: return textOf(columnValue(h, column));
    }
}

QVariant Reader::value(int column) const { return columnValue(statement_->handle(), column); }

int Reader::fieldIndex(const QString& name) const {
    if (!statement_) return -1;
    const QString wanted = bare(name);
    sqlite3_stmt* h = statement_->handle();
    for (int i = 0; i < sqlite3_column_count(h); ++i)
        if (QString::fromUtf8(sqlite3_column_name(h, i)).compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// ---- Query: set-up -----------------------------------------------------------------

Query::Query(QString sql, QObject* parent) : QObject(parent), sql_(std::move(sql)) {}

Query::Query(Connection& connection, QString sql, QObject* parent)
    : QObject(parent), connection_(&connection), sql_(std::move(sql)) {}

Query::~Query() = default;

Connection& Query::connection() const { return connection_ ? *connection_ : mainADOC(); }

void Query::setSQL(const QString& sql) {
    close();
    sql_ = sql;
    utf8_.clear();
    readSlots_.clear();
}

const QByteArray& Query::utf8() const {
    if (utf8_.isEmpty()) utf8_ = sql_.toUtf8();  // a statement run many times is converted once
    return utf8_;
}

void Query::setParam(const QString& name, const QVariant& value) { params_.insert(detail::paramKey(name), value); }

QVariant Query::param(const QString& name) const { return params_.value(detail::paramKey(name)); }

void Query::requireOpen() const {
    if (state_ == State::Inactive) throw Error(QStringLiteral("数据集没有打开，不能进行此操作。"));
}

void Query::requireRow() const {
    requireOpen();
    if (cursor_ < 0) throw Error(QStringLiteral("数据集中没有记录，不能进行此操作。"));
}

bool Query::inspectTable(void* handle, int first) {
    auto* statement = static_cast<sqlite3_stmt*>(handle);
    QString table;
    bool anyOrigin = false;
    for (int i = 0; i < int(columns_.size()); ++i) {
        const char* t = sqlite3_column_table_name(statement, first + i);
        const char* origin = sqlite3_column_origin_name(statement, first + i);
        columns_[size_t(i)].origin = origin ? QString::fromUtf8(origin) : QString();
        if (!t) continue;
        const QString name = QString::fromUtf8(t);
        if (!table.isEmpty() && table != name) return false;
        table = name;
        anyOrigin = true;
    }
    if (!anyOrigin) return false;
    table_ = table;
    return true;
}

// The distinct values of one column while it is read: an open-addressing table of
// codes, dropped when the read ends. The value of the row above and the other one seen
// before it are kept here with their codes, so a value repeated down the column, or one of
// two that alternate, is found without the table, and a number or a text of up to sixteen
// bytes is found in the table without reading the values held. A column whose values
// hardly repeat (document numbers, amounts) stops looking them up and keeps only those
// repeated from the two values last seen.
class Query::Dictionary {
public:
    // A table of the size reached before starts at that size instead of doubling its way there.
    Dictionary(Column& column, std::vector<char>& bytes, size_t startSize)
        : column_(&column), bytes_(&bytes), firstSlots_(std::bit_ceil(std::max(kFirstSlots, startSize))) {}

    // The size the table reached, to start the next read of the same query at.
    size_t slotsReached() const { return reached_; }

    // Appends the code of the statement's value to the column, adding the value when it is new.
    void read(sqlite3_value* value) {
        Key key;
        const char* data = nullptr;
        switch (sqlite3_value_type(value)) {
            case SQLITE_INTEGER: key.number(CellKind::Integer, sqlite3_value_int64(value)); break;
            case SQLITE_FLOAT: key.number(CellKind::Float, std::bit_cast<qint64>(sqlite3_value_double(value))); break;
            case SQLITE_TEXT:
                data = reinterpret_cast<const char*>(sqlite3_value_text(value));
                key.bytes(CellKind::Text, data, quint32(sqlite3_value_bytes(value)));
                break;
            case SQLITE_BLOB:
                data = static_cast<const char*>(sqlite3_value_blob(value));
                key.bytes(CellKind::Blob, data, quint32(sqlite3_value_bytes(value)));
                break;
            default: break;  // Null
        }
        // The row above's value, and the one seen before it (of a column that alternates
        // between two), cost one compare of the key each (and of a longer value's bytes).
        if (recent_[0].holds(key, data, *bytes_)) return column_->codes.push_back(recent_[0].code);
        if (recent_[1].holds(key, data, *bytes_)) {
            std::swap(recent_[0], recent_[1]);
            return column_->codes.push_back(recent_[0].code);
        }
        column_->codes.push_back(code(key, data));
    }

private:
    static constexpr size_t kSample = 1024;
    static constexpr size_t kFirstSlots = 64;
    static constexpr quint32 kShort = 16;  // a text or blob at most this long is all in its key
    // What tells one value from another: a number's word; a text's or blob's size, its first
    // eight bytes (a shorter one's bytes, all of them) and, of one up to kShort bytes, its
    // last eight. A longer one is told apart by its bytes as well.
    struct Key {
        quint64 word = 0;
        quint64 tail = 0;
        quint64 meta = 0;  // the size above the kind's byte

        // The key of no value: the row above of the first row.
        static Key none() {
            Key key;
            key.meta = ~quint64(0);
            return key;
        }
        void number(CellKind k, qint64 w) {
            meta = quint64(k);
            word = quint64(w);
        }
        void bytes(CellKind k, const char* p, quint32 n) {
            meta = (quint64(n) << 8) | quint64(k);
            // Reads of a fixed size that together cover every byte (overlapping where the
            // value is shorter): with the size, they tell the value.
            if (n >= 8) {
                std::memcpy(&word, p, 8);
                if (n <= kShort) std::memcpy(&tail, p + n - 8, 8);
            } else if (n >= 4) {
                quint32 head, end;
                std::memcpy(&head, p, 4);
                std::memcpy(&end, p + n - 4, 4);
                word = quint64(head) | (quint64(end) << 32);
            } else if (n > 0) {
                word = quint64(uchar(p[0])) | (quint64(uchar(p[n / 2])) << 8) | (quint64(uchar(p[n - 1])) << 16);
            }
        }
        CellKind kind() const { return CellKind(meta & 0xff); }
        quint32 size() const { return quint32(meta >> 8); }
        bool whole() const { return size() <= kShort; }
        bool operator==(const Key&) const = default;
    };
    // A table entry: the value's first and last word, its hash with its size and kind in
    // the low byte, and its code + 1 (0: a free slot).
    struct Slot {
        quint64 word;
        quint64 tail;
        quint32 tag;
        quint32 code;
    };

    // A 128-bit product folded down: each bit of either word reaches the result.
    static quint32 mix(quint64 x, quint64 y) {
        const unsigned __int128 m = (unsigned __int128)(x ^ 0x9E3779B97F4A7C15ULL) * (y ^ 0xD6E8FEB86659FD93ULL);
        const quint64 h = quint64(m) ^ quint64(m >> 64);
        return quint32(h ^ (h >> 32));
    }
    static quint32 tagOf(const Key& key, const char* data) {
        const quint64 kind = (quint64(std::min(key.size(), kShort + 1)) << 3) | quint64(key.kind());
        const quint32 h = key.whole() ? mix(key.word ^ (kind << 56), key.tail)
                                      : quint32(qHashBits(data, key.size(), size_t(kind)));
        return (h << 8) | quint32(kind);
    }
    // The code of a value other than the row above's. Looked up where the row is read, so
    // that the key stays where it was made; a value the table lacks is added apart.
    Q_ALWAYS_INLINE quint32 code(const Key& key, const char* data) {
        if (plain_) return add(key, data);
        if (slots_.empty()) start();
        const quint32 tag = tagOf(key, data);
        const size_t mask = slots_.size() - 1;
        size_t at = (tag >> 8) & mask;
        for (; slots_[at].code != 0; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            // The tag holds the size of a value up to kShort bytes: such a value is its slot.
            if (slot.tag != tag || slot.word != key.word || slot.tail != key.tail) continue;
            const quint32 code = slot.code - 1;
            if (key.whole()) return keep(code, key, 0);
            const Cell& held = column_->distinct[code];
            if (held.size == key.size() && std::memcmp(bytes_->data() + held.word, data, key.size()) == 0)
                return keep(code, key, held.word);
        }
        return insert(key, data, tag, at);
    }
    Q_NEVER_INLINE void start() {
        slots_.assign(firstSlots_, Slot{0, 0, 0, 0});
        reached_ = std::max(reached_, slots_.size());
    }
    // Adds a value the table lacks, into its free slot at.
    Q_NEVER_INLINE quint32 insert(const Key& key, const char* data, quint32 tag, size_t at) {
        const quint32 code = add(key, data);
        // Checked once, at the first new value after enough rows to tell (before the table
        // grows for it).
        if (!sampled_ && column_->codes.size() >= kSample) {
            sampled_ = true;
            if (column_->distinct.size() * 4 > column_->codes.size() * 3) {
                plain_ = true;
                std::vector<Slot>().swap(slots_);
                return code;
            }
        }
        slots_[at] = Slot{key.word, key.tail, tag, code + 1};
        if (column_->distinct.size() * 2 > slots_.size()) grow();
        return code;
    }
    // The row's value becomes the one the next row is checked against. The key is copied
    // word by word, as it was written: a wider read of it would wait for those writes.
    quint32 keep(quint32 code, const Key& key, qint64 offset) {
        recent_[1] = recent_[0];
        Recent& last = recent_[0];
        last.key.word = key.word;
        last.key.tail = key.tail;
        last.key.meta = key.meta;
        last.offset = offset;
        last.code = code;
        return code;
    }
    // Adds the row's value as the column's next distinct one, and keeps it.
    quint32 add(const Key& key, const char* data) {
        Cell cell;
        cell.kind = key.kind();
        cell.size = key.size();
        if (cell.kind != CellKind::Text && cell.kind != CellKind::Blob) {
            cell.word = qint64(key.word);
        } else if (cell.size != 0) {  // an empty text or blob takes no bytes
            cell.word = qint64(bytes_->size());
            bytes_->insert(bytes_->end(), data, data + cell.size);
        }
        column_->distinct.push_back(cell);
        return keep(quint32(column_->distinct.size() - 1), key, cell.word);
    }
    void grow() {
        std::vector<Slot> old(slots_.size() * 2, Slot{0, 0, 0, 0});
        old.swap(slots_);
        reached_ = std::max(reached_, slots_.size());
        const size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.code == 0) continue;
            size_t at = (slot.tag >> 8) & mask;
            while (slots_[at].code != 0) at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }

    Column* column_;
    std::vector<char>* bytes_;
    std::vector<Slot> slots_;
    size_t firstSlots_;
    size_t reached_ = 0;
    // A value read lately, with where its bytes are held.
    struct Recent {
        Key key = Key::none();
        qint64 offset = 0;
        quint32 code = 0;
        bool holds(const Key& k, const char* data, const std::vector<char>& bytes) const {
            return k == key && (k.whole() || std::memcmp(bytes.data() + offset, data, k.size()) == 0);
        }
    };
    Recent recent_[2];  // the row above's value, and the other one before it
    bool sampled_ = false;
    bool plain_ = false;
};

QVariant Query::cellValue(const Cell& cell) const {
    switch (cell.kind) {
        case CellKind::Null: return {};
        case CellKind::Integer: return QVariant(qlonglong(cell.word));
        case CellKind::Float: {
            double d;
            std::memcpy(&d, &cell.word, sizeof d);
            return QVariant(d);
        }
        case CellKind::Text:
            return QVariant(QString::fromUtf8(cell.size ? bytes_.data() + cell.word : "", qsizetype(cell.size)));
        case CellKind::Blob:
            return cell.size ? QVariant(QByteArray(bytes_.data() + cell.word, qsizetype(cell.size))) : QVariant(QByteArray());
    }
    return {};
}

QVariant Query::rowValue(const Row& row, int column) const {
    if (column < 0 || column >= int(columns_.size())) return {};
    if (const RowEdit* edit = editOf(row); edit && !edit->values.isEmpty()) return edit->values.value(column);
    return row.stored >= 0 ? cellValue(cellOf(row.stored, column)) : QVariant();
}

QVariant Query::uneditedValue(const Row& row, int column) const {
    const RowEdit* edit = editOf(row);
    return edit && !edit->original.isEmpty() ? edit->original.value(column) : rowValue(row, column);
}

Query::RowEdit& Query::editFor(Row& row) {
    if (row.edit < 0) {
        row.edit = int(edits_.size());
        edits_.emplace_back();
    }
    return edits_[size_t(row.edit)];
}

Query::RowEdit& Query::materialize(Row& row) {
    RowEdit& edit = editFor(row);
    if (!edit.values.isEmpty() || row.stored < 0) return edit;
    edit.values.reserve(int(columns_.size()));
    for (int i = 0; i < int(columns_.size()); ++i) edit.values.append(cellValue(cellOf(row.stored, i)));
    return edit;
}

namespace {

// Two UTF-8 texts in the code order of their UTF-16 forms, read without converting them
// where the bytes decide: the first difference is between two ASCII characters, or one
// text is the other followed by more after a whole character. Otherwise nullopt.
std::optional<int> compareUtf8(const char* a, size_t n, const char* b, size_t m) {
    const size_t common = std::min(n, m);
    const size_t k = size_t(std::mismatch(a, a + common, b).first - a);
    if (k < common) {
        const auto x = uchar(a[k]), y = uchar(b[k]);
        if (x < 0x80 && y < 0x80) return x < y ? -1 : 1;
        return std::nullopt;
    }
    if (n == m) return 0;
    if (common == 0) {
        // A leading byte-order mark is not read back as a character.
        const char* longer = n < m ? b : a;
        if (std::max(n, m) >= 3 && std::memcmp(longer, "\xEF\xBB\xBF", 3) == 0) return std::nullopt;
        return n < m ? -1 : 1;
    }
    if (uchar(a[common - 1]) < 0x80) return n < m ? -1 : 1;
    return std::nullopt;
}

}  // namespace

int Query::compareRows(const Row& a, const Row& b, int column) const {
    const auto held = [this](const Row& r) {
        const RowEdit* edit = editOf(r);
        return r.stored >= 0 && (!edit || edit->values.isEmpty());
    };
    if (held(a) && held(b)) {
        const Column& c = columns_[size_t(column)];
        const quint32 p = c.codes[size_t(a.stored)], q = c.codes[size_t(b.stored)];
        if (p == q) return 0;
        const Cell& x = c.distinct[p];
        const Cell& y = c.distinct[q];
        const bool xNull = x.kind == CellKind::Null, yNull = y.kind == CellKind::Null;
        if (xNull || yNull) return xNull == yNull ? 0 : (xNull ? -1 : 1);
        const auto number = [](const Cell& c, double* d) {
            if (c.kind == CellKind::Integer) *d = double(c.word);
            else if (c.kind == CellKind::Float) std::memcpy(d, &c.word, sizeof *d);
            else return false;
            return true;
        };
        double u = 0, v = 0;
        if (number(x, &u) && number(y, &v)) return u < v ? -1 : (u > v ? 1 : 0);
        if (x.kind == CellKind::Text && y.kind == CellKind::Text) {
            const char* base = bytes_.data();
            if (const auto order = compareUtf8(base + (x.size ? x.word : 0), x.size, base + (y.size ? y.word : 0), y.size))
                return *order;
        }
    }
    return compareForSort(rowValue(a, column), rowValue(b, column));
}

void Query::open() {
    const bool reopening = isOpen();
    discardRows();
    try {
        readRows();
        state_ = State::Browse;
        rebuildView();
    } catch (...) {
        // The query stays closed, also with a filter or sort it cannot apply; views that
        // showed its rows are told.
        discardRows();
        if (reopening) {
            emit rowsReset();
            emit closed();
        }
        throw;
    }
    if (!reopening) emit opened();
}

void Query::open(const Filter& filter, QList<SortKey> sort) {
    // Set without rebuilding the view of the rows about to be replaced.
    QList<SortKey> previous = std::exchange(sort_, std::move(sort));
    filter_ = filter;
    filtered_ = !filter.isEmpty();
    try {
        open();
    } catch (...) {
        sort_ = std::move(previous);
        throw;
    }
}

void Query::open(const Filter& filter, const QString& sort) { open(filter, sortKeysOf(sort)); }

// The rows of one read as they come, held with their columns' values: the storage starts
// at the sizes the last read reached (a query opened again, for the next condition, mostly
// reads as much and finds about as many distinct values), which it records when done.
class Query::RowsBeingRead {
public:
    explicit RowsBeingRead(Query& query) : query_(query) {
        query.rows_.reserve(query.readRows_);
        query.bytes_.reserve(query.readBytes_);
        if (query.readSlots_.size() != query.columns_.size()) query.readSlots_.assign(query.columns_.size(), 0);
        dictionaries_.reserve(query.columns_.size());
        for (size_t i = 0; i < query.columns_.size(); ++i)
            dictionaries_.emplace_back(query.columns_[i], query.bytes_, query.readSlots_[i]);
    }
    ~RowsBeingRead() {
        for (size_t i = 0; i < dictionaries_.size(); ++i) query_.readSlots_[i] = dictionaries_[i].slotsReached();
        query_.readRows_ = query_.rows_.size();
        query_.readBytes_ = query_.bytes_.size();
    }
    RowsBeingRead(const RowsBeingRead&) = delete;
    RowsBeingRead& operator=(const RowsBeingRead&) = delete;

    // Appends a row: its rowid (0 without one) and valueAt(column) for each column.
    template <typename ValueAt>
    void add(qint64 rowid, ValueAt valueAt) {
        query_.rows_.push_back({rowid, int(query_.rows_.size()), -1});
        for (size_t i = 0; i < dictionaries_.size(); ++i) dictionaries_[i].read(valueAt(int(i)));
    }

private:
    Query& query_;
    std::vector<Dictionary> dictionaries_;
};

void Query::readRows() {
    columns_.clear();
    table_.clear();
    hasRowid_ = false;

    // A single-table select is read with its rowid, so edited rows can be written back.
    std::optional<Statement> statement;
    int first = 0;
    // Opened before the rowid attempt below, whose failure is tried again without it: a
    // database that does not open is reported after one wait, not two.
    connection().ensureOpen();
    if (looksLikeSingleTableSelect(sql_)) {
        static const QRegularExpression select(QStringLiteral(R"(^\s*select\s)"), QRegularExpression::CaseInsensitiveOption);
        QString withRowid = sql_;
        withRowid.replace(select, QStringLiteral("select rowid as [__rowid__], "));
        if (readThroughRowFunction(withRowid)) return;
        try {
            statement.emplace(connection(), withRowid.toUtf8());
            if (statement->empty() || sqlite3_column_count(statement->handle()) < 1 ||
                qstrcmp(sqlite3_column_name(statement->handle(), 0), "__rowid__") != 0)
                statement.reset();
            else
                first = 1;
        } catch (const Error&) {
            // Not editable after all (an alias makes rowid ambiguous, say).
            statement.reset();
        }
    }
    if (!statement) statement.emplace(connection(), utf8());
    if (statement->empty()) throw Error(QStringLiteral("查询语句为空。"));
    sqlite3_stmt* const handle = statement->handle();
    statement->bindNamed(params_);
    // The columns are read after the first step: a kept statement is prepared again
    // there when a table changed since it was last run.
    bool more = statement->step();
    takeColumns(handle, first);
    RowsBeingRead rows(*this);
    for (; more; more = statement->step()) {
        // One call into the statement per cell: the value's own readers take no lock. The
        // connection is used by one thread only, which is what they ask of their caller.
        rows.add(hasRowid_ ? sqlite3_column_int64(handle, 0) : 0, [&](int i) { return sqlite3_column_value(handle, first + i); });
    }
}

void Query::takeColumns(void* statement, int first) {
    auto* handle = static_cast<sqlite3_stmt*>(statement);
    const int count = sqlite3_column_count(handle) - first;
    for (int i = 0; i < count; ++i) columns_.push_back({QString::fromUtf8(sqlite3_column_name(handle, first + i)), {}, {}, {}});
    if (first == 1) {
        hasRowid_ = count > 0 && inspectTable(handle, first);
        if (!hasRowid_) table_.clear();
    }
}

// A single-table select with its rowid, read through the connection's row function: one
// call per row hands over the row's values (see Connection::RowReader). The columns are
// told by the select prepared afresh, so they are the table's as it stands; the select
// runs wrapped, as the one table expression of a select of the row function, which reads
// the same rows in the same order. False, with nothing read, where the text is not one
// such select; the caller then reads it as any other.
bool Query::readThroughRowFunction(const QString& withRowid) {
    // A wrapped select keeps its rows but not an order of its own (SQLite drops the order
    // of a table expression): a select with an order, or a part of one, is read as it is.
    static const QRegularExpression ordered(QStringLiteral(R"(\b(order\s+by|limit|offset)\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (ordered.match(withRowid).hasMatch()) return false;
    const QByteArray text = withRowid.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(connection().handle(), text.constData(), int(text.size()), &prepared, &rest) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return false;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> probe(prepared, sqlite3_finalize);
    if (!prepared || !sqlite3_stmt_readonly(prepared) || sqlite3_column_count(prepared) < 2 ||
        qstrcmp(sqlite3_column_name(prepared, 0), "__rowid__") != 0)
        return false;
    // The first statement alone, as a plain read runs it; a line break ends a comment it ends with.
    QByteArray select = text.left(rest ? qsizetype(rest - text.constData()) : text.size()).trimmed();
    while (select.endsWith(';')) select = select.chopped(1).trimmed();
    const int values = sqlite3_column_count(prepared);
    QByteArray names;
    for (int i = 0; i < values; ++i) names += (i ? ",c" : "c") + QByteArray::number(i);
    const QByteArray wrapped = "with __rows(" + names + ") as (" + select + "\n) select " + Connection::kRowFunction +
                               "(" + names + ") from __rows";
    std::optional<Statement> statement;
    try {
        statement.emplace(connection(), wrapped);
    } catch (const Error&) {
        return false;
    }

    takeColumns(prepared, 1);
    struct Reader final : Connection::RowReader {
        Query& query;
        RowsBeingRead rows{query};
        explicit Reader(Query& q) : query(q) {}
        bool row(int count, sqlite3_value** values) override {
            if (count != query.fieldCount() + 1) return false;
            rows.add(query.hasRowid_ ? sqlite3_value_int64(values[0]) : 0, [values](int i) { return values[i + 1]; });
            return true;
        }
    } reader(*this);
    struct Reading {
        Connection& connection;
        Connection::RowReader* before;
        ~Reading() { connection.setRowReader(before); }
    } reading{connection(), connection().setRowReader(&reader)};
    statement->bindNamed(params_);
    while (statement->step()) {
    }
    return true;
}

void Query::freeStorage() {
    std::vector<Row>().swap(rows_);
    std::vector<RowEdit>().swap(edits_);
    std::vector<char>().swap(bytes_);
    for (Column& c : columns_) {
        c.codes.clear();
        c.distinct.clear();
    }
}

// The rows and the view are dropped without telling the views.
void Query::discardRows() {
    state_ = State::Inactive;
    view_.clear();
    cursor_ = -1;
    eof_ = bof_ = true;
    freeStorage();
}

void Query::close() {
    if (state_ == State::Inactive) return;
    discardRows();
    emit rowsReset();
    emit closed();
}

int Query::execSQL() {
    const QByteArray text = utf8();
    qsizetype at = 0;
    int changed = 0;
    while (at < text.size()) {
        Statement statement(connection(), at == 0 ? text : text.mid(at));
        if (statement.empty()) break;
        statement.bindNamed(params_);
        while (statement.step()) {
        }
        changed += connection().changes();
        if (statement.used() <= 0) break;
        at += statement.used();
    }
    return changed;
}

// ---- Navigation --------------------------------------------------------------------

void Query::setCursor(int row) {
    const int before = cursor_;
    cursor_ = view_.empty() ? -1 : std::clamp(row, 0, int(view_.size()) - 1);
    if (cursor_ != before) emit currentChanged(cursor_);
}

void Query::first() {
    requireOpen();
    if (state_ != State::Browse) post();
    setCursor(0);
    bof_ = true;
    eof_ = view_.empty();
}

void Query::last() {
    requireOpen();
    if (state_ != State::Browse) post();
    setCursor(int(view_.size()) - 1);
    eof_ = true;
    bof_ = view_.empty();
}

void Query::next() {
    requireOpen();
    if (state_ != State::Browse) post();
    if (cursor_ >= 0 && cursor_ < int(view_.size()) - 1) {
        setCursor(cursor_ + 1);
        bof_ = eof_ = false;
    } else {
        eof_ = true;
    }
}

void Query::prior() {
    requireOpen();
    if (state_ != State::Browse) post();
    if (cursor_ > 0) {
        setCursor(cursor_ - 1);
        bof_ = eof_ = false;
    } else {
        bof_ = true;
    }
}

void Query::setCurrentRow(int row) {
    requireOpen();
    if (row < 0 || row >= int(view_.size()) || row == cursor_) return;
    if (state_ != State::Browse) post();
    setCursor(row);
    bof_ = eof_ = false;
}

bool Query::locate(const QString& field, const QVariant& value, bool ignoreCase) {
    requireOpen();
    const int column = fieldIndex(field);
    if (column < 0) throw Error(QStringLiteral("字段不存在：%1").arg(field));
    for (int i = 0; i < int(view_.size()); ++i) {
        const QVariant v = rowValue(rows_[size_t(view_[size_t(i)])], column);
        const bool hit = ignoreCase && !isNumeric(v) && !isNull(v) && !isNull(value)
                             ? v.toString().compare(value.toString(), Qt::CaseInsensitive) == 0
                             : sameValue(v, value);
        if (hit) {
            if (state_ != State::Browse) post();
            setCursor(i);
            bof_ = eof_ = false;
            return true;
        }
    }
    return false;
}

// ---- Fields ------------------------------------------------------------------------

QStringList Query::fieldNames() const {
    QStringList names;
    for (const Column& c : columns_) names << c.name;
    return names;
}

const QString& Query::fieldName(int column) const { return columns_.at(size_t(column)).name; }

int Query::fieldIndex(const QString& name) const {
    const QString wanted = bare(name);
    for (int i = 0; i < int(columns_.size()); ++i)
        if (columns_[size_t(i)].name.compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Field Query::fieldByName(const QString& name) {
    const int column = fieldIndex(name);
    if (column < 0) throw Error(QStringLiteral("字段不存在：%1").arg(name));
    return Field(this, column);
}

QVariant Query::value(int row, int column) const {
    if (row < 0 || row >= int(view_.size()) || column < 0 || column >= int(columns_.size())) return {};
    return rowValue(rows_[size_t(view_[size_t(row)])], column);
}

QVariant Query::value(const QString& name) const {
    const int column = fieldIndex(name);
    if (column < 0) throw Error(QStringLiteral("字段不存在：%1").arg(name));
    return currentValue(column);
}

QVariant Query::currentValue(int column) const {
    requireOpen();
    if (cursor_ < 0) return {};
    return rowValue(rows_[size_t(view_[size_t(cursor_)])], column);
}

// ---- Filter and sort ---------------------------------------------------------------

// A filter or sort on a field the query does not have is refused before the view
// changes, and the setting goes back to what it was.
template <typename T>
void Query::changeView(T& setting, T value, bool rebuild) {
    T previous = std::exchange(setting, std::move(value));
    if (!rebuild || !isOpen()) return;
    try {
        rebuildView();
    } catch (const Error&) {
        setting = std::move(previous);
        throw;
    }
}

void Query::setFilter(const Filter& filter) { changeView(filter_, filter, filtered_); }

void Query::setFiltered(bool on) {
    if (filtered_ == on) return;
    changeView(filtered_, on, true);
}

void Query::setSort(const QList<SortKey>& keys) { changeView(sort_, keys, true); }

void Query::setSort(const QString& text) { setSort(sortKeysOf(text)); }

void Query::rebuildView(int keepRow) {
    const auto columnOf = [this](const QString& field) {
        const int c = fieldIndex(field);
        if (c < 0) throw Error(QStringLiteral("字段不存在：%1").arg(field));
        return c;
    };
    // Every field is found before the view is touched.
    std::vector<int> columns;
    for (const SortKey& key : sort_) columns.push_back(columnOf(key.field));
    const bool filtering = filtered_ && !filter_.isEmpty();
    if (filtering)
        for (const FilterClause& clause : filter_.clauses()) columnOf(clause.field);
    view_.clear();
    for (int i = 0; i < int(rows_.size()); ++i) {
        const Row& row = rows_[size_t(i)];
        if (stateOf(row) == RowState::Deleted) continue;
        if (filtering) {
            const bool pass = filter_.matches([&](const QString& field) { return rowValue(row, columnOf(field)); });
            if (!pass) continue;
        }
        view_.push_back(i);
    }
    if (!columns.empty()) {
        // Rows as read (no row edited or added) holding one value of a column are alike
        // in it by their codes alone.
        const bool asRead = edits_.empty();
        const auto before = [&](int a, int b) {
            const Row& x = rows_[size_t(a)];
            const Row& y = rows_[size_t(b)];
            for (size_t k = 0; k < columns.size(); ++k) {
                if (asRead) {
                    const Blocks<quint32>& codes = columns_[size_t(columns[k])].codes;
                    if (codes[size_t(x.stored)] == codes[size_t(y.stored)]) continue;
                }
                const int order = compareRows(x, y, columns[k]);
                if (order != 0) return sort_[qsizetype(k)].descending ? order > 0 : order < 0;
            }
            return false;
        };
        // Rows read in the order asked for (an "order by" of the text) stay as they are.
        if (!std::is_sorted(view_.begin(), view_.end(), before)) std::stable_sort(view_.begin(), view_.end(), before);
    }
    int position = view_.empty() ? -1 : 0;
    if (keepRow >= 0) {
        const auto found = std::find(view_.begin(), view_.end(), keepRow);
        if (found != view_.end()) position = int(found - view_.begin());
    }
    cursor_ = position;
    bof_ = true;
    eof_ = view_.empty();
    emit rowsReset();
    emit currentChanged(cursor_);
}

// ---- Editing -----------------------------------------------------------------------

void Query::edit() {
    requireRow();
    if (state_ != State::Browse) return;
    if (!isEditable()) throw Error(QStringLiteral("该数据集不能修改。"));
    RowEdit& edit = materialize(rows_[size_t(view_[size_t(cursor_)])]);
    if (edit.original.isEmpty()) edit.original = edit.values;  // shared until a value changes
    editBackup_ = edit.values;
    editBackupState_ = edit.state;
    state_ = State::Edit;
}

void Query::append() {
    requireOpen();
    if (!isEditable()) throw Error(QStringLiteral("该数据集不能增加记录。"));
    if (state_ != State::Browse) post();
    Row row;
    RowEdit& edit = editFor(row);
    edit.values.resize(int(columns_.size()));
    edit.state = RowState::Inserted;
    rows_.push_back(row);
    view_.push_back(int(rows_.size()) - 1);
    state_ = State::Insert;
    editBackup_.clear();
    emit rowsReset();
    setCursor(int(view_.size()) - 1);
    bof_ = eof_ = false;
}

void Query::setValue(const QString& field, const QVariant& value) {
    const int column = fieldIndex(field);
    if (column < 0) throw Error(QStringLiteral("字段不存在：%1").arg(field));
    setValue(column, value);
}

void Query::setValue(int column, const QVariant& value) {
    requireRow();
    if (state_ == State::Browse) edit();
    edits_[size_t(rows_[size_t(view_[size_t(cursor_)])].edit)].values[column] = value;
    emit rowChanged(cursor_);
}

void Query::post() {
    requireOpen();
    if (state_ == State::Browse) return;
    Row& row = rows_[size_t(view_[size_t(cursor_)])];
    RowEdit& edit = edits_[size_t(row.edit)];
    const bool inserting = state_ == State::Insert;
    if (batch_) {
        if (!inserting && edit.state == RowState::Unchanged) edit.state = RowState::Modified;
    } else {
        if (inserting)
            insertRow(row, edit);
        else
            writeRow(row, edit);
        edit.state = RowState::Unchanged;
        edit.original.clear();
    }
    state_ = State::Browse;
    editBackup_.clear();
    emit rowChanged(cursor_);
}

void Query::cancel() {
    requireOpen();
    if (state_ == State::Browse) return;
    const int rowIndex = view_[size_t(cursor_)];
    if (state_ == State::Insert) {
        state_ = State::Browse;
        rows_.erase(rows_.begin() + rowIndex);
        view_.erase(view_.begin() + cursor_);
        for (int& v : view_)
            if (v > rowIndex) --v;
        emit rowsReset();
        setCursor(cursor_);
        return;
    }
    RowEdit& edit = edits_[size_t(rows_[size_t(rowIndex)].edit)];
    edit.values = editBackup_;
    edit.state = editBackupState_;
    state_ = State::Browse;
    emit rowChanged(cursor_);
}

void Query::deleteRecord() {
    requireRow();
    if (!isEditable()) throw Error(QStringLiteral("该数据集不能删除记录。"));
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit) cancel();
    const int rowIndex = view_[size_t(cursor_)];
    Row& row = rows_[size_t(rowIndex)];
    if (batch_) {
        if (stateOf(row) == RowState::Inserted) {
            rows_.erase(rows_.begin() + rowIndex);
            for (int& v : view_)
                if (v > rowIndex) --v;
        } else {
            editFor(row).state = RowState::Deleted;
        }
    } else {
        deleteRowFromTable(row);
        rows_.erase(rows_.begin() + rowIndex);
        for (int& v : view_)
            if (v > rowIndex) --v;
    }
    view_.erase(view_.begin() + cursor_);
    const int keep = cursor_;
    emit rowsReset();
    cursor_ = -2;  // force a change notice
    setCursor(keep);
    eof_ = view_.empty();
}

void Query::writeRow(const Row& row, const RowEdit& edit) {
    if (!hasRowid_) throw Error(QStringLiteral("该数据集不能修改。"));
    const QVector<QVariant>& before = edit.original.isEmpty() ? edit.values : edit.original;
    QStringList sets;
    QList<QVariant> values;
    for (int i = 0; i < int(columns_.size()); ++i) {
        if (columns_[size_t(i)].origin.isEmpty() || sameStoredValue(before.value(i), edit.values.value(i))) continue;
        sets << bracket(columns_[size_t(i)].origin) + QStringLiteral("=?");
        values << edit.values[i];
    }
    if (sets.isEmpty()) return;
    Statement statement(connection(),
                        ("update " + bracket(table_) + " set " + sets.join(QLatin1Char(',')) + " where rowid=?").toUtf8());
    int index = 1;
    for (const QVariant& v : values) statement.bind(index++, v);
    statement.bind(index, row.rowid);
    statement.step();
}

void Query::insertRow(Row& row, RowEdit& edit) {
    QStringList names, marks;
    QList<QVariant> values;
    for (int i = 0; i < int(columns_.size()); ++i) {
        if (columns_[size_t(i)].origin.isEmpty() || isNull(edit.values[i])) continue;
        names << bracket(columns_[size_t(i)].origin);
        marks << QStringLiteral("?");
        values << edit.values[i];
    }
    const QString sql = names.isEmpty()
                            ? "insert into " + bracket(table_) + " default values"
                            : "insert into " + bracket(table_) + " (" + names.join(',') + ") values(" + marks.join(',') + ")";
    {
        Statement statement(connection(), sql.toUtf8());
        int index = 1;
        for (const QVariant& v : values) statement.bind(index++, v);
        statement.step();
    }
    row.rowid = connection().lastInsertRowId();
    // Read the stored row back, so an autonumber or a default shows at once.
    QStringList origins;
    std::vector<int> at;
    for (int i = 0; i < int(columns_.size()); ++i)
        if (!columns_[size_t(i)].origin.isEmpty()) origins << bracket(columns_[size_t(i)].origin), at.push_back(i);
    Statement reread(connection(), ("select " + origins.join(',') + " from " + bracket(table_) + " where rowid=?").toUtf8());
    reread.bind(1, row.rowid);
    if (reread.step())
        for (int k = 0; k < int(at.size()); ++k) edit.values[at[size_t(k)]] = columnValue(reread.handle(), k);
}

void Query::deleteRowFromTable(const Row& row) {
    if (!hasRowid_) throw Error(QStringLiteral("该数据集不能删除记录。"));
    Statement statement(connection(), ("delete from " + bracket(table_) + " where rowid=?").toUtf8());
    statement.bind(1, row.rowid);
    statement.step();
}

bool Query::hasPendingChanges() const {
    return std::any_of(rows_.begin(), rows_.end(), [this](const Row& r) { return stateOf(r) != RowState::Unchanged; });
}

void Query::updateBatch() {
    requireOpen();
    if (state_ != State::Browse) post();
    if (!hasPendingChanges()) return;
    // Work on copies, so a failure leaves every held change as it was.
    std::vector<Row> written = rows_;
    std::vector<RowEdit> writtenEdits = edits_;
    {
        Transaction transaction(connection());
        for (Row& row : written) {
            if (row.edit < 0) continue;
            RowEdit& edit = writtenEdits[size_t(row.edit)];
            switch (edit.state) {
                case RowState::Unchanged: break;
                case RowState::Modified: writeRow(row, edit); break;
                case RowState::Inserted: insertRow(row, edit); break;
                case RowState::Deleted: deleteRowFromTable(row); break;
            }
        }
        transaction.commit();
    }
    const int keep = cursor_ >= 0 ? view_[size_t(cursor_)] : -1;
    int keepAfter = -1;
    rows_.clear();
    for (int i = 0; i < int(written.size()); ++i) {
        const Row& row = written[size_t(i)];
        if (row.edit >= 0) {
            RowEdit& edit = writtenEdits[size_t(row.edit)];
            if (edit.state == RowState::Deleted) continue;
            edit.state = RowState::Unchanged;
            edit.original.clear();
        }
        if (i == keep) keepAfter = int(rows_.size());
        rows_.push_back(row);
    }
    edits_ = std::move(writtenEdits);
    rebuildView(keepAfter);
}

void Query::cancelBatch() {
    requireOpen();
    if (state_ != State::Browse) cancel();
    std::vector<Row> kept;
    kept.reserve(rows_.size());
    for (const Row& row : rows_) {
        if (row.edit >= 0) {
            RowEdit& edit = edits_[size_t(row.edit)];
            if (edit.state == RowState::Inserted) continue;
            if (!edit.original.isEmpty()) edit.values = edit.original;
            edit.original.clear();
            edit.state = RowState::Unchanged;
        }
        kept.push_back(row);
    }
    rows_ = std::move(kept);
    rebuildView();
}

void OpenForPeriod(Query& list, const Filter& filter, const QVariant& begin, const QVariant& end, const QString& sort) {
    list.setParam(QStringLiteral("sBeginTime"), begin);
    list.setParam(QStringLiteral("sEndTime"), end);
    list.open(filter, sort);
}

}  // namespace db
