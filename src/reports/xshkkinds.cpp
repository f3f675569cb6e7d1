/*
 * Describes the eight sales and collection reports as data, so that one set of code can serve them
 * all. KindOf picks an entry by period and number, and the entry's scratch() turns its columns
 * into the table shape the aggregation takes. Within an entry the select, the columns, the totals,
 * the grid widths and the print layout refer to the same field names or positions and must be
 * changed together.
 */
#include "reports/xshkkinds.h"

#include <stdexcept>

namespace xshk {
namespace {

using Role = reports::ScratchColumn::Role;

Column key(const char* name) { return {QString::fromUtf8(name), Role::Key, {}}; }
Column carried(const char* name) { return {QString::fromUtf8(name), Role::Carried, {}}; }
// The column name and the source field are separate, so one source can feed two sums: 数量 goes into
// both 当日销售数量 and 本月销售数量, the first with dayOnly set.
Column sum(const char* name, const char* source, bool dayOnly = false) {
    return {QString::fromUtf8(name), Role::Sum, QString::fromUtf8(source), dayOnly};
}

// Type, name and model form the key. The code and the unit are carried along and do not split a
// group, so lines that differ only in these share a row. The sums follow the five fixed columns.
std::vector<Column> goods(std::vector<Column> sums) {
    std::vector<Column> c = {carried("商品编号"), key("商品类型"), key("商品名称"), key("商品型号"), carried("单位")};
    c.insert(c.end(), sums.begin(), sums.end());
    return c;
}
// Customers are grouped by name; the customer number is only carried.
std::vector<Column> customers(std::vector<Column> sums) {
    std::vector<Column> c = {carried("客户编号"), key("客户名称")};
    c.insert(c.end(), sums.begin(), sums.end());
    return c;
}

const QString kInvoiceDate = QStringLiteral("销售日期");
const QString kCollectionDate = QStringLiteral("收款日期");

// The position in the list is the kind number KindOf takes, so entries must not be reordered.
// These selects return the document date because the day-only sums compare it. If the period holds
// a line of 10 on the 3rd and one of 4 on the 5th, and the day is the 5th, the 当日 sum is 4 and the
// 本月 sum is 14.
const std::vector<Kind>& dailyKinds() {
    // Built at the first call and kept until the program ends, so references to entries stay
    // valid. In the totals, 1 and 2 are the day's quantity and amount, 3 and 4 those of the whole
    // period; entries without quantities use just 2 and 4. Each widths list has one number per
    // column, such as 5 + 4 = 9 for goods sales.
    static const std::vector<Kind> kinds = {
        {"商品销售日报表", "商品销售日报表临时表", kInvoiceDate,
         "select [销售日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[金额] from [销售开单] where "
         "[销售日期]>=:sBeginTime and [销售日期]<:sEndTime ",
         goods({sum("当日销售数量", "数量", true), sum("当日销售金额", "金额", true), sum("本月销售数量", "数量"),
                sum("本月销售金额", "金额")}),
         {{"当日销售数量", 1}, {"当日销售金额", 2}, {"本月销售数量", 3}, {"本月销售金额", 4}},
         true,
         {80, 80, 100, 100, 60, 100, 100, 100, 100},
         {"销售日报表", "QRLabel9", "QRLabel10", "销售日报表",
          {{"商品编号", "商品编号", 80}, {"商品名称", "商品名称", 140}, {"商品型号", "商品型号", 100},
           {"单位", "单位", 40}, {"当日销售数量", "当日销售数量", 88}, {"当日销售金额", "当日销售金额", 88},
           {"本月销售数量", "本月销售数量", 88}, {"本月销售金额", "本月销售金额", 88}},
          {"当日销售数量", "当日销售金额", "本月销售数量", "本月销售金额"}}},
        {"商品回款日报表", "商品销售回款日报表临时表", kCollectionDate,
         "select [收款日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[已收金额] from [销售收款单] where "
         "[收款日期]>=:sBeginTime and [收款日期]<:sEndTime ",
         goods({sum("当日回款金额", "已收金额", true), sum("本月回款金额", "已收金额")}),
         {{"当日回款金额", 2}, {"本月回款金额", 4}},
         false,
         {80, 80, 100, 100, 60, 100, 100},
         {"回款日报表", "QRLabel8", "QRLabel9", "销售回款日报表",
          {{"商品编号", "商品编号", 80}, {"商品名称", "商品名称", 140}, {"商品型号", "商品型号", 100},
           {"单位", "单位", 45}, {"当日回款金额", "当日回款金额", 100}, {"本月回款金额", "本月回款金额", 100}},
          {"当日回款金额", "本月回款金额"}}},
        {"客户销售日报表", "客户销售日报表临时表", kInvoiceDate,
         "select [销售日期],[客户编号],[客户名称],[金额] from [销售开单] where [销售日期]>=:sBeginTime and "
         "[销售日期]<:sEndTime ",
         customers({sum("当日销售金额", "金额", true), sum("本月销售金额", "金额")}),
         {{"当日销售金额", 2}, {"本月销售金额", 4}},
         false,
         {80, 150, 100, 100},
         {"客户销售日报表", "QRLabel6", "QRLabel7", "客户销售日报表",
          {{"客户编号", "客户编号", 80}, {"客户／部门名称", "客户名称", 200}, {"当日销售金额", "当日销售金额", 100},
           {"本月销售金额", "本月销售金额", 100}},
          {"当日销售金额", "本月销售金额"}}},
        {"客户回款日报表", "客户回款日报表临时表", kCollectionDate,
         "select [收款日期],[客户编号],[客户名称],[已收金额] from [销售收款单] where [收款日期]>=:sBeginTime and "
         "[收款日期]<:sEndTime ",
         customers({sum("当日回款金额", "已收金额", true), sum("本月回款金额", "已收金额")}),
         {{"当日回款金额", 2}, {"本月回款金额", 4}},
         false,
         {80, 150, 100, 100},
         {"客户回款日报表", "QRLabel6", "QRLabel7", "客户回款日报表",
          {{"客户编号", "客户编号", 72}, {"客户／部门名称", "客户名称", 192}, {"当日回款金额", "当日回款金额", 96},
           {"本月回款金额", "本月回款金额", 96}},
          {"当日回款金额", "本月回款金额"}}},
    };
    return kinds;
}

// Same order of kinds as the daily list. No column here is day-only, so the selects use the date
// just in their condition and do not return it. The totals keep the daily numbering and therefore
// start at 3 for quantities and 4 for amounts. Customer sales has quantities here, unlike its
// daily counterpart.
const std::vector<Kind>& monthlyKinds() {
    static const std::vector<Kind> kinds = {
        {"商品销售月报表", "商品销售月报表临时表", kInvoiceDate,
         "select [商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[金额] from [销售开单] where "
         "[销售日期]>=:sBeginTime and [销售日期]<:sEndTime ",
         goods({sum("销售数量", "数量"), sum("销售金额", "金额")}),
         {{"销售数量", 3}, {"销售金额", 4}},
         true,
         {80, 80, 100, 100, 60, 100, 100},
         {"商品销售月报表", "QRLabel8", "QRLabel9", "销售月报表",
          {{"商品编号", "商品编号", 80}, {"商品名称", "商品名称", 150}, {"商品型号", "商品型号", 110},
           {"单位", "单位", 50}, {"销售数量", "销售数量", 100}, {"销售金额", "销售金额", 100}},
          {"销售数量", "销售金额"}}},
        {"商品回款月报表", "商品销售回款月报表临时表", kCollectionDate,
         "select [商品编号],[商品类型],[商品名称],[商品型号],[单位],[已收金额] from [销售收款单] where "
         "[收款日期]>=:sBeginTime and [收款日期]<:sEndTime ",
         goods({sum("回款金额", "已收金额")}),
         {{"回款金额", 4}},
         false,
         {80, 80, 100, 100, 60, 100},
         {"销售回款月报表", "QRLabel7", "QRLabel8", "销售回款月报表",
          {{"商品编号", "商品编号", 80}, {"商品名称", "商品名称", 140}, {"商品型号", "商品型号", 100},
           {"单位", "单位", 50}, {"回款金额", "回款金额", 100}},
          {"回款金额"}}},
        {"客户销售月报表", "客户销售月报表临时表", kInvoiceDate,
         "select [客户编号],[客户名称],[数量],[金额] from [销售开单] where [销售日期]>=:sBeginTime and "
         "[销售日期]<:sEndTime ",
         customers({sum("销售数量", "数量"), sum("销售金额", "金额")}),
         {{"销售数量", 3}, {"销售金额", 4}},
         true,
         {80, 150, 100, 100},
         {"客户销售月报表", "QRLabel6", "QRLabel7", "客户销售月报表",
          {{"客户编号", "客户编号", 80}, {"客户／部门名称", "客户名称", 150}, {"销售数量", "销售数量", 100},
           {"销售金额", "销售金额", 100}},
          {"销售数量", "销售金额"}}},
        {"客户回款月报表", "客户回款月报表临时表", kCollectionDate,
         "select [客户编号],[客户名称],[已收金额] from [销售收款单] where [收款日期]>=:sBeginTime and "
         "[收款日期]<:sEndTime ",
         customers({sum("回款金额", "已收金额")}),
         {{"回款金额", 4}},
         false,
         {80, 150, 100},
         {"客户销售回款月报表", "QRLabel5", "QRLabel6", "客户回款月报表",
          {{"客户编号", "客户编号", 80}, {"客户／部门名称", "客户名称", 200}, {"回款金额", "回款金额", 150}},
          {"回款金额"}}},
    };
    return kinds;
}

}  // namespace

// Builds a new table description at each call and leaves the shared entry untouched. For monthly
// kinds the day has no effect, as none of their columns is day-only.
reports::ScratchTable Kind::scratch(const std::optional<QDate>& day) const {
    reports::ScratchTable t{table, {}};
    for (const Column& c : columns) {
        reports::ScratchColumn sc{c.name, c.role, c.source};
        if (c.dayOnly) {
            sc.dayField = dateColumn;
            // Without a day the column still gets its date field, but with an invalid QDate.
            sc.day = day.value_or(QDate());
        }
        t.columns.push_back(std::move(sc));
    }
    return t;
}

// Kinds count from 1: 1 gives index 0 and 4 gives index 3. The returned reference points into a
// static list, so it can be kept.
const Kind& KindOf(Period period, int kind) {
    const std::vector<Kind>& kinds = period == Period::Daily ? dailyKinds() : monthlyKinds();
    // Tested before the cast below, where a kind of 0 would turn into a huge unsigned index.
    if (kind < 1 || kind > int(kinds.size())) throw std::out_of_range("sales report kind");
    return kinds[size_t(kind - 1)];
}

}  // namespace xshk
