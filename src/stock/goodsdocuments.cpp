/*
 * Holds the constant tables that turn one general document window and one general report into
 * seven warehouse documents. A kind names the database columns, the controls that feed them, the
 * required fields, the stock postings and the report labels to fill; a layout places those same
 * labels on paper. The two halves meet only through label and control names given as strings, so a
 * misspelt name is not caught when compiling. The tables are initialised from top to bottom, and
 * later ones use earlier ones.
 */
#include "stock/goodsdocuments.h"

#include "stock/thpckreportform.h"
#include "stock/thpdkreportform.h"
#include "stock/thpjcghreportform.h"
#include "stock/thpjcreportform.h"
#include "stock/thprkreportform.h"
#include "stock/thptkreportform.h"
#include "stock/tckpdreportform.h"

using namespace Qt::Literals::StringLiterals;
using Kind = GoodsDocumentKind;

namespace {
// Shared by the receipt and the issue directly and by the return to stock through its copied list.
// It names Edit4, so it suits only windows where that control holds the partner's name.
const Kind::Required kNoPartner{u"Edit4"_s, u"客户名称不能为空！"_s};
// Kept apart from a control name because the warehouse sits in ComboBox1 in some windows and in
// ComboBox2 in others.
const QString kNoWarehouse = u"仓库名称不能为空！"_s;
}  // namespace

// Designated initialisers must follow the order in which GoodsDocumentKind declares its members,
// so a new entry cannot go just anywhere. Line kind and voucher prefix differ in all seven tables
// and must stay distinct to tell the documents apart. The report is given as a function so that
// the global form pointer is read when it is called, not while this table is being initialised,
// when the form may not exist yet.
const GoodsDocumentKind kReceiptKind{
    .lineKind = 3,
    .captionWord = u"货品入库"_s,
    .table = u"货品入库单"_s,
    .voucherPrefix = u"RK"_s,
    .dateColumn = u"入库日期"_s,
    .dateParameter = u"rkrq"_s,
    .saveQuestion = u"请确定对货品入库单是否保存？"_s,
    .header = {{u"原凭证号"_s, u"ypzh"_s, u"Edit2"_s},
               {u"客户编号"_s, u"khbh"_s, u"Edit3"_s},
               {u"客户名称"_s, u"khmc"_s, u"Edit4"_s},
               {u"仓库"_s, u"ck"_s, u"ComboBox1"_s},
               {u"经手人"_s, u"jsr"_s, u"Edit8"_s}},
    .required = {kNoPartner, {u"ComboBox1"_s, kNoWarehouse}},
    .postings = {{StockMove::Receipt, u"ComboBox1"_s}},
    .fixedPriceBasis = 1,
    .cleared = {u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit8"_s},
    .listsEmptied = {u"ComboBox1"_s},
    .operatorControl = u"Edit5"_s,
    .quantityTotalControl = u"Edit6"_s,
    .amountTotalControl = u"Edit7"_s,
    .report = []() -> report::ReportForm* { return hprkreportForm; },
    .reportTitleWord = u"入库单"_s,
    .reportValues = {{u"QRLabel18"_s, u"DateEdit1"_s, false},
                     {u"QRLabel19"_s, u"Edit1"_s, false},
                     {u"QRLabel20"_s, u"Edit2"_s, false},
                     {u"QRLabel21"_s, u"Edit4"_s, false},
                     {u"QRLabel22"_s, u"Edit5"_s, false},
                     {u"QRLabel24"_s, u"Edit8"_s, false}},
};

// The delivery address occupies Edit5 here, which moves the operator to Edit6, the totals to Edit7
// and Edit8 and the handler to Edit9. Entries copied from the receipt would therefore read the
// wrong controls. The warehouse is asked for twice: before the line dialog and again among the
// required fields, since it could still be changed in between.
const GoodsDocumentKind kIssueKind{
    .lineKind = 4,
    .captionWord = u"货品出库"_s,
    .table = u"货品出库单"_s,
    .voucherPrefix = u"CK"_s,
    .dateColumn = u"出库日期"_s,
    .dateParameter = u"ckrq"_s,
    .saveQuestion = u"请确定对货品出库单是否保存？"_s,
    .header = {{u"原凭证号"_s, u"ypzh"_s, u"Edit2"_s},
               {u"客户编号"_s, u"khbh"_s, u"Edit3"_s},
               {u"客户名称"_s, u"khmc"_s, u"Edit4"_s},
               {u"仓库"_s, u"ck"_s, u"ComboBox1"_s, false},
               {u"运输方式"_s, u"ysfs"_s, u"ComboBox2"_s, false},
               {u"出库方式"_s, u"ckfs"_s, u"ComboBox3"_s, false},
               {u"收货地址"_s, u"shdz"_s, u"Edit5"_s},
               {u"经手人"_s, u"jsr"_s, u"Edit9"_s}},
    .required = {kNoPartner, {u"ComboBox1"_s, kNoWarehouse}},
    .beforeLineDialog = {{u"ComboBox1"_s, kNoWarehouse}},
    .postings = {{StockMove::Issue, u"ComboBox1"_s, true}},
    .warehouseNoControl = u"ComboBox1"_s,
    .cleared = {u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s, u"Edit9"_s},
    .listsEmptied = {u"ComboBox1"_s, u"ComboBox2"_s, u"ComboBox3"_s},
    .operatorControl = u"Edit6"_s,
    .quantityTotalControl = u"Edit7"_s,
    .amountTotalControl = u"Edit8"_s,
    .report = []() -> report::ReportForm* { return hpckreportForm; },
    .reportTitleWord = u"出库单"_s,
    .reportValues = {{u"QRLabel18"_s, u"DateEdit1"_s},
                     {u"QRLabel19"_s, u"Edit1"_s},
                     {u"QRLabel20"_s, u"Edit2"_s},
                     {u"QRLabel21"_s, u"Edit4"_s},
                     {u"QRLabel22"_s, u"Edit5"_s},
                     {u"QRLabel23"_s, u"Edit6"_s},
                     {u"QRLabel26"_s, u"Edit9"_s}},
};

// Header, required fields and cleared controls are copied from the receipt when the program
// starts, so a change there reaches this document too. The copy works because kReceiptKind stands
// earlier in the same source file; moved below this table, it would still be uninitialised when
// copied. Labels and controls in the report values also agree with the receipt's, and must be
// changed along with any control renamed there.
const GoodsDocumentKind kReturnToStockKind{
    .lineKind = 8,
    .captionWord = u"货品退库"_s,
    .table = u"货品退库单"_s,
    .voucherPrefix = u"TK"_s,
    .dateColumn = u"退库日期"_s,
    .dateParameter = u"tkrq"_s,
    .saveQuestion = u"请确定对货品退库单是否保存？"_s,
    .header = kReceiptKind.header,
    .required = kReceiptKind.required,
    .postings = {{StockMove::ReturnToStock, u"ComboBox1"_s}},
    .fixedPriceBasis = 1,
    .cleared = kReceiptKind.cleared,
    .listsEmptied = {u"ComboBox1"_s},
    .operatorControl = u"Edit5"_s,
    .quantityTotalControl = u"Edit6"_s,
    .amountTotalControl = u"Edit7"_s,
    .report = []() -> report::ReportForm* { return hptkreportForm; },
    .reportTitleWord = u"退库单"_s,
    .reportValues = {{u"QRLabel18"_s, u"DateEdit1"_s},
                     {u"QRLabel19"_s, u"Edit1"_s},
                     {u"QRLabel20"_s, u"Edit2"_s},
                     {u"QRLabel21"_s, u"Edit4"_s},
                     {u"QRLabel22"_s, u"Edit5"_s},
                     {u"QRLabel24"_s, u"Edit8"_s}},
};

// ComboBox1 holds the borrower and ComboBox2 the warehouse, the other way round from a reader's
// expectation after the receipt. The posting, the check before the line dialog and the warehouse
// number must all name ComboBox2, or stock would be booked against a person's name.
const GoodsDocumentKind kLendingKind{
    .lineKind = 5,
    .captionWord = u"货品借出"_s,
    .table = u"货品借出单"_s,
    .voucherPrefix = u"JC"_s,
    .dateColumn = u"借货日期"_s,
    .dateParameter = u"jhrq"_s,
    .saveQuestion = u"请确定对货品借出单是否保存？"_s,
    .header = {{u"原凭证号"_s, u"ypzh"_s, u"Edit2"_s},
               {u"借货人"_s, u"jhr"_s, u"ComboBox1"_s},
               {u"仓库"_s, u"ck"_s, u"ComboBox2"_s}},
    .required = {{u"ComboBox1"_s, u"借货人不能为空！"_s}, {u"ComboBox2"_s, kNoWarehouse}},
    .beforeLineDialog = {{u"ComboBox2"_s, kNoWarehouse}},
    .postings = {{StockMove::Lending, u"ComboBox2"_s, true}},
    .warehouseNoControl = u"ComboBox2"_s,
    .fixedPriceBasis = 2,
    .cleared = {u"Edit2"_s},
    .listsEmptied = {u"ComboBox1"_s, u"ComboBox2"_s},
    .operatorControl = u"Edit3"_s,
    .quantityTotalControl = u"Edit4"_s,
    .amountTotalControl = u"Edit5"_s,
    .report = []() -> report::ReportForm* { return hpjcreportForm; },
    .reportTitleWord = u"货品借出单"_s,
    .reportValues = {{u"QRLabel18"_s, u"DateEdit1"_s},
                     {u"QRLabel19"_s, u"Edit1"_s},
                     {u"QRLabel20"_s, u"Edit2"_s},
                     {u"QRLabel21"_s, u"ComboBox1"_s},
                     {u"QRLabel22"_s, u"ComboBox2"_s},
                     {u"QRLabel23"_s, u"Edit3"_s}},
};

// Mirrors the lending, with the returning person in ComboBox1 and the warehouse in ComboBox2, but
// its report labels run one number higher: the date goes to QRLabel19 where the lending uses
// QRLabel18. The print layout below starts at 19 to match.
const GoodsDocumentKind kReturnOfLentKind{
    .lineKind = 6,
    .captionWord = u"货品归还"_s,
    .table = u"货品归还单"_s,
    .voucherPrefix = u"GH"_s,
    .dateColumn = u"还货日期"_s,
    .dateParameter = u"hhrq"_s,
    .saveQuestion = u"请确定对货品归还单是否保存？"_s,
    // Opened on top of the lending window: its lines live apart from the lending's.
    .scratchTable = kReturnScratchTable,
    .header = {{u"原凭证号"_s, u"ypzh"_s, u"Edit2"_s},
               {u"还货人"_s, u"hhr"_s, u"ComboBox1"_s},
               {u"仓库"_s, u"ck"_s, u"ComboBox2"_s}},
    .required = {{u"ComboBox1"_s, u"还货人不能为空！"_s}, {u"ComboBox2"_s, kNoWarehouse}},
    .postings = {{StockMove::ReturnOfLent, u"ComboBox2"_s}},
    .fixedPriceBasis = 2,
    .cleared = {u"Edit2"_s},
    .listsEmptied = {u"ComboBox1"_s, u"ComboBox2"_s},
    .operatorControl = u"Edit3"_s,
    .quantityTotalControl = u"Edit4"_s,
    .amountTotalControl = u"Edit5"_s,
    .report = []() -> report::ReportForm* { return hpjcghreportForm; },
    .reportTitleWord = u"货品归还单"_s,
    .reportValues = {{u"QRLabel19"_s, u"DateEdit1"_s},
                     {u"QRLabel20"_s, u"Edit1"_s},
                     {u"QRLabel21"_s, u"Edit2"_s},
                     {u"QRLabel22"_s, u"ComboBox1"_s},
                     {u"QRLabel23"_s, u"ComboBox2"_s},
                     {u"QRLabel24"_s, u"Edit3"_s}},
};

// One document moves goods between two warehouses, so there are two postings, each tied to its own
// box: ComboBox1 is the source and ComboBox2 the target. Swapping the boxes in only one of header,
// postings or report values would make the saved document, the stock and the printout disagree.
// Both boxes are also required before a line can be entered, with the same messages as at saving.
const GoodsDocumentKind kTransferKind{
    .lineKind = 7,
    .captionWord = u"货品调库"_s,
    .table = u"货品调库单"_s,
    .voucherPrefix = u"DK"_s,
    .dateColumn = u"调库日期"_s,
    .dateParameter = u"dkrq"_s,
    .saveQuestion = u"请确定对货品调库单是否保存？"_s,
    .header = {{u"原凭证号"_s, u"ypzh"_s, u"Edit2"_s},
               {u"调出仓库"_s, u"dcck"_s, u"ComboBox1"_s},
               {u"调入仓库"_s, u"drck"_s, u"ComboBox2"_s},
               {u"经手人"_s, u"jsr"_s, u"Edit6"_s}},
    .required = {{u"ComboBox1"_s, u"调出仓库不能为空！"_s}, {u"ComboBox2"_s, u"调入仓库不能为空！"_s}},
    .beforeLineDialog = {{u"ComboBox1"_s, u"调出仓库不能为空！"_s}, {u"ComboBox2"_s, u"调入仓库不能为空！"_s}},
    // Out of the source, then into the target: both in the save's one transaction.
    .postings = {{StockMove::TransferOut, u"ComboBox1"_s}, {StockMove::TransferIn, u"ComboBox2"_s}},
    .reclickReapplies = true,
    .cleared = {u"Edit2"_s, u"Edit6"_s},
    .listsEmptied = {u"ComboBox1"_s, u"ComboBox2"_s},
    .operatorControl = u"Edit3"_s,
    .quantityTotalControl = u"Edit4"_s,
    .amountTotalControl = u"Edit5"_s,
    .report = []() -> report::ReportForm* { return hpdkreportForm; },
    .reportTitleWord = u"调库单"_s,
    .reportValues = {{u"QRLabel19"_s, u"DateEdit1"_s},
                     {u"QRLabel20"_s, u"Edit1"_s},
                     {u"QRLabel21"_s, u"Edit2"_s},
                     {u"QRLabel22"_s, u"ComboBox1"_s},
                     {u"QRLabel23"_s, u"ComboBox2"_s},
                     {u"QRLabel24"_s, u"Edit3"_s},
                     {u"QRLabel26"_s, u"Edit6"_s}},
};

// With the postings left empty, saving this document has no stock movement to make from this
// table. It is the one kind here that renumbers on deletion and that sets an initial price basis
// where others set a fixed one or none.
const GoodsDocumentKind kStocktakeKind{
    .lineKind = 9,
    .captionWord = u"仓库盘点"_s,
    .table = u"仓库盘点单"_s,
    .voucherPrefix = u"PD"_s,
    .dateColumn = u"盘点日期"_s,
    .dateParameter = u"pdrq"_s,
    .saveQuestion = u"请确定对仓库盘点单是否保存？"_s,
    .renumberOnDelete = true,
    .header = {{u"原凭证号"_s, u"ypzh"_s, u"Edit2"_s}, {u"仓库"_s, u"ck"_s, u"ComboBox1"_s, false}},
    .required = {{u"ComboBox1"_s, kNoWarehouse}},
    // A stocktake is a record only: no posting.
    .initialPriceBasis = 1,
    .reclickReapplies = true,
    .cleared = {u"Edit2"_s},
    .listsEmptied = {u"ComboBox1"_s},
    .operatorControl = u"Edit3"_s,
    .quantityTotalControl = u"Edit4"_s,
    .amountTotalControl = u"Edit5"_s,
    .report = []() -> report::ReportForm* { return ckpdreportForm; },
    .reportTitleWord = u"盘点单"_s,
    .reportValues = {{u"QRLabel17"_s, u"DateEdit1"_s},
                     {u"QRLabel18"_s, u"Edit1"_s},
                     {u"QRLabel19"_s, u"Edit2"_s},
                     {u"QRLabel20"_s, u"ComboBox1"_s, false},
                     {u"QRLabel21"_s, u"Edit3"_s}},
};

// Print layouts ------------------------------------------------------------------------

namespace {
using Item = GoodsReportLayout::Item;
// Builds the row shared by all seven layouts: document date, voucher number and original voucher
// number, on three consecutive labels. With firstLabel 18 these are QRLabel18, QRLabel19 and
// QRLabel20. The items span 0 to 60, 62 to 125 and 128 to 190 mm, which fills the printable width.
QList<Item> firstRow(const QString& dateCaption, int firstLabel) {
    return {{dateCaption, u"QRLabel%1"_s.arg(firstLabel), 0, 60},
            {u"凭证号："_s, u"QRLabel%1"_s.arg(firstLabel + 1), 62, 63},
            {u"原凭证号："_s, u"QRLabel%1"_s.arg(firstLabel + 2), 128, 62}};
}
}  // namespace

const GoodsReportLayout kReceiptReport{
    u"货品入库单"_s, u"QRLabel16"_s,
    {firstRow(u"入库日期："_s, 18), {{u"客户/部门名称："_s, u"QRLabel21"_s, 0, 122}, {u"经手人："_s, u"QRLabel24"_s, 128, 62}}},
    u"QRLabel22"_s};

const GoodsReportLayout kIssueReport{u"货品出库单"_s, u"QRLabel24"_s,
                                     {firstRow(u"出库日期："_s, 18),
                                      {{u"客户/部门名称："_s, u"QRLabel21"_s, 0, 62},
                                       {u"收货地址："_s, u"QRLabel22"_s, 62, 66},
                                       {u"经手人："_s, u"QRLabel26"_s, 128, 62}}},
                                     u"QRLabel23"_s};

// Placed like the receipt, label for label, except that the title is QRLabel23 instead of
// QRLabel16.
const GoodsReportLayout kReturnToStockReport{
    u"货品退库单"_s, u"QRLabel23"_s,
    {firstRow(u"退库日期："_s, 18), {{u"客户/部门名称："_s, u"QRLabel21"_s, 0, 122}, {u"经手人："_s, u"QRLabel24"_s, 128, 62}}},
    u"QRLabel22"_s};

// The second row ends at 128 mm because this document has no handler. Labels 18 to 23 correspond
// one to one with the lending's report values.
const GoodsReportLayout kLendingReport{
    u"货品借出单"_s, u"QRLabel24"_s,
    {firstRow(u"借货日期："_s, 18), {{u"借货人："_s, u"QRLabel21"_s, 0, 62}, {u"仓库："_s, u"QRLabel22"_s, 62, 66}}},
    u"QRLabel23"_s};

// Starting at 19 shifts every label by one against the lending: person 22, warehouse 23, operator
// 24, title 25.
const GoodsReportLayout kReturnOfLentReport{
    u"货品归还单"_s, u"QRLabel25"_s,
    {firstRow(u"还货日期："_s, 19), {{u"还货人："_s, u"QRLabel22"_s, 0, 62}, {u"仓库："_s, u"QRLabel23"_s, 62, 66}}},
    u"QRLabel24"_s};

// The handler is QRLabel26, out of sequence, because 24 and 25 already serve the operator and the
// title. A name used twice would leave one label without its own value.
const GoodsReportLayout kTransferReport{u"货品调库单"_s, u"QRLabel25"_s,
                                        {firstRow(u"调库日期："_s, 19),
                                         {{u"调出仓库："_s, u"QRLabel22"_s, 0, 62},
                                          {u"调入仓库："_s, u"QRLabel23"_s, 62, 66},
                                          {u"经手人："_s, u"QRLabel26"_s, 128, 62}}},
                                        u"QRLabel24"_s};

// Starts at 17, so the date, the two voucher numbers, the warehouse and the operator take labels
// 17 to 21 in unbroken order, and the title takes 22.
const GoodsReportLayout kStocktakeReport{u"仓库盘点单"_s, u"QRLabel22"_s,
                                         {firstRow(u"盘点日期："_s, 17), {{u"仓库名称："_s, u"QRLabel20"_s, 0, 122}}},
                                         u"QRLabel21"_s};
