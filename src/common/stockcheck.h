#pragma once
// Whether an outgoing quantity may leave a warehouse on a given day: the stock of that
// day and of every later day that has a ledger row must stay at or above zero, so a
// back-dated issue cannot take goods that later documents already took. Engine code.
#include "common/stockposting.h"

#include <QDate>
#include <QString>

#include <optional>

struct OutgoingStockCheck {
    // The goods item has a ledger and a current stock in the warehouse (or the movement
    // needs none: an incoming one that raises the stock).
    bool inStock = false;
    QDate shortDay;         // the first day whose stock would fall below zero; invalid when none
    double stockThatDay = 0;  // that day's stock before the quantity is taken
    bool accepted() const { return inStock && !shortDay.isValid(); }
};

// Taking `quantity` of the goods out of the warehouse on `date`: the stock at the end
// of that day (the closing of the latest row up to it, or the opening of the earliest
// later row) and the closing of every later row, each less the quantity, must not be
// negative.
OutgoingStockCheck CheckOutgoingStock(const StockLine& goods, const QString& warehouse, const QDate& date,
                                      double quantity);

// The stock a movement of `quantity` takes from its warehouse: an outgoing movement its
// quantity, an incoming one the opposite (positive for a negative incoming quantity).
double StockTaken(StockMove move, double quantity);

// Whether a movement may be posted: every movement that lowers the stock (an outgoing
// one, or an incoming one with a negative quantity) passes CheckOutgoingStock with the
// stock it takes; an outgoing movement also needs the goods in stock when its quantity
// is negative, since its posting starts from their ledger rows. An incoming movement that
// raises the stock always passes.
OutgoingStockCheck CheckStockMovement(const StockLine& goods, const QString& warehouse, const QDate& date,
                                      StockMove move, double quantity);

// The refusal of a check that was not accepted, naming the warehouse, the goods item,
// the first day that would go negative, its stock and the quantity.
QString OutgoingStockRefusal(const OutgoingStockCheck& check, const StockLine& goods, const QString& warehouse,
                             double quantity);
