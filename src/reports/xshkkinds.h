#pragma once
// The four kinds of the sales and collection reports (goods sales, goods collection,
// customer sales, customer collection), daily and monthly, as data: the scratch
// table, the source lines, the totals, the grid widths and the printed layout.
#include "reports/aggregate.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace xshk {

enum class Period { Daily, Monthly };

// One scratch column: its name, what fills it, the source field it sums or carries
// (empty = the same name), and for sums whether only the chosen day's lines count.
struct Column {
    QString name;
    reports::ScratchColumn::Role role;
    QString source;
    bool dayOnly = false;
};

// One printed column: heading, field, cell width in design pixels.
struct PrintColumn {
    QString caption;
    QString field;
    int width;
};

struct PrintLayout {
    QString formCaption;
    QString titleLabel;  // the label that takes company name + title word
    QString dateLabel;
    QString titleWord;
    std::vector<PrintColumn> columns;
    QStringList sums;  // summed fields, each under its column
};

struct Kind {
    QString panelCaption;
    QString table;       // scratch table, without brackets
    QString dateColumn;  // the source's document date
    QString sourceSql;   // with :sBeginTime and :sEndTime
    std::vector<Column> columns;
    // Totals: scratch field -> number of the totals field (Edit1 .. Edit4).
    QList<std::pair<QString, int>> totals;
    bool showsQuantity;  // the quantity totals are shown
    QList<int> widths;   // grid widths by position
    PrintLayout print;

    // The scratch shape for the aggregation; with a day, day-only sums count the
    // lines of that day alone.
    reports::ScratchTable scratch(const std::optional<QDate>& day = std::nullopt) const;
    QString selectAll() const { return "select * from [" + table + "]"; }
};

// Kind 1 to 4 of the daily or the monthly report.
const Kind& KindOf(Period period, int kind);

}  // namespace xshk
