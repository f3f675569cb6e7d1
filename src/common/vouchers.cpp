/*
 * Describes where each document kind keeps its voucher numbers and proposes the next number for a
 * kind and day. NextVoucherNo finds the kind by prefix, reads that day's numbers through
 * VoucherQuerySql and counts on from the highest match. The same table of kinds supplies the
 * sample texts for field widths.
 */
#include "common/vouchers.h"

#include "data/query.h"

#include <QRegularExpression>

const QList<VoucherKind>& VoucherKinds() {
    static const QList<VoucherKind> kinds = {
        {"DD", "销售订单", "凭证号", "订货日期", "dhrq"},   {"XS", "销售开单", "凭证号", "销售日期", "xsrq"},
        {"SK", "销售收款单", "凭证号", "收款日期", "skrq"}, {"DH", "采购订货单", "凭证号", "订货日期", "dhrq"},
        {"SH", "采购收货单", "凭证号", "收货日期", "shrq"}, {"FK", "采购付款单", "付款单号", "付款日期", "fkrq"},
        {"RK", "货品入库单", "凭证号", "入库日期", "rkrq"}, {"CK", "货品出库单", "凭证号", "出库日期", "ckrq"},
        {"TK", "货品退库单", "凭证号", "退库日期", "tkrq"}, {"JC", "货品借出单", "凭证号", "借货日期", "jhrq"},
        {"GH", "货品归还单", "凭证号", "还货日期", "hhrq"}, {"DK", "货品调库单", "凭证号", "调库日期", "dkrq"},
        {"PD", "仓库盘点单", "凭证号", "盘点日期", "pdrq"}, {"FY", "一般费用单", "单据编号", "录单日期", "ldrq"},
        {"SR", "其它收入单", "单据编号", "录单日期", "ldrq"}, {"YF", "应付帐款单", "单据编号", "录单日期", "ldrq"},
        {"YS", "应收帐款单", "单据编号", "录单日期", "ldrq"}, {"YH", "银行结算单", "单据编号", "录单日期", "ldrq"},
        {"XJ", "现金结算单", "单据编号", "录单日期", "ldrq"},
    };
    return kinds;
}

// The pointer refers into the static list, so it stays valid for the run; an unknown prefix gives
// nullptr, which callers must test.
const VoucherKind* FindVoucherKind(const QString& prefix) {
    for (const VoucherKind& kind : VoucherKinds())
        if (kind.prefix == prefix) return &kind;
    return nullptr;
}

bool IsVoucherNoColumn(const QString& column) {
    // 凭证号 and 单据编号 match anywhere in the column name, 单号 only at its end.
    static const QRegularExpression voucher(QStringLiteral("凭证号|单据编号|单号$"));
    return column.contains(voucher);
}

const QStringList& WidestVoucherNos() {
    static const QStringList numbers = [] {
        QStringList list;
        for (const VoucherKind& kind : VoucherKinds()) list << kind.prefix + QStringLiteral("261226-00001");
        return list;
    }();
    return numbers;
}

QString VoucherQuerySql(const VoucherKind& kind) {
    return QStringLiteral("select [%1] from [%2] where [%3]=:%4").arg(kind.numberColumn, kind.table, kind.dateColumn, kind.parameter);
}

QString NextVoucherNo(const QString& prefix, const QDate& date) {
    const VoucherKind* kind = FindVoucherKind(prefix);
    if (!kind) throw db::Error(QStringLiteral("未知的单据类别：%1").arg(prefix));
    // DD on 15 January 2025 gives the stem DD250115-.
    const QString stem = prefix + date.toString(QStringLiteral("yyMMdd")) + QLatin1Char('-');

    db::Query numbers(VoucherQuerySql(*kind));
    numbers.setParam(kind->parameter, date);
    // The scan below depends on the rows being in ascending order of the number column.
    numbers.open({}, QLatin1Char('[') + kind->numberColumn + QLatin1Char(']'));
    int taken = 0;
    // From the highest number down: the first one of this prefix and day is the latest.
    for (int row = numbers.recordCount() - 1; row >= 0; --row) {
        const QString number = numbers.value(row, 0).toString();
        // Numbers of another form stored under the same date are skipped.
        if (number.contains(stem)) {
            // The two-letter prefix, six date digits and dash fill positions 0 to 8, so the
            // sequence starts at 9: DD250115-00010 yields 10. A prefix of another length would
            // break this offset.
            taken = number.mid(9, 5).toInt();
            break;
        }
    }
    if (taken >= 99999)
        throw db::Error(QStringLiteral("%1 这一天的单据编号已经用完（每天最多 99999 张），请换一个日期录入。")
                            .arg(date.toString(QStringLiteral("yyyy-MM-dd"))));
    // Padding to five digits keeps text order equal to numeric order; with nothing taken the
    // result ends in 00001.
    return stem + QStringLiteral("%1").arg(taken + 1, 5, 10, QLatin1Char('0'));
}
