/*
 * Turns parameterised selects on the goods file and the type table into plain string lists and
 * optional goods items. Each look-up builds a local query, sets its parameters and hands it to one
 * of two readers, so no data set is shared between calls. FindsRow works on the caller's query
 * instead and leaves that object ready for another run.
 */
#include "masterfiles/goodslookup.h"

#include "data/query.h"

namespace {

// Reads field 0 of each row, so a caller's select names the wanted column first; an empty result
// gives an empty list.
QStringList firstColumn(db::Query& q) {
    QStringList values;
    q.open();
    for (q.first(); !q.eof(); q.next()) values << q.field(0).asString();
    return values;
}

// Reads the columns by name. With several matches the first row returned wins, and the selects
// used here ask for no order.
std::optional<GoodsItem> firstItem(db::Query& q) {
    q.open();
    if (q.isEmpty()) return std::nullopt;
    q.first();
    return GoodsItem{q.fieldByName(QStringLiteral("商品编号")).asString(),
                     {q.fieldByName(QStringLiteral("商品类型")).asString(), q.fieldByName(QStringLiteral("商品名称")).asString(),
                      q.fieldByName(QStringLiteral("商品型号")).asString()},
                     q.fieldByName(QStringLiteral("单位")).asString(),
                     q.fieldByName(QStringLiteral("进货价格")).asFloat(),
                     q.fieldByName(QStringLiteral("销售价格")).asFloat()};
}

}  // namespace

// The first close lets a query left open run again with its current parameters; the answer is
// taken before the second close because it needs the open data set.
bool FindsRow(db::Query& lookup) {
    lookup.close();
    lookup.open();
    const bool found = !lookup.isEmpty();
    lookup.close();
    return found;
}

QStringList GoodsTypeNames() {
    db::Query q(QStringLiteral("select [商品类型] from [商品类型]"));
    return firstColumn(q);
}

QStringList GoodsNamesOfType(const QString& type) {
    db::Query q(QStringLiteral("select distinct([商品名称]) from [货品档案] where [商品类型]=:splx"));
    q.setParam(QStringLiteral("splx"), type);
    return firstColumn(q);
}

QStringList GoodsModelsOf(const QString& type, const QString& name) {
    db::Query q(QStringLiteral("select distinct([商品型号]) from [货品档案] where [商品类型]=:splx and [商品名称]=:spmc"));
    q.setParam(QStringLiteral("splx"), type);
    q.setParam(QStringLiteral("spmc"), name);
    return firstColumn(q);
}

std::optional<GoodsItem> FindGoodsByCode(const QString& code) {
    if (code.isEmpty()) return std::nullopt;
    db::Query q(QStringLiteral("select * from [货品档案] where [商品编号]=:spbh"));
    q.setParam(QStringLiteral("spbh"), code);
    return firstItem(q);
}

// Unlike an empty code, an empty part of the triple does not stop the look-up: it is compared as
// an empty text.
std::optional<GoodsItem> FindGoodsByTriple(const GoodsTriple& goods) {
    db::Query q(QStringLiteral(
        "select * from [货品档案] where [商品类型]=:splx and [商品名称]=:spmc and [商品型号]=:spxh"));
    q.setParam(QStringLiteral("splx"), goods.type);
    q.setParam(QStringLiteral("spmc"), goods.name);
    q.setParam(QStringLiteral("spxh"), goods.model);
    return firstItem(q);
}
