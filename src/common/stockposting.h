#pragma once
#include <QDate>
#include <QString>

#include <optional>

// The seven ways goods move in the day-by-day ledger: the movement column each one
// counts in and whether it adds to the stock or takes from it.
enum class StockMove { Receipt, Issue, Lending, ReturnOfLent, TransferOut, TransferIn, ReturnToStock };

struct MovementColumn {
    QString column;     // [本期入库] ...
    QString parameter;  // bqrk ...
    bool incoming;
};
const MovementColumn& MovementOf(StockMove move);

// One goods line as stored in the scratch table.
struct StockLine {
    QString code;   // [商品编号]
    QString type;   // [商品类型]
    QString name;   // [商品名称]
    QString model;  // [商品型号]
    QString unit;   // [单位]
    double quantity = 0;
};

// Posts one line into [仓库清单] and [最终库存]: the day's ledger row of the goods
// item in the warehouse is updated, or inserted with its opening stock and prices
// from the neighbouring rows (the goods file for the first incoming row ever); every
// later row shifts by the quantity; the current stock follows. Every computed
// quantity goes through RoundDecimals(x, 2). Runs inside the caller's transaction.
// An outgoing posting of goods the warehouse has no ledger or current-stock row for
// throws db::Error (the line dialog refuses such lines; a save re-checks).
void PostStockMovement(const StockLine& line, const QString& warehouse, const QString& warehouseCode, const QDate& date,
                       StockMove move);

// The writes every writer of the ledger shares (the posting and the opening stock).
struct NewLedgerRow {
    QDate date;
    StockLine goods;         // code, triple and unit (its quantity is not read)
    QString warehouseCode;   // [仓库编号]
    QString warehouse;       // [存放仓库]
    double opening = 0;      // [期初库存]
    std::optional<StockMove> move;  // the movement column that holds `moved`; the others 0
    double moved = 0;
    double closing = 0;      // [库存数量]
    double purchasePrice = 0, salesPrice = 0;
};
void InsertLedgerRow(const NewLedgerRow& row);
void InsertCurrentStock(const StockLine& goods, const QString& warehouse, double stock, double purchasePrice,
                        double salesPrice);
void SetCurrentStock(const StockLine& goods, const QString& warehouse, double stock);

// The warehouse code of a warehouse name; empty when the warehouse has no row.
QString WarehouseCode(const QString& warehouseName);

// The current stock of a goods item in a warehouse; nullopt when it has no row.
std::optional<double> CurrentStock(const StockLine& goods, const QString& warehouse);
