/*
 * Builds one table of six money kinds on first use and derives each kind's list texts from it.
 * MoneyBrowseKindOf() turns a number from 1 to 6 into an entry, whose methods take table and
 * column names from the linked MoneyKind. Names go into the SQL text in brackets, while the period
 * and the document number stay named parameters that the caller must set before opening.
 */
#include "browse/moneybrowsekinds.h"

namespace {

QString bracket(const QString& column) { return QLatin1Char('[') + column + QLatin1Char(']'); }

QList<MoneyBrowseKind> buildKinds() {
    struct Row {
        const char* title;
        const char* right;
        const char* stem;
    };
    // Kind 4's title reads as the window has always shown it.
    const Row rows[] = {
        {"一般费用单查询打印", "一般费用单查询修改打印", "ybfy"}, {"其它收入单查询打印", "其它收入单查询修改打印", "qtsr"},
        {"应付帐款单查询打印", "应付帐款单查询修改打印", "yfzk"}, {"应收款帐单查询打印", "应收帐款单查询修改打印", "yszk"},
        {"银行结算单查询打印", "银行结算单查询修改打印", "yhjs"}, {"现金结算单查询打印", "现金结算单查询修改打印", "xjjs"},
    };
    QList<MoneyBrowseKind> kinds;
    // The position of a row is its key: rows[2], stem yfzk, becomes kind 3 and is joined to
    // MoneyKindOf(3). Moving a row would pair its titles with another kind's table.
    for (int i = 0; i < 6; ++i) {
        MoneyBrowseKind k;
        k.id = i + 1;
        k.money = &MoneyKindOf(i + 1);
        k.title = QString::fromUtf8(rows[i].title);
        k.right = QString::fromUtf8(rows[i].right);
        k.stem = QString::fromUtf8(rows[i].stem);
        kinds.append(k);
    }
    return kinds;
}

}  // namespace

// One width for each column of lineListSql(), in the same order: five columns, or seven when the
// item number and name follow [序号].
QList<int> MoneyBrowseKind::lineWidths() const {
    if (money->hasItems()) return {30, 100, 120, 60, 60, 60, 150};
    return {30, 60, 60, 60, 150};
}

QString MoneyBrowseKind::periodListSql() const {
    return QStringLiteral("select distinct [单据编号],%1,[经手人] from %2 where [录单日期]>=:sBeginTime and "
                          "[录单日期]<=:sEndTime")
        .arg(bracket(partnerColumn()), bracket(table()));
}

// Only columns the kind has are selected, so a reader must test the caption before it asks for the
// account or amount field.
QString MoneyBrowseKind::lookupSql() const {
    QString columns = QStringLiteral("[录单日期]");
    if (money->hasAccount()) columns += QLatin1Char(',') + bracket(accountCaption());
    if (money->hasAmount()) columns += QLatin1Char(',') + bracket(amountCaption());
    return QStringLiteral("select %1 from %2 where [单据编号]=:djbh").arg(columns, bracket(table()));
}

QString MoneyBrowseKind::lineListSql() const {
    QString columns = QStringLiteral("[序号],");
    if (money->hasItems())
        columns += bracket(money->itemNumberColumn) + QLatin1Char(',') + bracket(money->itemNameColumn) + QLatin1Char(',');
    columns += QStringLiteral("[借方金额],[贷方金额],[余额],[备注]");
    return QStringLiteral("select %1 from %2 where [单据编号]=:djbh").arg(columns, bracket(table()));
}

QString MoneyBrowseKind::partnerListSql() const {
    return QStringLiteral("select distinct(%1) from %2 where [录单日期]>=:sBeginTime and [录单日期]<=:sEndTime")
        .arg(bracket(partnerColumn()), bracket(table()));
}

const QList<MoneyBrowseKind>& MoneyBrowseKinds() {
    static const QList<MoneyBrowseKind> kinds = buildKinds();
    return kinds;
}

const MoneyBrowseKind* MoneyBrowseKindOf(int id) {
    // The range test comes before the index, as id 0 would otherwise read entry -1.
    if (id < 1 || id > MoneyBrowseKinds().size()) return nullptr;
    return &MoneyBrowseKinds()[id - 1];
}
