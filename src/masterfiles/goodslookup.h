#pragma once
// Reading the goods file: the lists of the goods cascade (type, name, model) and the
// look-ups by code and by triple. Engine code: no widgets.
#include "masterfiles/goodsledger.h"

#include <QStringList>

#include <optional>

namespace db {
class Query;
}

// Runs a look-up whose parameters are set: whether it returns a row. Leaves it closed.
bool FindsRow(db::Query& lookup);

struct GoodsItem {
    QString code;  // [商品编号]
    GoodsTriple goods;
    QString unit;  // [单位]
    double purchasePrice = 0;
    double salesPrice = 0;
};

// Every [商品类型] of the type tree in table order (parents included, duplicates kept).
QStringList GoodsTypeNames();
// The distinct [商品名称] of the goods of a type; the distinct [商品型号] of a type and name.
QStringList GoodsNamesOfType(const QString& type);
QStringList GoodsModelsOf(const QString& type, const QString& name);

// The first goods row with the code; nothing for an empty code or no row.
std::optional<GoodsItem> FindGoodsByCode(const QString& code);
// The goods row of a triple (compared as given).
std::optional<GoodsItem> FindGoodsByTriple(const GoodsTriple& goods);
