#pragma once
// The ledgers and documents the benchmarks run over: 500 goods in 5 warehouses over 3
// years, built by bulk SQL in one transaction in the current program folder.
#include <QDate>

namespace bench {

constexpr int kGoods = 500, kWarehouses = 5, kDays = 1095, kDocumentsADay = 50, kLinesADocument = 5;
inline const QDate kFirstDay{2023, 1, 1};

// Dense: every goods item moves in every warehouse every day (2.7 million ledger rows:
// stock 100 on the first day, +1 a day). Sparse: goods item i moves on day n when
// (i + n) is a multiple of 5. The current stock holds each goods item in each
// warehouse. With documents: 50 documents a day of 5 lines in the goods receipt,
// issue and return tables, the sales invoices and the collections.
void BuildStockData(bool dense, bool documents);

}  // namespace bench
