/*
 * Keeps one table that describes thirteen query modes and turns the operator's condition rows into
 * a filter for one of them. ConditionModeOf hands out an entry of the table, and
 * BuildConditionFilter walks the rows and that entry's columns side by side, both indexed by Row.
 * The table is built on first use and never changes afterwards. A separate lookup gives grid
 * column widths by column name.
 */
#include "queries/zhcxmodes.h"

#include "ui/numerickey.h"

#include <QHash>

#include <vector>

namespace zhcx {
namespace {

// Only the names are filled in here; :sBeginTime and :sEndTime stay in the text as parameters to
// be bound before the query runs. Both ends of the range are included. For mode 1 the date test
// reads [订货日期]>=:sBeginTime and [订货日期]<=:sEndTime, since %3 is replaced in both places.
QString partnerSql(const char* column, const char* table, const char* date) {
    return QStringLiteral("select distinct([%1]) from [%2] where [%3]>=:sBeginTime and [%3]<=:sEndTime")
        .arg(QString::fromUtf8(column), QString::fromUtf8(table), QString::fromUtf8(date));
}

// The columns of the rows: voucher, original voucher, warehouse, partner, then the goods,
// numeric and detail rows as given.
std::array<QString, kRowCount> columnsOf(const char* warehouse, const char* partner, const QStringList& numeric,
                                         const QStringList& details = {"", "", "", "", ""}) {
    std::array<QString, kRowCount> c;
    c[VoucherNo] = QStringLiteral("凭证号");
    c[OriginalNo] = QStringLiteral("原凭证号");
    c[Warehouse] = QString::fromUtf8(warehouse);
    c[Partner] = QString::fromUtf8(partner);
    c[GoodsCode] = QStringLiteral("商品编号");
    c[GoodsType] = QStringLiteral("商品类型");
    c[GoodsName] = QStringLiteral("商品名称");
    c[GoodsModel] = QStringLiteral("商品型号");
    // Relies on Price, Quantity and Amount being consecutive in Row, and on the list holding at
    // least three names.
    for (int i = 0; i < 3; ++i) c[Price + i] = numeric[i];
    // Likewise needs Salesperson to Collection consecutive and five entries, which is why unused
    // detail rows are passed as empty strings rather than left out.
    for (int i = 0; i < 5; ++i) c[Salesperson + i] = details[i];
    return c;
}

const QStringList kGoodsNumeric{QStringLiteral("单价"), QStringLiteral("数量"), QStringLiteral("金额")};
// Mode 3 puts these on the same three rows, so its Quantity row filters 已收金额, the column its
// amount total also adds up.
const QStringList kCollectionNumeric{QStringLiteral("总金额"), QStringLiteral("已收金额"), QStringLiteral("未收金额")};

const std::vector<ConditionMode>& modes() {
    static const QString customer = QStringLiteral("客户/部门名称");
    static const QString qty = QStringLiteral("数量"), amount = QStringLiteral("金额");
    // Entries must stay in mode order without gaps, because lookup goes by position and does not
    // read the mode number stored in the entry.
    static const std::vector<ConditionMode> table{
        {1, QStringLiteral("订货日期"),
         columnsOf("", "客户名称", kGoodsNumeric, {"业务员", "", "", "", ""}), customer, true,
         partnerSql("客户名称", "销售订单", "订货日期"), qty, amount, true, kGoodsNumeric},
        {2, QStringLiteral("销售日期"),
         columnsOf("仓库名称", "客户名称", kGoodsNumeric, {"业务员", "出库方式", "运输方式", "付款方式", ""}), customer,
         true, partnerSql("客户名称", "销售开单", "销售日期"), qty, amount, true, kGoodsNumeric},
        {3, QStringLiteral("收款日期"),
         columnsOf("", "客户名称", kCollectionNumeric, {"业务员", "", "", "", "收款方式"}), customer, true,
         partnerSql("客户名称", "销售收款单", "收款日期"), QString(), QStringLiteral("已收金额"), true,
         kCollectionNumeric},
        {4, QStringLiteral("入库日期"), columnsOf("仓库名称", "客户名称", kGoodsNumeric), customer, true,
         partnerSql("客户名称", "货品入库单", "入库日期"), qty, amount, false, kGoodsNumeric},
        {5, QStringLiteral("出库日期"), columnsOf("仓库名称", "客户名称", kGoodsNumeric), customer, true,
         partnerSql("客户名称", "货品出库单", "出库日期"), qty, amount, false, kGoodsNumeric},
        {6, QStringLiteral("退库日期"), columnsOf("仓库名称", "客户名称", kGoodsNumeric), customer, true,
         partnerSql("客户名称", "货品退库单", "退库日期"), qty, amount, false, kGoodsNumeric},
        {7, QStringLiteral("借货日期"), columnsOf("仓库名称", "借货人", kGoodsNumeric), QStringLiteral("借货人"), true,
         partnerSql("借货人", "货品借出单", "借货日期"), qty, amount, false, kGoodsNumeric},
        {8, QStringLiteral("还货日期"), columnsOf("仓库名称", "还货人", kGoodsNumeric), QStringLiteral("还货人"), true,
         partnerSql("还货人", "货品归还单", "还货日期"), qty, amount, false, kGoodsNumeric},
        {9, QStringLiteral("调库日期"), columnsOf("", "", kGoodsNumeric), customer, false, QString(), qty, amount,
         false, kGoodsNumeric},
        {10, QStringLiteral("盘点日期"), columnsOf("仓库名称", "", kGoodsNumeric), customer, false, QString(), qty,
         amount, false, kGoodsNumeric},
        {11, QStringLiteral("订货日期"), columnsOf("", "客户名称", kGoodsNumeric), customer, true,
         partnerSql("客户名称", "采购订货单", "订货日期"), qty, amount, false, kGoodsNumeric},
        {12, QStringLiteral("收货日期"), columnsOf("仓库名称", "客户名称", kGoodsNumeric), customer, true,
         partnerSql("客户名称", "采购收货单", "收货日期"), qty, amount, false, kGoodsNumeric},
        {13, QStringLiteral("入库日期"), columnsOf("仓库名称", "客户名称", kGoodsNumeric), customer, true,
         partnerSql("客户名称", "货品入库单", "入库日期"), qty, amount, false, kGoodsNumeric},
    };
    return table;
}

}  // namespace

const ConditionMode* ConditionModeOf(int mode) {
    if (mode < 1 || mode > int(modes().size())) return nullptr;
    // Mode 1 is at index 0 and mode 13 at index 12. The pointer stays valid because the table is
    // static and constant.
    return &modes()[size_t(mode - 1)];
}

BuiltFilter BuildConditionFilter(const ConditionMode& mode, const RowInputs& rows) {
    BuiltFilter built;
    for (int row = 0; row < kRowCount; ++row) {
        const RowInput& input = rows[size_t(row)];
        const QString& column = mode.columns[size_t(row)];
        // Skipped before the text is looked at, so an invalid number in an unticked row, or in a
        // row this mode has no column for, does not stop the run.
        if (!input.ticked || column.isEmpty()) continue;
        const QString value = input.text.trimmed();
        if (isNumericRow(row)) {
            // The first bad number ends the walk and discards the clauses gathered so far. The
            // caller has to look at badRow, since an empty filter is also what a run without
            // ticked rows gives.
            if (!ui::TypedNumber(value)) {
                built.badRow = row;
                built.filter.clear();
                return built;
            }
            // Written as the typed text, compared as a number against the numeric column.
            built.filter.where(column, input.op, value);
        } else {
            // The text is not tested for being empty: a ticked row left blank still adds an
            // equality with the empty text.
            built.filter.equals(column, value);
        }
    }
    return built;
}

// Names are matched exactly; one that is not listed, such as 数量, gets 80.
int GridColumnWidth(const QString& column) {
    static const QHash<QString, int> widths{
        {QStringLiteral("凭证号"), 90},   {QStringLiteral("商品名称"), 100}, {QStringLiteral("商品型号"), 100},
        {QStringLiteral("单位"), 60},     {QStringLiteral("客户名称"), 120}, {QStringLiteral("收货地址"), 120},
        {QStringLiteral("备注"), 150},
    };
    return widths.value(column, 80);
}

}  // namespace zhcx
