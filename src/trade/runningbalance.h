#pragma once
// The running balance [余额] of the money tables. Engine code: no widget header.
#include <QDate>
#include <QString>

struct MoneyKind;

// The balance of the group before a new line dated date: the [余额] of the last stored
// row of the group on or before that day (rows of one day in the order they were
// saved), 0 when there is none. The group is the line's item or account name for
// kinds 1 to 4; kinds 5 and 6 have one group, the whole table, and ignore it.
double BalanceBefore(const MoneyKind& kind, const QString& group, const QDate& date);

// Saves a line into the running balance: every stored row of the group dated after
// date moves by sign × (debit − credit); returns the new row's balance, the balance
// before plus sign × debit minus sign × credit. Nothing is rounded. Throws db::Error;
// the caller's transaction keeps the shift and the new row together.
double RunningBalance(const MoneyKind& kind, const QString& group, const QDate& date, double debit, double credit);

// The balance the line dialogs show for a new line: computed from the amounts as
// entered and rounded once, to two decimals.
double PreviewBalance(const MoneyKind& kind, double before, double debit, double credit);
