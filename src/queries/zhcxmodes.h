#pragma once
#include "data/filter.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The query modes of the shared condition dialog: which list a run fills, by which date
// column, which condition row filters which column, and what the totals add up.
// Modes 1-3 sales (tab), 4-10 goods flow (tab + 3), 11-13 purchase (tab + 10).
namespace zhcx {

// The sixteen condition rows in the order a run visits them (CheckBox1..11, 13..17).
enum Row {
    VoucherNo, OriginalNo, Warehouse, Partner,
    GoodsCode, GoodsType, GoodsName, GoodsModel,
    Price, Quantity, Amount,
    Salesperson, IssueMode, Transport, Payment, Collection,
};
constexpr int kRowCount = 16;

inline bool isNumericRow(int row) { return row == Price || row == Quantity || row == Amount; }

struct ConditionMode {
    int mode;
    QString dateColumn;                  // range and sort
    std::array<QString, kRowCount> columns;  // empty: the row has no effect in this mode
    QString partnerCaption;
    bool partnerEnabled;
    QString partnerSql;                  // empty: the partner list stays empty
    QString quantityField;               // empty: the quantity total is always 0
    QString amountField;
    bool detailRows;                     // the sales detail rows are shown
    QStringList numericCaptions;
};

// Null outside 1-13.
const ConditionMode* ConditionModeOf(int mode);

// What the operator set on one row.
struct RowInput {
    bool ticked = false;
    QString text;                         // as typed; trimmed here
    db::CompareOp op = db::CompareOp::Equal;  // numeric rows: 大于 / 等于 / 小于
};
using RowInputs = std::array<RowInput, kRowCount>;

struct BuiltFilter {
    db::Filter filter;
    int badRow = -1;  // a ticked numeric row of the mode whose value is no typed number (ui::TypedNumber)
};

// One clause per ticked row the mode assigns a column to, in row order. Text rows are
// exact equalities with the trimmed text as data; numeric rows compare as numbers.
BuiltFilter BuildConditionFilter(const ConditionMode& mode, const RowInputs& rows);

// The grid's column width by column name.
int GridColumnWidth(const QString& column);

}  // namespace zhcx
