#include "trade/runningbalance.h"

#include "common/rounding.h"
#include "data/query.h"
#include "trade/moneykinds.h"

namespace {

// " where [费用项目名称]=:fyxmmc and " for an item kind, " where " for the one-group kinds.
QString groupCondition(const MoneyKind& kind) {
    if (!kind.hasItems()) return QStringLiteral(" where ");
    return QStringLiteral(" where [%1]=:%2 and ").arg(kind.itemNameColumn, kind.nameParameter);
}

void bindGroup(db::Query& query, const MoneyKind& kind, const QString& group, const QDate& date) {
    if (kind.hasItems()) query.setParam(kind.nameParameter, group);
    query.setParam(QStringLiteral("ldrq"), date);
}

}  // namespace

double BalanceBefore(const MoneyKind& kind, const QString& group, const QDate& date) {
    // [编号] orders the rows of one day as they were saved: the last one saved wins.
    db::Query before(QStringLiteral("select [录单日期],[余额] from [%1]").arg(kind.table) + groupCondition(kind) +
                     QStringLiteral("[录单日期]<=:ldrq order by [录单日期],[编号]"));
    bindGroup(before, kind, group, date);
    before.open();
    if (before.isEmpty()) return 0;
    before.last();
    return before.fieldByName(QStringLiteral("余额")).asFloat();
}

double RunningBalance(const MoneyKind& kind, const QString& group, const QDate& date, double debit, double credit) {
    const double delta = debit - credit;
    db::Query later(QStringLiteral("update [%1] set [余额]=[余额]+:yd").arg(kind.table) + groupCondition(kind) +
                    QStringLiteral("[录单日期]>:ldrq"));
    bindGroup(later, kind, group, date);
    later.setParam(QStringLiteral("yd"), kind.sign * delta);
    later.execSQL();
    return BalanceBefore(kind, group, date) + kind.sign * debit - kind.sign * credit;
}

double PreviewBalance(const MoneyKind& kind, double before, double debit, double credit) {
    // In the order the operator reads it: the amount that raises the balance first.
    const double raises = kind.sign > 0 ? debit : credit;
    const double lowers = kind.sign > 0 ? credit : debit;
    return RoundDecimals(raises + before - lowers, 2);
}
