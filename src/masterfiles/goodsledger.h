#pragma once
// The stock ledger [仓库清单] and the current stock [最终库存] as the master files write
// them: the opening-stock shift and the goods file's prices. Engine code: no widgets.
#include <QString>

// Goods are identified everywhere by these three texts.
struct GoodsTriple {
    QString type;   // [商品类型]
    QString name;   // [商品名称]
    QString model;  // [商品型号]
    bool operator==(const GoodsTriple&) const = default;
};

// One opening-stock row as the dialog saves it, with the goods file's two prices
// (copied into a first ledger row and its current-stock row).
struct OpeningStockEntry {
    QString code;           // [商品编号]
    GoodsTriple goods;
    QString unit;           // [单位]
    QString warehouseCode;  // [仓库编号]
    QString warehouse;      // [存放仓库]
    double quantity = 0;    // the entered [期初库存], unrounded
    double purchasePrice = 0;
    double salesPrice = 0;
};

// Where the shift's difference comes from.
enum class OpeningShift {
    Entered,  // entered or changed: quantity - [期初库存] of the earliest ledger row
    Deleted,  // deleted: minus the stored quantity
};

// Moves the whole ledger of the goods item in the warehouse by one difference: every
// row's [期初库存] and [库存数量] := RoundDecimals(value + d, 2), and [最终库存] := the
// [库存数量] of the latest row. Entering an opening stock for goods without a ledger row
// there inserts one row dated today (opening = closing = the quantity, movements 0)
// and its current-stock row; deleting one then changes nothing. Runs in the caller's
// transaction; throws db::Error.
void ShiftOpeningStock(const OpeningStockEntry& entry, OpeningShift shift);

// Whether the shift may run: one that lowers the ledger (an opening stock lowered or
// deleted) must leave the first row's opening and every row's closing at or above zero,
// as CheckOutgoingStock asks of a movement that takes the difference from the first
// day on, and a negative opening stock for goods without a ledger row there is refused
// as stock falling below zero today. A shift that raises the ledger always passes.
// Returns the refusal to show (OutgoingStockRefusal's), empty when the shift may run.
// Reads only; throws db::Error.
QString OpeningShiftShortfall(const OpeningStockEntry& entry, OpeningShift shift);

// The goods file's save: both prices into every current-stock row of the triple, in
// every warehouse. The ledger rows keep the prices they were created with. Returns the
// rows changed.
int UpdateCurrentStockPrices(const GoodsTriple& goods, double purchasePrice, double salesPrice);

// Whether any ledger row of the warehouse holds stock (a non-zero opening or closing):
// such a warehouse is kept, since the all-warehouse journals would lose its stock.
bool WarehouseHoldsStock(const QString& warehouse);
