#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// A document kind's voucher numbering: prefix, table, number column and date column.
struct VoucherKind {
    QString prefix;
    QString table;
    QString numberColumn;
    QString dateColumn;
    QString parameter;  // without the colon
};

// The nineteen kinds, in the order of the document menu.
const QList<VoucherKind>& VoucherKinds();
const VoucherKind* FindVoucherKind(const QString& prefix);

// Whether a column holds voucher numbers: 凭证号, 原凭证号, 单据编号, 销售单号 and the like.
bool IsVoucherNoColumn(const QString& column);
// One number of each kind at its widest (day 261226, count 00001): the texts a field
// showing voucher numbers is sized for.
const QStringList& WidestVoucherNos();

// The number proposed for a new document of the kind and date: prefix + yymmdd + "-"
// + the day's next five-digit sequence after the highest stored one (text order), for
// example DD250115-00011 after DD250115-00010. The proposal is not reserved. When the
// 99999 numbers of a day are used up it throws db::Error with a message for the
// operator instead of proposing a number that already exists.
QString NextVoucherNo(const QString& prefix, const QDate& date);

// The query text a kind's proposal reads: "select [凭证号] from [销售订单] where [订货日期]=:dhrq".
QString VoucherQuerySql(const VoucherKind& kind);
