#include "reports/aggregate.h"

#include "data/transaction.h"
#include "data/values.h"

#include <QHash>

#include <QRegularExpression>
#include <QStringList>

namespace reports {
namespace {

QString bracket(const QString& name) { return '[' + name + ']'; }

// One scratch row being summed: the first source row's key and carried values, and the sums.
struct Bucket {
    std::vector<QVariant> firstValues;  // per scratch column; unused for sums
    std::vector<double> sums;           // per scratch column; unused for keys and carried
};

// Keys are compared as the scratch table's text columns compare them; Null is one key
// of its own, so lines without a goods item or customer share one row.
void appendKey(QString& key, const db::Reader& row, int column) {
    if (row.isNull(column)) {
        key += QChar(1);
    } else {
        key += QChar(2);
        key += row.asString(column);
    }
    key += QChar(0);
}

// Whether a source row counts for a sum column. The day is read from the row's field as
// the data set reads a date; rows of one day come together, so the last text read is
// remembered.
class DayCondition {
public:
    DayCondition(const ScratchColumn& column, const db::Reader& rows) : day_(column.day) {
        if (column.dayField.isEmpty()) return;
        at_ = rows.fieldIndex(column.dayField);
        if (at_ < 0) throw db::Error(QStringLiteral("字段不存在：%1").arg(column.dayField));
    }
    bool counts(const db::Reader& row) {
        if (at_ < 0) return true;
        const QVariant value = row.value(at_);
        const bool text = value.typeId() == QMetaType::QString;
        if (text && known_ && value.toString() == lastText_) return lastCounts_;
        const bool counts = db::dateOf(value) == day_;
        known_ = text;
        if (text) lastText_ = value.toString(), lastCounts_ = counts;
        return counts;
    }

private:
    QDate day_;
    int at_ = -1;
    bool known_ = false;
    QString lastText_;
    bool lastCounts_ = false;
};

}  // namespace

MonthRange MonthBounds(const QDate& day) {
    const QDate begin(day.year(), day.month(), 1);
    return {begin, begin.addMonths(1)};
}

std::optional<MonthRange> MonthBounds(const QString& yearText, const QString& monthText) {
    const QString y = yearText.trimmed(), m = monthText.trimmed();
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    if (!digits.match(y).hasMatch() || !digits.match(m).hasMatch()) return std::nullopt;
    const QDate begin(y.toInt(), m.toInt(), 1);
    if (!begin.isValid() || begin.year() < 1) return std::nullopt;
    return MonthRange{begin, begin.addMonths(1)};
}

QString NoMonthMessage(const QString& yearText, const QString& monthText) {
    return QStringLiteral("“%1-%2-01”不是有效的日期，请输入正确的年份和月份！")
        .arg(yearText.trimmed(), monthText.trimmed());
}

int AggregateIntoTempTable(const ScratchTable& scratch, db::Query& source) {
    const QString table = bracket(scratch.table);
    QStringList names, marks;
    for (const ScratchColumn& column : scratch.columns) {
        names << bracket(column.name);
        marks << ":c" + QString::number(marks.size());
    }
    db::Transaction transaction(source.connection());
    db::Query(source.connection(), "delete from " + table).execSQL();

    // The source rows are read once, forward, by position.
    source.close();
    db::Reader rows(source.connection(), source.sql());
    for (auto p = source.params().cbegin(); p != source.params().cend(); ++p) rows.setParam(p.key(), p.value());
    if (!rows.next()) {
        transaction.commit();
        return 0;
    }
    std::vector<int> at;  // the source field of each scratch column
    std::vector<DayCondition> conditions;
    for (const ScratchColumn& column : scratch.columns) {
        at.push_back(rows.fieldIndex(column.sourceField()));
        if (at.back() < 0) throw db::Error(QStringLiteral("字段不存在：%1").arg(column.sourceField()));
        conditions.emplace_back(column, rows);
    }

    std::vector<Bucket> buckets;  // in the order their keys are first met
    QHash<QString, size_t> byKey;
    const size_t width = scratch.columns.size();
    int lines = 0;
    do {
        ++lines;
        QString key;
        for (size_t c = 0; c < width; ++c)
            if (scratch.columns[c].role == ScratchColumn::Role::Key) appendKey(key, rows, at[c]);
        const auto found = byKey.constFind(key);
        const bool known = found != byKey.constEnd();
        if (!known) {
            byKey.insert(key, buckets.size());
            buckets.push_back({std::vector<QVariant>(width), std::vector<double>(width, 0.0)});
        }
        Bucket& bucket = buckets[known ? *found : buckets.size() - 1];
        for (size_t c = 0; c < width; ++c) {
            const ScratchColumn& column = scratch.columns[c];
            if (column.role != ScratchColumn::Role::Sum) {
                if (!known) bucket.firstValues[c] = rows.value(at[c]);
            } else if (conditions[c].counts(rows)) {
                bucket.sums[c] += rows.asFloat(at[c]);
            }
        }
    } while (rows.next());

    db::Query insert(source.connection(),
                     "insert into " + table + " (" + names.join(',') + ") values(" + marks.join(',') + ")");
    for (const Bucket& bucket : buckets) {
        for (size_t c = 0; c < width; ++c) {
            const bool sum = scratch.columns[c].role == ScratchColumn::Role::Sum;
            insert.setParam(marks[qsizetype(c)], sum ? QVariant(bucket.sums[c]) : bucket.firstValues[c]);
        }
        insert.execSQL();
    }
    transaction.commit();
    return lines;
}

}  // namespace reports
