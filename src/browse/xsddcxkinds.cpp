/*
 * Describes the twelve kinds of goods document the browser can show, as one table of names,
 * columns, captions and print labels, and builds the SQL for each kind from it. buildKinds() fills
 * the table in three passes: a block per kind, then the component names, then the columns an added
 * line repeats. GoodsBrowseKindOf() builds it on first use and hands out pointers into it. The SQL
 * methods put names from the table into the text and leave values as parameters.
 * GoodsBrowseButtons() links buttons to these kinds, and two buttons can lead to the same one.
 */
#include "browse/xsddcxkinds.h"

#include "stock/tckpdreportform.h"
#include "stock/thpckreportform.h"
#include "stock/thpdkreportform.h"
#include "stock/thpjcghreportform.h"
#include "stock/thpjcreportform.h"
#include "stock/thprkreportform.h"
#include "stock/thptkreportform.h"
#include "trade/txsddreportform.h"
#include "trade/txskdreportform.h"
#include "trade/txsskreportform.h"

#include <QStringList>

namespace browse {

namespace {

const QString kPartnerAlias = QStringLiteral("客户名称／部门名称");
const QString kPartnerColumns = QStringLiteral("[客户名称] as [客户名称／部门名称]");

using S = PrintSource;
using H = Hidden;

QList<GoodsBrowseKind> buildKinds() {
    // All twelve entries exist from the start and none is appended later, so the references that
    // base() returns stay valid while a block fills its entry.
    QList<GoodsBrowseKind> k(12);
    // Sets what each kind needs and returns the entry for the rest. The captions label8 and
    // label10 get the commonest texts, and a block overrides them where its fields mean something
    // else.
    auto base = [&](int kind, const char* table, const char* date, const QString& listColumns, const QString& listPartner,
                    const QString& pick, const char* suffix) -> GoodsBrowseKind& {
        GoodsBrowseKind& d = k[kind - 1];
        d.kind = kind;
        d.table = QString::fromUtf8(table);
        d.dateColumn = QString::fromUtf8(date);
        d.listColumns = listColumns;
        // The field name under which the partner appears in the list's result. For most kinds this
        // is the alias from kPartnerColumns and not the table's column, which pickColumn holds.
        d.listPartnerField = listPartner;
        d.pickColumn = pick;
        const QString s = QString::fromUtf8(suffix);
        // The suffix xsdd gives ADOQ_xsddcx. The pick list's name is later cut from this one, so
        // the ending must stay two characters long.
        d.periodListName = QStringLiteral("ADOQ_%1cx").arg(s);
        d.label8 = QStringLiteral("仓库名称");
        d.label10 = QStringLiteral("客户／部门");
        return d;
    };
    const QString customer = QStringLiteral("客户名称");

    {
        GoodsBrowseKind& d = base(1, "销售订单", "订货日期", kPartnerColumns, kPartnerAlias, customer, "xsdd");
        // The lookup must select the date, the extra column and each column named in hidden, since
        // those are read from its result. A column added to hidden has to be added here too; the
        // same holds for the other kinds.
        d.lookupSql = QStringLiteral("select [订货日期],[交货日期],[客户编号],[业务员] from [销售订单] where [凭证号]=:pzh");
        d.extraColumn = QStringLiteral("交货日期");
        // The extra column of this kind is a date, unlike the warehouse most kinds have there. The
        // lines added for it accordingly take their delivery date from Edit6 as a date.
        d.extraIsDate = true;
        d.hidden = {{QStringLiteral("客户编号"), H::CustomerCode}, {QStringLiteral("业务员"), H::Salesperson}};
        d.label8 = QStringLiteral("交货日期");
        d.lookupName = QStringLiteral("ADOQ_findddrq");
        d.lineListName = QStringLiteral("ADOQ_singledd");
        d.pickListName = QStringLiteral("ADOQ_xsddkhmc");
        // The lambda reads the global when it is called, so the table may be built before the
        // report form exists. Storing the pointer itself would freeze the value it had at that
        // moment.
        d.report = [] () -> report::ReportForm* { return xsddreportForm; };
        d.titleWord = QStringLiteral("销售订货单");
        // Pairs a label of the report form with the value it prints. The label names belong to
        // that one layout: the same Date goes to QRLabel18 here and to QRLabel17 for kind 2.
        d.printed = {{"QRLabel18", S::Date},  {"QRLabel19", S::Voucher}, {"QRLabel20", S::OriginalVoucher},
                     {"QRLabel21", S::Edit5}, {"QRLabel22", S::Edit6},   {"QRLabel23", S::Operator}};
    }
    {
        GoodsBrowseKind& d = base(2, "销售开单", "销售日期", kPartnerColumns, kPartnerAlias, customer, "xskd");
        d.lookupSql = QStringLiteral(
            "select [销售日期],[客户编号],[业务员],[仓库],[运输方式],[出库方式],[收货地址],[付款方式] from [销售开单] where [凭证号]=:pzh");
        d.extraColumn = QStringLiteral("仓库");
        // The sales order keeps two hidden values and this kind six, because a line added to the
        // document repeats these header columns and they have no field of their own on screen.
        d.hidden = {{QStringLiteral("客户编号"), H::CustomerCode}, {QStringLiteral("业务员"), H::Salesperson},
                    {QStringLiteral("运输方式"), H::TransportMode}, {QStringLiteral("出库方式"), H::IssueMode},
                    {QStringLiteral("收货地址"), H::ShipAddress},   {QStringLiteral("付款方式"), H::PaymentMode}};
        d.lookupName = QStringLiteral("ADOQ_findxskd");
        d.lineListName = QStringLiteral("ADOQ_singlekd");
        d.pickListName = QStringLiteral("ADOQ_xskdkhmc");
        d.report = [] () -> report::ReportForm* { return xskdreportForm; };
        d.titleWord = QStringLiteral("销售单");
        d.printed = {{"QRLabel17", S::Date},  {"QRLabel18", S::Voucher}, {"QRLabel19", S::OriginalVoucher},
                     {"QRLabel20", S::Edit5}, {"QRLabel21", S::Operator}};
    }
    {
        GoodsBrowseKind& d = base(3, "销售收款单", "收款日期", kPartnerColumns, kPartnerAlias, customer, "xssk");
        d.lookupSql = QStringLiteral("select [收款日期],[客户编号],[业务员],[收款方式] from [销售收款单] where [凭证号]=:pzh");
        d.extraColumn = QStringLiteral("收款方式");
        d.hidden = {{QStringLiteral("客户编号"), H::CustomerCode}, {QStringLiteral("业务员"), H::Salesperson}};
        // Selects the other shape of line list: received amount and sales number in place of
        // quantity, price, amount and remark. It switches lineListSql() and lineListWidths()
        // together.
        d.collection = true;
        d.label8 = QStringLiteral("收款方式");
        d.lookupName = QStringLiteral("ADOQ_findxssk");
        d.lineListName = QStringLiteral("ADOQ_singlesk");
        d.pickListName = QStringLiteral("ADOQ_xsskkhmc");
        d.report = [] () -> report::ReportForm* { return xsskreportForm; };
        d.titleWord = QStringLiteral("销售收款单");
        d.printed = {{"QRLabel17", S::Date},  {"QRLabel18", S::Voucher}, {"QRLabel19", S::OriginalVoucher},
                     {"QRLabel20", S::Edit5}, {"QRLabel21", S::Operator}};
    }
    // Goods receipt and purchase receipt print on one layout; so do the two kinds of order.
    const QList<GoodsBrowseKind::Printed> receiptLabels = {{"QRLabel18", S::Date},  {"QRLabel19", S::Voucher},
                                                          {"QRLabel20", S::OriginalVoucher}, {"QRLabel21", S::Edit5},
                                                          {"QRLabel22", S::Operator}, {"QRLabel24", S::Handler}};
    {
        GoodsBrowseKind& d = base(4, "货品入库单", "入库日期", kPartnerColumns, kPartnerAlias, customer, "hprk");
        d.lookupSql = QStringLiteral("select [入库日期],[客户编号],[仓库],[经手人] from [货品入库单] where [凭证号]=:pzh");
        d.extraColumn = QStringLiteral("仓库");
        d.hidden = {{QStringLiteral("客户编号"), H::CustomerCode}, {QStringLiteral("经手人"), H::Handler}};
        // lineListSql() carries no order clause, so the wish for lines in number order is recorded
        // as a flag; kinds 4 and 12 set it.
        d.sortLinesByNo = true;
        d.report = [] () -> report::ReportForm* { return hprkreportForm; };
        d.titleWord = QStringLiteral("入库单");
        d.printed = receiptLabels;
        d.printTrimmed = false;
    }
    {
        GoodsBrowseKind& d = base(5, "货品出库单", "出库日期", kPartnerColumns, kPartnerAlias, customer, "hpck");
        d.lookupSql = QStringLiteral(
            "select [出库日期],[客户编号],[仓库],[运输方式],[出库方式],[收货地址],[经手人] from [货品出库单] where [凭证号]=:pzh");
        d.extraColumn = QStringLiteral("仓库");
        // The shipping address is hidden on screen but printed, through S::ShipAddress below, so
        // this entry serves the report as well as added lines.
        d.hidden = {{QStringLiteral("客户编号"), H::CustomerCode}, {QStringLiteral("运输方式"), H::TransportMode},
                    {QStringLiteral("出库方式"), H::IssueMode},   {QStringLiteral("收货地址"), H::ShipAddress},
                    {QStringLiteral("经手人"), H::Handler}};
        d.report = [] () -> report::ReportForm* { return hpckreportForm; };
        d.titleWord = QStringLiteral("出库单");
        d.printed = {{"QRLabel18", S::Date},        {"QRLabel19", S::Voucher},  {"QRLabel20", S::OriginalVoucher},
                     {"QRLabel21", S::Edit5},       {"QRLabel22", S::ShipAddress}, {"QRLabel23", S::Operator},
                     {"QRLabel26", S::Handler}};
    }
    {
        GoodsBrowseKind& d = base(6, "货品退库单", "退库日期", kPartnerColumns, kPartnerAlias, customer, "hptk");
        d.lookupSql = QStringLiteral("select [退库日期],[客户编号],[仓库],[经手人] from [货品退库单] where [凭证号]=:pzh");
        d.extraColumn = QStringLiteral("仓库");
        d.hidden = {{QStringLiteral("客户编号"), H::CustomerCode}, {QStringLiteral("经手人"), H::Handler}};
        d.report = [] () -> report::ReportForm* { return hptkreportForm; };
        d.titleWord = QStringLiteral("退库单");
        // The return prints on its own report form, but the label names are the same as for the
        // receipt, so the list is shared.
        d.printed = receiptLabels;
    }
    {
        const QString borrower = QStringLiteral("借货人");
        // The borrower is a column of this table, so it is listed without an alias, and the list
        // field and the pick column are the same name. Kind 8 does the same with the returner.
        GoodsBrowseKind& d = base(7, "货品借出单", "借货日期", QStringLiteral("[借货人]"), borrower, borrower, "hpjc");
        d.lookupSql = QStringLiteral("select [借货日期],[借货人],[仓库] from [货品借出单] where [凭证号]=:pzh");
        d.extraColumn = QStringLiteral("仓库");
        d.label10 = borrower;
        d.report = [] () -> report::ReportForm* { return hpjcreportForm; };
        d.titleWord = QStringLiteral("货品借出单");
        d.printed = {{"QRLabel18", S::Date},  {"QRLabel19", S::Voucher}, {"QRLabel20", S::OriginalVoucher},
                     {"QRLabel21", S::Edit5}, {"QRLabel22", S::Edit6},   {"QRLabel23", S::Operator}};
    }
    {
        const QString returner = QStringLiteral("还货人");
        GoodsBrowseKind& d = base(8, "货品归还单", "还货日期", QStringLiteral("[还货人]"), returner, returner, "hpgh");
        d.lookupSql = QStringLiteral("select [还货日期],[还货人],[仓库] from [货品归还单] where [凭证号]=:pzh");
        d.extraColumn = QStringLiteral("仓库");
        d.label10 = returner;
        d.report = [] () -> report::ReportForm* { return hpjcghreportForm; };
        d.titleWord = QStringLiteral("货品归还单");
        d.printed = {{"QRLabel19", S::Date},  {"QRLabel20", S::Voucher}, {"QRLabel21", S::OriginalVoucher},
                     {"QRLabel22", S::Edit5}, {"QRLabel23", S::Edit6},   {"QRLabel24", S::Operator}};
    }
    {
        // A transfer has two warehouses and no partner. The empty list field and pick column leave
        // it without a partner pick list: pickListSql() returns an empty text and no pick list
        // name is made.
        GoodsBrowseKind& d = base(9, "货品调库单", "调库日期", QStringLiteral("[调出仓库],[调入仓库]"), {}, {}, "hpdk");
        d.lookupSql = QStringLiteral("select [调库日期],[调出仓库],[调入仓库],[经手人] from [货品调库单] where [凭证号]=:pzh");
        d.extraColumn = QStringLiteral("调入仓库");
        // The outgoing warehouse takes the partner's place and the incoming one is the extra
        // column. An added line reads them back the same way, from Edit5 and Edit6.
        d.partnerLookupColumn = QStringLiteral("调出仓库");
        d.hidden = {{QStringLiteral("经手人"), H::Handler}};
        d.label8 = QStringLiteral("调入仓库");
        d.label10 = QStringLiteral("调出仓库");
        d.report = [] () -> report::ReportForm* { return hpdkreportForm; };
        d.titleWord = QStringLiteral("调库单");
        d.printed = {{"QRLabel19", S::Date},  {"QRLabel20", S::Voucher}, {"QRLabel21", S::OriginalVoucher},
                     {"QRLabel22", S::Edit5}, {"QRLabel23", S::Edit6},   {"QRLabel24", S::Operator},
                     {"QRLabel26", S::Handler}};
    }
    {
        GoodsBrowseKind& d = base(10, "仓库盘点单", "盘点日期", QStringLiteral("[仓库]"), {}, {}, "ckpd");
        d.lookupSql = QStringLiteral("select [盘点日期],[仓库] from [仓库盘点单] where [凭证号]=:pzh");
        d.extraColumn = QStringLiteral("仓库");
        // A stocktaking has only a warehouse, which is the extra column, so the partner caption is
        // blanked and the print list takes Edit6 without Edit5.
        d.label10.clear();
        d.report = [] () -> report::ReportForm* { return ckpdreportForm; };
        d.titleWord = QStringLiteral("盘点单");
        d.printed = {{"QRLabel17", S::Date}, {"QRLabel18", S::Voucher},  {"QRLabel19", S::OriginalVoucher},
                     {"QRLabel20", S::Edit6}, {"QRLabel21", S::Operator}};
    }
    {
        GoodsBrowseKind& d = base(11, "采购订货单", "订货日期", kPartnerColumns, kPartnerAlias, customer, "cgdh");
        d.lookupSql = QStringLiteral("select [订货日期],[交货日期],[客户编号],[采购员] from [采购订货单] where [凭证号]=:pzh");
        d.extraColumn = QStringLiteral("交货日期");
        d.extraIsDate = true;
        // The purchaser uses the slot that holds the salesperson for sales kinds. Only the column
        // name differs, so code that reads the slot need not tell the two apart.
        d.hidden = {{QStringLiteral("客户编号"), H::CustomerCode}, {QStringLiteral("采购员"), H::Salesperson}};
        d.label8 = QStringLiteral("交货日期");
        d.report = [] () -> report::ReportForm* { return xsddreportForm; };
        d.titleWord = QStringLiteral("采购订货单");
        // Copies the labels of kind 1, so the block for kind 1 must run before this one. Both
        // kinds print on the same report form.
        d.printed = k[0].printed;
    }
    {
        GoodsBrowseKind& d = base(12, "采购收货单", "收货日期", kPartnerColumns, kPartnerAlias, customer, "cgsh");
        d.lookupSql = QStringLiteral("select [收货日期],[客户编号],[仓库],[采购员] from [采购收货单] where [凭证号]=:pzh");
        d.extraColumn = QStringLiteral("仓库");
        d.hidden = {{QStringLiteral("客户编号"), H::CustomerCode}, {QStringLiteral("采购员"), H::Salesperson}};
        d.sortLinesByNo = true;
        d.report = [] () -> report::ReportForm* { return hprkreportForm; };
        d.titleWord = QStringLiteral("采购收货单");
        d.printed = receiptLabels;
        // Changes the last pair, QRLabel24, in this kind's own copy. QList copies on write, so
        // receiptLabels and kinds 4 and 6 still print the handler there.
        d.printed.last().source = S::Salesperson;  // the purchaser prints after "经手人："
        d.printTrimmed = false;
    }
    // The component names of the kinds whose names do not follow the list's suffix.
    const char* const suffixes[12] = {"dd", "kd", "sk", "hprk", "hpck", "hptk", "hpjc", "hpgh", "hpdk", "ckpd", "cgdh", "cgsh"};
    // Differs from suffixes only in the first three entries: kind 1 gets ADOQ_findddrq but
    // ADOQ_singledd. Both arrays are in kind order, one entry for each kind.
    const char* const finds[12] = {"ddrq", "xskd", "xssk", "hprk", "hpck", "hptk", "hpjc", "hpgh", "hpdk", "ckpd", "cgdh", "cgsh"};
    for (int i = 0; i < 12; ++i) {
        GoodsBrowseKind& d = k[i];
        d.lookupName = QStringLiteral("ADOQ_find%1").arg(QString::fromUtf8(finds[i]));
        d.lineListName = QStringLiteral("ADOQ_single%1").arg(QString::fromUtf8(suffixes[i]));
        // Dropping the last two characters removes cx: ADOQ_hprkcx becomes ADOQ_hprkkhmc. Kinds 9
        // and 10 have no pick column and keep an empty name.
        if (!d.pickColumn.isEmpty()) d.pickListName = d.periodListName.chopped(2) + QStringLiteral("khmc");
    }

    // The header columns a line added in the browser repeats, per kind, with the
    // parameters named after their column's initials.
    using A = AddedSource;
    using Col = GoodsBrowseKind::AddedColumn;
    // Each entry gives the column, its parameter and where the value comes from. A HiddenValue
    // entry also names the slot, which the lookup of the kind must have filled.
    const Col code{QStringLiteral("客户编号"), QStringLiteral("khbh"), A::HiddenValue, H::CustomerCode};
    const Col name{QStringLiteral("客户名称"), QStringLiteral("khmc"), A::Edit5};
    const Col seller{QStringLiteral("业务员"), QStringLiteral("ywy"), A::HiddenValue, H::Salesperson};
    // Reads the same slot as seller but writes another column, so the sales kinds must use seller
    // and the purchase kinds buyer.
    const Col buyer{QStringLiteral("采购员"), QStringLiteral("cgy"), A::HiddenValue, H::Salesperson};
    const Col delivery{QStringLiteral("交货日期"), QStringLiteral("jhrq"), A::Edit6Date};
    const Col store{QStringLiteral("仓库"), QStringLiteral("ck"), A::Edit6};
    const Col handler{QStringLiteral("经手人"), QStringLiteral("jsr"), A::HiddenValue, H::Handler};
    const Col transport{QStringLiteral("运输方式"), QStringLiteral("ysfs"), A::HiddenValue, H::TransportMode};
    const Col issue{QStringLiteral("出库方式"), QStringLiteral("ckfs"), A::HiddenValue, H::IssueMode};
    const Col address{QStringLiteral("收货地址"), QStringLiteral("shdz"), A::HiddenValue, H::ShipAddress};
    const Col payment{QStringLiteral("付款方式"), QStringLiteral("fkfs"), A::HiddenValue, H::PaymentMode};
    // Kind 3 has no row here, so its dateParam and added stay empty. Parameter names must be
    // unique within one kind: jhrq is the lending date in kind 7 and the delivery date in kinds 1
    // and 11, which never meet in one statement.
    const struct {
        int kind;
        const char* dateParam;
        QList<Col> columns;
    } added[] = {
        {1, "dhrq", {code, name, seller, delivery}},
        {2, "xsrq", {code, name, seller, store, transport, issue, address, payment}},
        {4, "rkrq", {code, name, store, handler}},
        {5, "ckrq", {code, name, store, handler, transport, issue, address}},
        {6, "tkrq", {code, name, store, handler}},
        {7, "jhrq", {{QStringLiteral("借货人"), QStringLiteral("jhr"), A::Edit5}, store}},
        {8, "hhrq", {{QStringLiteral("还货人"), QStringLiteral("hhr"), A::Edit5}, store}},
        {9, "dkrq",
         {{QStringLiteral("调出仓库"), QStringLiteral("dcck"), A::Edit5}, {QStringLiteral("调入仓库"), QStringLiteral("drck"), A::Edit6},
          handler}},
        {10, "pdrq", {store}},
        {11, "dhrq", {code, name, buyer, delivery}},
        {12, "rkrq", {code, name, store, buyer}},
    };
    // Rows are joined by their kind number and not by position, which is what lets the list leave
    // a kind out.
    for (const auto& a : added) {
        k[a.kind - 1].dateParam = QString::fromUtf8(a.dateParam);
        k[a.kind - 1].added = a.columns;
    }
    return k;
}

}  // namespace

// The table holds one row for each line, so distinct folds a document's lines into one entry. This
// works while the listed columns agree on all its lines; a document with two partners would appear
// twice. %3 stands twice in the pattern and both places take the date column.
QString GoodsBrowseKind::periodListSql() const {
    return QStringLiteral("select distinct [凭证号],[原凭证号],%1 from [%2] where [%3]>=:sBeginTime and [%3]<=:sEndTime")
        .arg(listColumns, table, dateColumn);
}

// The order of the columns here is the order of lineListWidths(): eight columns for a collection,
// ten otherwise. A column added to one needs a width in the other.
QString GoodsBrowseKind::lineListSql() const {
    if (collection)
        return QStringLiteral("select [序号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[已收金额],[销售单号] from [%1] where [凭证号]=:pzh")
            .arg(table);
    return QStringLiteral("select [序号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[单价],[金额],[备注] from [%1] where [凭证号]=:pzh")
        .arg(table);
}

// Builds columns and parameters side by side, so each append to one list needs its partner in the
// other at the same position. For kind 10 that is 4 fixed columns, 1 added and 9 for the goods, 14
// in all. A kind that is not correctable gives an empty text, which callers have to check for
// before they run it.
QString GoodsBrowseKind::insertLineSql() const {
    if (!correctable()) return {};
    QStringList columns{QStringLiteral("序号"), dateColumn, QStringLiteral("凭证号"), QStringLiteral("原凭证号")};
    QStringList params{QStringLiteral("xh"), dateParam, QStringLiteral("pzh"), QStringLiteral("ypzh")};
    for (const AddedColumn& a : added) {
        columns << a.column;
        params << a.param;
    }
    columns << QStringList{QStringLiteral("商品编号"), QStringLiteral("商品类型"), QStringLiteral("商品名称"), QStringLiteral("商品型号"),
                           QStringLiteral("单位"),     QStringLiteral("数量"),     QStringLiteral("单价"),     QStringLiteral("金额"),
                           QStringLiteral("备注")};
    params << QStringList{QStringLiteral("spbh"), QStringLiteral("splx"), QStringLiteral("spmc"), QStringLiteral("spxh"),
                          QStringLiteral("dw"),   QStringLiteral("sl"),   QStringLiteral("dj"),   QStringLiteral("je"),
                          QStringLiteral("bz")};
    // The separators close and open the brackets between names, and the pattern supplies the outer
    // ones: xh and pdrq become :xh,:pdrq and their columns [序号],[盘点日期].
    return QStringLiteral("insert into [%1] ([%2]) values(:%3)")
        .arg(table, columns.join(QStringLiteral("],[")), params.join(QStringLiteral(",:")));
}

// The parameter names are a contract with TdjxgForm::BitBtn1Click(), which sets all five. The
// voucher is part of the condition because the line number alone does not tell which document is
// meant.
QString GoodsBrowseKind::updateLineSql() const {
    if (!correctable()) return {};
    return QStringLiteral("update [%1] set [数量]=:sl,[单价]=:dj,[金额]=:je where [序号]=:xh and [凭证号]=:pzh").arg(table);
}

// Removes one line. The other lines keep their numbers, so a gap can remain in [序号].
QString GoodsBrowseKind::deleteLineSql() const {
    if (!correctable()) return {};
    return QStringLiteral("delete from [%1] where [序号]=:xh and [凭证号]=:pzh").arg(table);
}

// The same delete without the line number: all rows with the voucher go, and with them the whole
// document, since its header values are stored on those rows.
QString GoodsBrowseKind::voidSql() const {
    if (!correctable()) return {};
    return QStringLiteral("delete from [%1] where [凭证号]=:pzh").arg(table);
}

// Reads the partners from the documents of the period and not from a master list, so only names
// that can match something are offered.
QString GoodsBrowseKind::pickListSql() const {
    if (pickColumn.isEmpty()) return {};
    return QStringLiteral("select distinct([%1]) from [%2] where [%3]>=:sBeginTime and [%3]<=:sEndTime")
        .arg(pickColumn, table, dateColumn);
}

// Kind 9 lists two warehouses after the two numbers and so needs four widths; the other kinds list
// a single column there.
QList<int> GoodsBrowseKind::periodListWidths() const {
    return kind == 9 ? QList<int>{90, 90, 90, 90} : QList<int>{90, 90, 160};
}

QList<int> GoodsBrowseKind::lineListWidths() const {
    return collection ? QList<int>{30, 80, 80, 100, 100, 60, 80, 100} : QList<int>{30, 80, 80, 100, 100, 60, 80, 80, 80, 120};
}

// The table is built once, at the first call, and is not changed afterwards, so the pointer stays
// good for the rest of the run. Numbers outside 1 to 12 give null, which callers must test.
const GoodsBrowseKind* GoodsBrowseKindOf(int kind) {
    static const QList<GoodsBrowseKind> kinds = buildKinds();
    return kind >= 1 && kind <= 12 ? &kinds[kind - 1] : nullptr;
}

const QList<GoodsBrowseButton>& GoodsBrowseButtons() {
    // Two spellings of one caption: a full-width slash and an ASCII one. Buttons 19 and 7 both
    // lead to kind 4 but differ in this text and in their titles, so these belong to the button
    // and cannot be taken from the kind.
    const QString slash = QStringLiteral("客户／部门");
    const QString ascii = QStringLiteral("客户/部门");
    static const QList<GoodsBrowseButton> buttons = {
        {17, QStringLiteral("采购订货单查询修改打印"), 11, QStringLiteral("采购订货单查询修改打印"), slash},
        {18, QStringLiteral("采购收货单查询修改打印"), 12, QStringLiteral("采购收货单查询打印"), slash},
        {19, QStringLiteral("采购入库单查询修改打印"), 4, QStringLiteral("采购入库单查询打印"), slash},
        {14, QStringLiteral("销售订单查询修改打印"), 1, QStringLiteral("销售订单查询打印"), slash},
        {15, QStringLiteral("销售单查询修改打印"), 2, QStringLiteral("销售单查询打印"), slash},
        {16, QStringLiteral("销售收款单查询修改打印"), 3, QStringLiteral("销售收款单查询打印"), slash},
        {7, QStringLiteral("入库单查询修改打印"), 4, QStringLiteral("货品入库单查询打印"), ascii},
        {8, QStringLiteral("出库单查询修改打印"), 5, QStringLiteral("货品出库单查询打印"), ascii},
        {9, QStringLiteral("退库单查询修改打印"), 6, QStringLiteral("货品退库单查询打印"), slash},
        {10, QStringLiteral("借出单查询修改打印"), 7, QStringLiteral("货品借出单查询打印"), QStringLiteral("借货人")},
        {11, QStringLiteral("还货单查询修改打印"), 8, QStringLiteral("货品归还单查询打印"), QStringLiteral("还货人")},
        {12, QStringLiteral("调库单查询修改打印"), 9, QStringLiteral("货品调库单查询打印"), slash},
        {13, QStringLiteral("盘点单查询修改打印"), 10, QStringLiteral("仓库盘点单查询打印"), slash},
    };
    // The list is static, so the reference stays valid after the call.
    return buttons;
}

}  // namespace browse
