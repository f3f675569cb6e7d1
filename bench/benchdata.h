#pragma once
// The ledgers and documents the benchmarks run over: 500 goods in 5 warehouses over 3
// years, built by bulk SQL in one transaction in the current program folder.
#include <QDate>

namespace bench {

constexpr int kGoods = 500, kWarehouses = 5, kDays = 1095;
inline const QDate kFirstDay{2023, 1, 1};

// How the ledger's rows lie in the file: in date order, as the postings write them, or
// in goods order (each goods item and warehouse with all its days together), as a
// ledger imported or rebuilt item by item lies.
enum class LedgerOrder { ByDate, ByGoods };

// The warehouses, the goods file, the ledger and the current stock. Dense: every goods
// item moves in every warehouse every day (2.7 million ledger rows: stock 100 on the
// first day, +1 a day). Sparse: goods item i moves on day n when (i + n) is a multiple
// of 5.
void BuildStockData(bool dense, LedgerOrder order = LedgerOrder::ByDate);
// Documents of some lines each, on every day, in the goods receipt, issue and return
// tables, the sales invoices and the collections: goods items, 50 partners and the 5
// warehouses in turn.
void BuildDocuments(int documentsADay, int linesADocument);
// Money documents on every day, documentsADay in all, the six money kinds in turn: the
// kinds that name items with linesADocument lines, the settlements with one; 10 items
// (or accounts) a kind, 50 partners and 5 handlers in turn. Each row's balance is the
// running balance of its group (its item, or the whole settlement table) in saving order.
void BuildMoneyDocuments(int documentsADay, int linesADocument);

}  // namespace bench
