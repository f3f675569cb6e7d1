#pragma once
// What the money-document browser shows differently per money kind: its title, the
// right of its opener, the partner column, the account line under the lines and the
// texts of its four lists. Engine code: no widget header.
#include "trade/moneykinds.h"

#include <QList>
#include <QString>

struct MoneyBrowseKind {
    int id = 0;                  // FMoneyKind, 1 to 6
    const MoneyKind* money = nullptr;  // the stored table, its columns and its print layout
    QString title;               // the browser's window title
    QString right;               // the right its opener checks
    QString stem;                // names of the lists: ADOQ_<stem>cx, ADOQ_find<stem>, ...

    const QString& table() const { return money->table; }
    const QString& partnerColumn() const { return money->partnerLabel; }
    // The account line under the lines; an empty caption keeps that part hidden.
    const QString& accountCaption() const { return money->accountLabel; }
    const QString& amountCaption() const { return money->amountLabel; }
    int lineGridHeight() const { return money->hasAccount() ? 174 : 199; }
    QList<int> lineWidths() const;

    // The distinct number, partner and handler of the period.
    QString periodListSql() const;
    // The header values of one document: the date, then the account and the amount
    // where the kind has them.
    QString lookupSql() const;
    QString lineListSql() const;
    // The distinct partners of the period.
    QString partnerListSql() const;
};

// The six kinds in FMoneyKind order.
const QList<MoneyBrowseKind>& MoneyBrowseKinds();
// The kind with that FMoneyKind, or null for any other number.
const MoneyBrowseKind* MoneyBrowseKindOf(int id);
