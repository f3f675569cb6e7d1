/*
 * Describes the sales order, the sales invoice and the sales collection as data: a
 * GoodsDocumentKind for the entry window and a GoodsReportLayout for the printed page. The two
 * halves meet through QRLabel names: a kind's reportValues pairs a label with the window control
 * that supplies its text, and the layout places that label on the page. Controls, columns and
 * labels are plain strings, so the compiler can't notice a name that no longer matches. A renamed
 * control or renumbered label has to be changed in both tables.
 */
#include "trade/salesdocuments.h"

#include "trade/txsddreportform.h"
#include "trade/txskdreportform.h"
#include "trade/txsskreportform.h"

using namespace Qt::Literals::StringLiterals;
using Kind = GoodsDocumentKind;
using report::px;

namespace {
// An entry reads: stored column, statement parameter, name of the window control. These shared
// constants have to stay above the kinds, because namespace-level objects in one source are
// initialized from top to bottom and the kinds copy them.
const Kind::Column kReference{u"原凭证号"_s, u"ypzh"_s, u"Edit2"_s};
const Kind::Column kPartnerCode{u"客户编号"_s, u"khbh"_s, u"Edit3"_s};
const Kind::Column kPartnerName{u"客户名称"_s, u"khmc"_s, u"Edit4"_s};
// The rule names the customer's name box, Edit4. The customer number in Edit3 is in no required
// list, so a typed name without a number meets the rule.
const Kind::Required kNoPartner{u"Edit4"_s, u"客户名称不能为空！"_s};
// Just the text is shared: the salesperson box is ComboBox1 on the order, ComboBox5 on the invoice
// and ComboBox2 on the collection.
const QString kNoSalesperson = u"业务员不能为空！"_s;
// Right alignment together with a fixed number of decimals keeps the decimal points of a printed
// column under each other.
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
}  // namespace

// Control names have a meaning only within their own window: Edit6 is the operator here but the
// delivery address on the invoice. The delivery date, DateEdit2, is listed under todayDates
// instead of cleared, since a date box is set to a day and not emptied. The report lambda reads
// the global pointer when it is called, so this table can be built before the report window
// exists.
const GoodsDocumentKind kSalesOrderKind{
    .lineKind = 1,
    .captionWord = u"销售订单"_s,
    .table = u"销售订单"_s,
    .voucherPrefix = u"DD"_s,
    .dateColumn = u"订货日期"_s,
    .dateParameter = u"dhrq"_s,
    .saveQuestion = u"请确定对销售订单是否保存？"_s,
    .renumberOnDelete = true,
    .header = {kReference, kPartnerCode, kPartnerName, {u"业务员"_s, u"ywy"_s, u"ComboBox1"_s},
               {u"交货日期"_s, u"jhrq"_s, u"DateEdit2"_s}},
    .required = {kNoPartner, {u"ComboBox1"_s, kNoSalesperson}},
    .fixedPriceBasis = 2,
    .todayDates = {u"DateEdit2"_s},
    .cleared = {u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"ComboBox1"_s},
    .operatorControl = u"Edit6"_s,
    .quantityTotalControl = u"Edit7"_s,
    .amountTotalControl = u"Edit8"_s,
    .report = []() -> report::ReportForm* { return xsddreportForm; },
    .reportTitleWord = u"销售订货单"_s,
    .reportValues = {{u"QRLabel18"_s, u"DateEdit1"_s, false},
                     {u"QRLabel19"_s, u"Edit1"_s},
                     {u"QRLabel20"_s, u"Edit2"_s},
                     {u"QRLabel21"_s, u"Edit4"_s},
                     {u"QRLabel22"_s, u"DateEdit2"_s, false},
                     {u"QRLabel23"_s, u"Edit6"_s}},
};

// The four header fields marked false are the same four boxes that listsEmptied names, so a choice
// box added to one list probably belongs in the other too. The delivery address takes Edit6, which
// moves the operator and the two totals on to Edit7, Edit8 and Edit9. The table name and the
// printed title differ on purpose of use: 销售开单 is where rows are stored, 销售单 is what the paper
// says.
const GoodsDocumentKind kSalesInvoiceKind{
    .lineKind = 2,
    .captionWord = u"销售开单"_s,
    .table = u"销售开单"_s,
    .voucherPrefix = u"XS"_s,
    .dateColumn = u"销售日期"_s,
    .dateParameter = u"xsrq"_s,
    .saveQuestion = u"请确定对销售开单是否保存？"_s,
    .renumberOnDelete = true,
    // The warehouse and the modes are stored as chosen; nothing checks or posts stock.
    .header = {kReference, kPartnerCode, kPartnerName, {u"业务员"_s, u"ywy"_s, u"ComboBox5"_s},
               {u"仓库"_s, u"ck"_s, u"ComboBox1"_s, false}, {u"运输方式"_s, u"ysfs"_s, u"ComboBox2"_s, false},
               {u"出库方式"_s, u"ckfs"_s, u"ComboBox3"_s, false}, {u"收货地址"_s, u"shdz"_s, u"Edit6"_s},
               {u"付款方式"_s, u"fkfs"_s, u"ComboBox4"_s, false}},
    .required = {kNoPartner, {u"ComboBox5"_s, kNoSalesperson}},
    .fixedPriceBasis = 2,
    .cleared = {u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"ComboBox5"_s, u"Edit6"_s},
    .listsEmptied = {u"ComboBox1"_s, u"ComboBox2"_s, u"ComboBox3"_s, u"ComboBox4"_s},
    .operatorControl = u"Edit7"_s,
    .quantityTotalControl = u"Edit8"_s,
    .amountTotalControl = u"Edit9"_s,
    .report = []() -> report::ReportForm* { return xskdreportForm; },
    .reportTitleWord = u"销售单"_s,
    .reportValues = {{u"QRLabel17"_s, u"DateEdit1"_s, false},
                     {u"QRLabel18"_s, u"Edit1"_s},
                     {u"QRLabel19"_s, u"Edit2"_s},
                     {u"QRLabel20"_s, u"Edit4"_s},
                     {u"QRLabel21"_s, u"Edit7"_s}},
};

// Its lines are amounts, so it brings its own scratch table and line columns and reuses the two
// totals: Edit7 sums 未收金额 and Edit8 sums 已收金额. gridWidths has eleven entries for the ten
// lineColumns; keep that one extra when a column is added or removed. The printed 序号 is likewise
// absent from lineColumns.
const GoodsDocumentKind kSalesCollectionKind{
    .lineKind = 0,  // its lines come from the collection line dialog
    .captionWord = u"销售收款"_s,
    .table = u"销售收款单"_s,
    .voucherPrefix = u"SK"_s,
    .dateColumn = u"收款日期"_s,
    .dateParameter = u"skrq"_s,
    .saveQuestion = u"请确定对销售收款单是否保存？"_s,
    .renumberOnDelete = true,
    .scratchTable = kCollectionScratchTable,
    .lineColumns = {{u"商品编号"_s, u"spbh"_s},
                    {u"商品类型"_s, u"splx"_s},
                    {u"商品名称"_s, u"spmc"_s},
                    {u"商品型号"_s, u"spxh"_s},
                    {u"单位"_s, u"dw"_s},
                    {u"总金额"_s, u"zje"_s},
                    {u"已收金额"_s, u"ysje"_s},
                    {u"未收金额"_s, u"wsje"_s},
                    {u"销售单号"_s, u"xsdh"_s},
                    {u"备注"_s, u"bz"_s}},
    .gridWidths = {30, 80, 80, 100, 100, 60, 80, 80, 80, 80, 150},
    // "未收金额合计" and "已收金额合计".
    .quantityColumn = u"未收金额"_s,
    .amountColumn = u"已收金额"_s,
    .header = {kReference, kPartnerCode, kPartnerName, {u"业务员"_s, u"ywy"_s, u"ComboBox2"_s},
               {u"收款方式"_s, u"skfs"_s, u"ComboBox1"_s, false}},
    .required = {kNoPartner, {u"ComboBox2"_s, kNoSalesperson}},
    .cleared = {u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"ComboBox2"_s},
    .listsEmptied = {u"ComboBox1"_s},
    .operatorControl = u"Edit6"_s,
    .quantityTotalControl = u"Edit7"_s,
    .amountTotalControl = u"Edit8"_s,
    .report = []() -> report::ReportForm* { return xsskreportForm; },
    .reportTitleWord = u"销售收款单"_s,
    .reportValues = {{u"QRLabel17"_s, u"DateEdit1"_s, false},
                     {u"QRLabel18"_s, u"Edit1"_s},
                     {u"QRLabel19"_s, u"Edit2"_s},
                     {u"QRLabel20"_s, u"Edit4"_s},
                     {u"QRLabel21"_s, u"Edit6"_s}},
};

// Print layouts ------------------------------------------------------------------------

namespace {
using Item = GoodsReportLayout::Item;
// Builds the top row shared by the three layouts from three consecutive label numbers: 17 gives
// QRLabel17 for the date, QRLabel18 for the voucher number and QRLabel19 for the reference number.
// The items span 0 to 60, 62 to 125 and 128 to 190, filling the 190 width.
QList<Item> firstRow(const QString& dateCaption, int firstLabel) {
    return {{dateCaption, u"QRLabel%1"_s.arg(firstLabel), 0, 60},
            {u"凭证号："_s, u"QRLabel%1"_s.arg(firstLabel + 1), 62, 63},
            {u"原凭证号："_s, u"QRLabel%1"_s.arg(firstLabel + 2), 128, 62}};
}
}  // namespace

// Starting at 18, firstRow takes QRLabel18 to QRLabel20; the customer, delivery date and operator
// follow as 21, 22 and 23, and the title is 24. The numbers have to agree with reportValues in
// kSalesOrderKind. The other two layouts start at 17 and have no delivery date, so their title is
// already QRLabel22.
const GoodsReportLayout kSalesOrderReport{
    .caption = u"销售订货单"_s,
    .titleLabel = u"QRLabel24"_s,
    .rows = {firstRow(u"订货日期："_s, 18),
             {{u"客户／部门名称："_s, u"QRLabel21"_s, 0, 122}, {u"交货日期："_s, u"QRLabel22"_s, 128, 62}}},
    .operatorLabel = u"QRLabel23"_s,
    .columns = {{u"序号"_s, u"序号"_s, px(40)},
                {u"商品编号"_s, u"商品编号"_s, px(80)},
                {u"商品类型"_s, u"商品类型"_s, px(80)},
                {u"商品名称"_s, u"商品名称"_s, px(140)},
                {u"商品型号"_s, u"商品型号"_s, px(100)},
                {u"单位"_s, u"单位"_s, px(45)},
                {u"数量"_s, u"数量"_s, px(65), u"0.00"_s, kRight},
                {u"单价"_s, u"单价"_s, px(65), u"0.0000"_s, kRight},
                {u"金额"_s, u"金额"_s, px(80), u"0.00"_s, kRight}},
    .sums = {{u"数量总计："_s, u"数量"_s}, {u"金额总计："_s, u"金额"_s}},
    .summaryLine = true,
};

// No goods-type column: the data fields keep their design names (no QRDBText3).
const GoodsReportLayout kSalesInvoiceReport{
    .caption = u"销售开单"_s,
    .titleLabel = u"QRLabel22"_s,
    .rows = {firstRow(u"销售日期："_s, 17), {{u"客户/部门名称："_s, u"QRLabel20"_s, 0, 190}}},
    .operatorLabel = u"QRLabel21"_s,
    .columns = {{u"序号"_s, u"序号"_s, px(45), {}, Qt::AlignLeft | Qt::AlignVCenter, u"QRDBText1"_s},
                {u"商品编号"_s, u"商品编号"_s, px(80), {}, Qt::AlignLeft | Qt::AlignVCenter, u"QRDBText2"_s},
                {u"商品名称"_s, u"商品名称"_s, px(140), {}, Qt::AlignLeft | Qt::AlignVCenter, u"QRDBText4"_s},
                {u"商品型号"_s, u"商品型号"_s, px(100), {}, Qt::AlignLeft | Qt::AlignVCenter, u"QRDBText5"_s},
                {u"单位"_s, u"单位"_s, px(45), {}, Qt::AlignLeft | Qt::AlignVCenter, u"QRDBText6"_s},
                {u"数量"_s, u"数量"_s, px(80), u"0.00"_s, kRight, u"QRDBText7"_s},
                {u"单价"_s, u"单价"_s, px(80), u"0.0000"_s, kRight, u"QRDBText8"_s},
                {u"金额"_s, u"金额"_s, px(80), u"0.00"_s, kRight, u"QRDBText9"_s}},
    .sums = {{u"数量合计："_s, u"数量"_s}, {u"金额合计："_s, u"金额"_s}},
    .summaryLine = true,
};

// Only the received amounts are printed, not the total or the open amount.
const GoodsReportLayout kSalesCollectionReport{
    .caption = u"销售收款单"_s,
    .titleLabel = u"QRLabel22"_s,
    .rows = {firstRow(u"收款日期："_s, 17), {{u"客户／部门名称："_s, u"QRLabel20"_s, 0, 190}}},
    .operatorLabel = u"QRLabel21"_s,
    .columns = {{u"序号"_s, u"序号"_s, px(45), {}, Qt::AlignLeft | Qt::AlignVCenter, u"QRDBText1"_s},
                {u"商品编号"_s, u"商品编号"_s, px(80), {}, Qt::AlignLeft | Qt::AlignVCenter, u"QRDBText2"_s},
                {u"商品名称"_s, u"商品名称"_s, px(140), {}, Qt::AlignLeft | Qt::AlignVCenter, u"QRDBText4"_s},
                {u"商品型号"_s, u"商品型号"_s, px(100), {}, Qt::AlignLeft | Qt::AlignVCenter, u"QRDBText5"_s},
                {u"单位"_s, u"单位"_s, px(50), {}, Qt::AlignLeft | Qt::AlignVCenter, u"QRDBText6"_s},
                {u"已收金额"_s, u"已收金额"_s, px(100), u"0.00"_s, kRight, u"QRDBText7"_s},
                {u"销售单号"_s, u"销售单号"_s, px(100), {}, Qt::AlignLeft | Qt::AlignVCenter, u"QRDBText8"_s}},
    .sums = {{u"已收金额合计："_s, u"已收金额"_s}},
    .summaryLine = true,
};
