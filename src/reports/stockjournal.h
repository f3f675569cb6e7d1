#pragma once
// The computation of the warehouse stock journals (daily and monthly): the ledger
// rows of a period summed per goods item into [临时库存记帐单]. Engine code: no widgets.
#include <QDate>
#include <QString>

#include <optional>

struct StockJournalRequest {
    QDate begin;         // the first day of the period
    QDate end;           // the first day after it
    int warehouseScope = 2;  // 1 one warehouse (warehouse), 2 all warehouses
    QString warehouse;
    int priceBasis = 1;  // 1 purchase price, 2 sales price of the goods file
};

// Empties [临时库存记帐单] and fills it with one row per goods item that has a ledger
// row in the period (in the warehouse when one is chosen): the opening of the period,
// the seven movement sums, the closing and the two values at the chosen price. One
// transaction: a failure leaves the table as it was. Returns the number of ledger
// rows read; 0 leaves the table empty.
int FillStockJournal(const StockJournalRequest& request);

