#include "trade/purchasedocuments.h"

#include "stock/thprkreportform.h"
#include "trade/txsddreportform.h"

using namespace Qt::Literals::StringLiterals;

namespace {
const GoodsDocumentKind::Required kNoPartner{u"Edit4"_s, u"客户名称不能为空！"_s};
const QString kNumberUsed = u"该凭证号已使用，请输入其它凭证号！"_s;
}  // namespace

const GoodsDocumentKind kPurchaseOrderKind{
    .lineKind = 10,
    .captionWord = u"采购订货单"_s,
    .table = u"采购订货单"_s,
    .voucherPrefix = u"DH"_s,
    .dateColumn = u"订货日期"_s,
    .dateParameter = u"dhrq"_s,
    .saveQuestion = u"请确定对采购订货单是否保存？"_s,
    .duplicateMessage = kNumberUsed,
    .renumberOnDelete = true,
    // The purchaser takes the parameter name of the sales order's salesperson.
    .header = {{u"原凭证号"_s, u"ypzh"_s, u"Edit2"_s},
               {u"客户编号"_s, u"khbh"_s, u"Edit3"_s},
               {u"客户名称"_s, u"khmc"_s, u"Edit4"_s},
               {u"采购员"_s, u"ywy"_s, u"Edit5"_s},
               {u"交货日期"_s, u"jhrq"_s, u"DateEdit2"_s}},
    .required = {kNoPartner, {u"Edit5"_s, u"采购员不能为空！"_s}},
    // An order moves no goods: no posting.
    .fixedPriceBasis = 1,
    .todayDates = {u"DateEdit2"_s},
    .cleared = {u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s},
    .operatorControl = u"Edit6"_s,
    .quantityTotalControl = u"Edit7"_s,
    .amountTotalControl = u"Edit8"_s,
    // Printed on the sales order's layout, its captions kept.
    .report = []() -> report::ReportForm* { return xsddreportForm; },
    .reportTitleWord = u"采购订货单"_s,
    .reportValues = {{u"QRLabel18"_s, u"DateEdit1"_s, false},
                     {u"QRLabel19"_s, u"Edit1"_s},
                     {u"QRLabel20"_s, u"Edit2"_s},
                     {u"QRLabel21"_s, u"Edit4"_s},
                     {u"QRLabel22"_s, u"DateEdit2"_s, false},
                     {u"QRLabel23"_s, u"Edit6"_s}},
};

const GoodsDocumentKind kPurchaseReceiptKind{
    .lineKind = 11,
    .captionWord = u"采购收货单"_s,
    .table = u"采购收货单"_s,
    .voucherPrefix = u"SH"_s,
    .dateColumn = u"收货日期"_s,
    .dateParameter = u"shrq"_s,
    .saveQuestion = u"请确定对采购收货单是否保存？"_s,
    .duplicateMessage = kNumberUsed,
    .renumberOnDelete = true,
    .header = {{u"原凭证号"_s, u"ypzh"_s, u"Edit2"_s},
               {u"客户编号"_s, u"khbh"_s, u"Edit3"_s},
               {u"客户名称"_s, u"khmc"_s, u"Edit4"_s},
               {u"仓库"_s, u"ck"_s, u"ComboBox1"_s},
               {u"采购员"_s, u"cgy"_s, u"Edit8"_s}},
    .required = {kNoPartner, {u"ComboBox1"_s, u"仓库名称不能为空！"_s}},
    // Receiving into stock: the same lines also form one goods receipt under a new RK
    // number (the goods receipt's own sequence), the purchaser as its handler, and each
    // line is posted as a receipt.
    .postings = {{StockMove::Receipt, u"ComboBox1"_s}},
    .alsoRecorded = {{u"货品入库单"_s,
                      u"RK"_s,
                      u"入库日期"_s,
                      u"rkrq"_s,
                      {{u"原凭证号"_s, u"ypzh"_s, u"Edit2"_s},
                       {u"客户编号"_s, u"khbh"_s, u"Edit3"_s},
                       {u"客户名称"_s, u"khmc"_s, u"Edit4"_s},
                       {u"仓库"_s, u"ck"_s, u"ComboBox1"_s},
                       {u"经手人"_s, u"jsr"_s, u"Edit8"_s}}}},
    .fixedPriceBasis = 1,
    .cleared = {u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit8"_s},
    .listsEmptied = {u"ComboBox1"_s},
    .operatorControl = u"Edit5"_s,
    .quantityTotalControl = u"Edit6"_s,
    .amountTotalControl = u"Edit7"_s,
    // Printed on the goods receipt's layout; warehouse and receive mode are not printed.
    .report = []() -> report::ReportForm* { return hprkreportForm; },
    .reportTitleWord = u"采购收货单"_s,
    .reportValues = {{u"QRLabel18"_s, u"DateEdit1"_s, false},
                     {u"QRLabel19"_s, u"Edit1"_s, false},
                     {u"QRLabel20"_s, u"Edit2"_s, false},
                     {u"QRLabel21"_s, u"Edit4"_s, false},
                     {u"QRLabel22"_s, u"Edit5"_s, false},
                     {u"QRLabel24"_s, u"Edit8"_s, false}},
};
