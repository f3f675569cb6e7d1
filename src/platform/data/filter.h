#pragma once
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace db {

// A client-side filter: clauses joined by " and ". Values are data, never syntax:
// a quote or a star typed into a value is matched as that character.
enum class CompareOp { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, Like };

// Where a like clause puts its "*" wildcards around the value.
enum class LikeMode { Whole, Prefix, Suffix, Contains };  // v, v*, *v, *v*

struct FilterClause {
    QString field;
    CompareOp op = CompareOp::Equal;
    QVariant value;
    LikeMode like = LikeMode::Whole;
};

class Filter {
public:
    Filter() = default;
    Filter& where(const QString& field, CompareOp op, const QVariant& value);
    Filter& equals(const QString& field, const QVariant& value) { return where(field, CompareOp::Equal, value); }
    Filter& like(const QString& field, const QString& value, LikeMode mode);

    bool isEmpty() const { return clauses_.isEmpty(); }
    const QList<FilterClause>& clauses() const { return clauses_; }
    void clear() { clauses_.clear(); }

    // The filter as the system writes it: [field]='value' and [field] like '*value*'.
    // For display and comparison only; matching never parses it.
    QString text() const;

    // field name -> the row's value; an unknown field throws db::Error.
    using Lookup = std::function<QVariant(const QString& field)>;
    bool matches(const Lookup& valueOf) const;

    static bool matches(const FilterClause& clause, const QVariant& fieldValue);

private:
    QList<FilterClause> clauses_;
};

}  // namespace db
