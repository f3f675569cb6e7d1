#include "reports/aggregate.h"

#include "data/transaction.h"

#include <QRegularExpression>
#include <QStringList>

namespace reports {
namespace {

QString bracket(const QString& name) { return '[' + name + ']'; }

struct Statements {
    QString remove, find, modify, insert;
    std::vector<const ScratchColumn*> keys, sums;
};

Statements statementsFor(const ScratchTable& scratch) {
    Statements s;
    QStringList insertColumns, insertValues;
    for (const ScratchColumn& column : scratch.columns) {
        if (column.role == ScratchColumn::Role::Key) s.keys.push_back(&column);
        if (column.role == ScratchColumn::Role::Sum) s.sums.push_back(&column);
        insertColumns << bracket(column.name);
        insertValues << ":c" + QString::number(insertValues.size());
    }
    QStringList where, found, set;
    for (size_t i = 0; i < s.keys.size(); ++i) where << bracket(s.keys[i]->name) + "=:k" + QString::number(i);
    for (size_t i = 0; i < s.sums.size(); ++i) {
        found << bracket(s.sums[i]->name);
        set << bracket(s.sums[i]->name) + "=:v" + QString::number(i);
    }
    const QString table = bracket(scratch.table);
    const QString condition = where.join(" and ");
    s.remove = "delete from " + table;
    s.find = "select " + found.join(',') + " from " + table + " where " + condition;
    s.modify = "update " + table + " set " + set.join(',') + " where " + condition;
    s.insert = "insert into " + table + " (" + insertColumns.join(',') + ") values(" + insertValues.join(',') + ")";
    return s;
}

bool rowCounts(const ScratchColumn& column, db::Query& row) { return !column.counts || column.counts(row); }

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
    const Statements s = statementsFor(scratch);
    db::Transaction transaction(source.connection());
    db::Query(source.connection(), s.remove).execSQL();

    source.close();
    source.open();
    const int lines = source.recordCount();
    db::Query find(source.connection(), s.find);
    db::Query modify(source.connection(), s.modify);
    db::Query insert(source.connection(), s.insert);
    for (source.first(); !source.eof(); source.next()) {
        find.close();
        for (size_t i = 0; i < s.keys.size(); ++i)
            find.setParam("k" + QString::number(i), source.value(s.keys[i]->sourceField()));
        find.open();
        if (!find.isEmpty()) {
            for (size_t i = 0; i < s.keys.size(); ++i)
                modify.setParam("k" + QString::number(i), source.value(s.keys[i]->sourceField()));
            for (size_t i = 0; i < s.sums.size(); ++i) {
                double value = find.field(int(i)).asFloat();
                if (rowCounts(*s.sums[i], source)) value += source.fieldByName(s.sums[i]->sourceField()).asFloat();
                modify.setParam("v" + QString::number(i), value);
            }
            modify.execSQL();
        } else {
            int index = 0;
            for (const ScratchColumn& column : scratch.columns) {
                QVariant value;
                if (column.role == ScratchColumn::Role::Sum)
                    value = rowCounts(column, source) ? source.fieldByName(column.sourceField()).asFloat() : 0.0;
                else
                    value = source.value(column.sourceField());
                insert.setParam("c" + QString::number(index++), value);
            }
            insert.execSQL();
        }
    }
    transaction.commit();
    return lines;
}

}  // namespace reports
