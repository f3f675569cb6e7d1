#include "reports/stockjournal.h"

#include "data/query.h"
#include "data/transaction.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The movement columns in the order the scratch table holds them, with the sign each
// adds to the stock.
struct Movement {
    const char* column;
    double sign;
};
constexpr std::array<Movement, 7> kMovements{{{"本期入库", 1},
                                               {"本期出库", -1},
                                               {"本期借出", -1},
                                               {"本期归还", 1},
                                               {"本期调出", -1},
                                               {"本期调入", 1},
                                               {"本期退库", 1}}};

struct JournalRow {
    QString code, type, name, model, unit;
    std::optional<double> price;
    double opening = 0;
    std::array<double, 7> moved{};
    double closing = 0;
};

// The period's ledger rows. The journal walks them by day, and within a day in the
// order they were written. They are read in storage order (rowid), each page of the
// ledger once, whether the ledger lies in date or in goods order; when they do not come
// in the walk's order, that order is read from the date index alone (the rowids).
const QString kPeriod = QStringLiteral("[日期]>=:sBeginTime and [日期]<:sEndTime");
const QString kWalkOrder = QStringLiteral("select rowid from [仓库清单] where ") + kPeriod + QStringLiteral(" order by [日期],rowid");
const QString kLedgerRows = QStringLiteral(
    "select rowid,[日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[存放仓库],[期初库存],[库存数量],[本期入库],[本期出库],[本期借出],"
    "[本期归还],[本期调出],[本期调入],[本期退库] from [仓库清单] where rowid in (select rowid from [仓库清单] where ") +
    kPeriod + QStringLiteral(")");
enum LedgerColumn { kRowid, kDate, kCode, kType, kName, kModel, kUnit, kWarehouse, kOpening, kClosing, kFirstMovement };
// The movement columns follow from kFirstMovement in the order of kMovements.

// One ledger row of the period as the walk needs it.
struct LedgerRow {
    qint64 rowid = 0;
    int goods = 0;  // the goods item: an index into the period's triples
    QString code, unit, warehouse;
    bool named = true;  // no Null among the triple and the warehouse: a lookup by name finds it
    double opening = 0, closing = 0;
    std::array<double, 7> moved{};
};

// The rows of the period (of one warehouse when one is named) in rowid order, with the
// goods triples they name, each once.
struct PeriodRows {
    std::vector<LedgerRow> rows;
    std::vector<std::array<QString, 3>> goods;
    bool byDay = true;  // the days never go back: rowid order is the walk's order

    PeriodRows(const StockJournalRequest& r, bool one) {
        db::Reader ledger(kLedgerRows + (one ? QStringLiteral(" and [存放仓库]=:cfck") : QString()) +
                          QStringLiteral(" order by rowid"));
        ledger.setParam("sBeginTime", r.begin);
        ledger.setParam("sEndTime", r.end);
        if (one) ledger.setParam("cfck", r.warehouse);
        QHash<QString, int> byTriple;
        QString lastDay;
        while (ledger.next()) {
            LedgerRow row;
            row.rowid = qint64(ledger.asFloat(kRowid));
            QString day = ledger.asString(kDate);  // "yyyy-mm-dd": ordered alike here and in SQLite
            if (byDay && day < lastDay) byDay = false;
            lastDay = std::move(day);
            const QString type = ledger.asString(kType), name = ledger.asString(kName), model = ledger.asString(kModel);
            const QString key = type + QChar(0) + name + QChar(0) + model;
            auto found = byTriple.constFind(key);
            if (found == byTriple.constEnd()) {
                found = byTriple.insert(key, int(goods.size()));
                goods.push_back({type, name, model});
            }
            row.goods = *found;
            row.named = !ledger.isNull(kType) && !ledger.isNull(kName) && !ledger.isNull(kModel) &&
                        !ledger.isNull(kWarehouse);
            row.warehouse = ledger.asString(kWarehouse);
            row.code = ledger.asString(kCode);
            row.unit = ledger.asString(kUnit);
            row.opening = ledger.asFloat(kOpening);
            row.closing = ledger.asFloat(kClosing);
            for (size_t i = 0; i < kMovements.size(); ++i) row.moved[i] = ledger.asFloat(kFirstMovement + int(i));
            rows.push_back(std::move(row));
        }
    }
    // The row of a rowid; nothing when it is not of the period (another warehouse's).
    const LedgerRow* find(qint64 rowid) const {
        const auto it = std::lower_bound(rows.begin(), rows.end(), rowid,
                                         [](const LedgerRow& row, qint64 id) { return row.rowid < id; });
        return it != rows.end() && it->rowid == rowid ? &*it : nullptr;
    }
};

// The goods file's price of a triple, on the chosen basis; nothing when the goods item is
// not in the file or its price is empty.
class PriceLookup {
public:
    explicit PriceLookup(int priceBasis) : column_(priceBasis == 2 ? 1 : 0) {}
    std::optional<double> of(const JournalRow& row) {
        bindTriple(prices_, row);
        if (!prices_.next() || prices_.isNull(column_)) return std::nullopt;
        return prices_.asFloat(column_);
    }
    static void bindTriple(db::Reader& q, const JournalRow& row) {
        q.setParam("splx", row.type);
        q.setParam("spmc", row.name);
        q.setParam("spxh", row.model);
    }

private:
    int column_;
    db::Reader prices_{QStringLiteral("select [进货价格],[销售价格] from [货品档案] where [商品类型]=:splx and "
                                      "[商品名称]=:spmc and [商品型号]=:spxh")};
};

// The stock of a goods item in one warehouse at the start of the period: the opening
// of its first row in the period, else the closing of its latest row before it, else 0.
// The first rows come from the period's rows, taken in the walk's order; the latest row
// before is found through the ledger's goods-warehouse-date index.
class OpeningLookup {
public:
    OpeningLookup(const StockJournalRequest& r, const std::vector<const LedgerRow*>& walk) : request_(r) {
        for (const LedgerRow* row : walk) {
            const QPair<int, QString> key{row->goods, row->warehouse};
            if (row->named && !first_.contains(key)) first_.insert(key, row->opening);
        }
    }
    double in(int goods, const JournalRow& row, const QString& warehouse) {
        const auto first = first_.constFind({goods, warehouse});
        if (first != first_.constEnd()) return *first;
        PriceLookup::bindTriple(before_, row);
        before_.setParam("cfck", warehouse);
        before_.setParam("rq", request_.begin);
        return before_.next() ? before_.asFloat(0) : 0;
    }

private:
    const StockJournalRequest& request_;
    QHash<QPair<int, QString>, double> first_;  // goods item and warehouse → opening of its first row
    db::Reader before_{QStringLiteral("select [库存数量] from [仓库清单] where [商品类型]=:splx and [商品名称]=:spmc and "
                                      "[商品型号]=:spxh and [存放仓库]=:cfck and [日期]<:rq "
                                      "order by [日期] desc,rowid desc limit 1")};
};

QVariant valueOf(double quantity, const std::optional<double>& price) {
    return price ? QVariant(quantity * *price) : QVariant();
}

}  // namespace

int FillStockJournal(const StockJournalRequest& r) {
    db::Transaction transaction;
    db::Query(QStringLiteral("delete from [临时库存记帐单]")).execSQL();

    const bool one = r.warehouseScope == 1;
    const PeriodRows period(r, one);

    QStringList warehouses;
    if (!one) {
        db::Query names(QStringLiteral("select [仓库名称] from [仓库设置]"));
        names.open();
        for (names.first(); !names.eof(); names.next()) warehouses << names.field(0).asString();
    }

    std::vector<const LedgerRow*> order;  // the period's rows in the walk's order
    order.reserve(period.rows.size());
    if (period.byDay) {
        for (const LedgerRow& row : period.rows) order.push_back(&row);
    } else {
        db::Reader walk(kWalkOrder);
        walk.setParam("sBeginTime", r.begin);
        walk.setParam("sEndTime", r.end);
        while (walk.next())
            if (const LedgerRow* ledger = period.find(qint64(walk.asFloat(0)))) order.push_back(ledger);
    }

    PriceLookup prices(r.priceBasis);
    OpeningLookup openings(r, order);
    std::vector<JournalRow> rows;                         // in the order first met
    std::vector<int> rowOfGoods(period.goods.size(), -1);  // index into rows
    int count = 0;
    for (const LedgerRow* ledger : order) {
        ++count;
        double net = 0;
        for (size_t i = 0; i < kMovements.size(); ++i) net += kMovements[i].sign * ledger->moved[i];
        int& at = rowOfGoods[size_t(ledger->goods)];
        if (at >= 0) {
            JournalRow& row = rows[size_t(at)];
            for (size_t i = 0; i < row.moved.size(); ++i) row.moved[i] += ledger->moved[i];
            row.closing += net;
            continue;
        }
        const auto& triple = period.goods[size_t(ledger->goods)];
        JournalRow row{ledger->code, triple[0], triple[1], triple[2], ledger->unit};
        row.price = prices.of(row);
        row.moved = ledger->moved;
        if (one) {
            row.opening = ledger->opening;
            row.closing = ledger->closing;
        } else {
            for (const QString& w : warehouses) row.opening += openings.in(ledger->goods, row, w);
            row.closing = row.opening + net;
        }
        at = int(rows.size());
        rows.push_back(row);
    }
    if (count == 0) {
        transaction.commit();
        return 0;
    }

    db::Query insert(QStringLiteral(
        "insert into [临时库存记帐单] ([商品编号],[商品类型],[商品名称],[商品型号],[单位],[单价],[期初库存],[期初库存金额],"
        "[本期入库],[本期出库],[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],[期末库存],[期末库存金额]) "
        "values(:spbh,:splx,:spmc,:spxh,:dw,:dj,:qckc,:qcje,:bqrk,:bqck,:bqjc,:bqgh,:bqdc,:bqdr,:bqtk,:qmkc,:qmje)"));
    static const char* const kMoveParams[] = {"bqrk", "bqck", "bqjc", "bqgh", "bqdc", "bqdr", "bqtk"};
    for (const JournalRow& row : rows) {
        insert.setParam("spbh", row.code);
        insert.setParam("splx", row.type);
        insert.setParam("spmc", row.name);
        insert.setParam("spxh", row.model);
        insert.setParam("dw", row.unit);
        insert.setParam("dj", row.price ? QVariant(*row.price) : QVariant());
        insert.setParam("qckc", row.opening);
        insert.setParam("qcje", valueOf(row.opening, row.price));
        for (size_t i = 0; i < row.moved.size(); ++i) insert.setParam(QString::fromUtf8(kMoveParams[i]), row.moved[i]);
        insert.setParam("qmkc", row.closing);
        insert.setParam("qmje", valueOf(row.closing, row.price));
        insert.execSQL();
    }
    transaction.commit();
    return count;
}
