/*
 * Turns the shared money kinds table into the six journal descriptions and serves them by list or
 * by number. The list is built on the first request and then kept, and a description writes its
 * own grouping query for a day or a month when asked.
 */
#include "reports/qlglrbbkinds.h"

#include "trade/moneykinds.h"

#include <stdexcept>

namespace qlgl {
namespace {

// Lookup by position, here and in MoneyJournalKindOf, needs MoneyKinds() to deliver ids 1 to 6 in
// ascending order.
QList<MoneyJournalKind> buildKinds() {
    const char* queryNames[] = {"ADOQ_ybfy", "ADOQ_qtsr", "ADOQ_yfzk", "ADOQ_yszk", "ADOQ_yhjs", "ADOQ_xjjs"};
    QList<MoneyJournalKind> kinds;
    for (const MoneyKind& money : MoneyKinds()) {
        MoneyJournalKind k;
        k.id = money.id;
        // Only the address is kept, and sql() reads the table name through it later, so the money
        // kinds must outlive this list.
        k.money = &money;
        // Item kinds sum per item or account; the two settlements per counterparty.
        k.groupColumn = money.hasItems() ? money.itemNameColumn : money.partnerLabel;
        k.dailyCaption = money.lineWord + QStringLiteral("日记帐");
        k.monthlyCaption = money.lineWord + QStringLiteral("月记帐");
        k.monthlyTitle = k.monthlyCaption;
        // Id 1 takes ADOQ_ybfy, id 6 ADOQ_xjjs.
        k.queryName = QString::fromLatin1(queryNames[money.id - 1]);
        kinds.append(k);
    }
    // The printed monthly receivable journal has its own word order.
    kinds[3].monthlyTitle = QStringLiteral("应收款帐月记帐");
    return kinds;
}

}  // namespace

QString MoneyJournalKind::sql(JournalPeriod period) const {
    const QString where = period == JournalPeriod::Day
                              ? QStringLiteral("[录单日期]=:ldrq")
                              : QStringLiteral("[录单日期]>=:sBeginTime and [录单日期]<:sEndTime");
    return QStringLiteral("select [%1],sum([借方金额]) as [借方金额合计],sum([贷方金额]) as [贷方金额合计] from [%2] "
                          "where %3 group by [%1]")
        .arg(groupColumn, money->table, where);
}

const QList<MoneyJournalKind>& MoneyJournalKinds() {
    static const QList<MoneyJournalKind> kinds = buildKinds();
    return kinds;
}

const MoneyJournalKind& MoneyJournalKindOf(int id) {
    if (id < 1 || id > MoneyJournalKinds().size())
        throw std::out_of_range("money journal kind " + std::to_string(id));
    return MoneyJournalKinds()[id - 1];
}

}  // namespace qlgl
