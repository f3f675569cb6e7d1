#include "reports/stockjournal.h"

#include "data/query.h"
#include "data/transaction.h"

#include <QHash>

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

// The period's ledger rows in the order the journal walks them: by day, and within a day
// in the order the rows were written.
const QString kLedgerColumns = QStringLiteral(
    "select [商品编号],[商品类型],[商品名称],[商品型号],[单位],[期初库存],[库存数量],[本期入库],[本期出库],[本期借出],"
    "[本期归还],[本期调出],[本期调入],[本期退库] from [仓库清单] where [日期]>=:sBeginTime and [日期]<:sEndTime");
enum LedgerColumn { kCode, kType, kName, kModel, kUnit, kOpening, kClosing, kFirstMovement };
// The movement columns follow from kFirstMovement in the order of kMovements.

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
// Each is one row found through the ledger's goods-warehouse-date index.
class OpeningLookup {
public:
    explicit OpeningLookup(const StockJournalRequest& r) : request_(r) {}
    double in(const JournalRow& row, const QString& warehouse) {
        PriceLookup::bindTriple(within_, row);
        within_.setParam("cfck", warehouse);
        within_.setParam("begintime", request_.begin);
        within_.setParam("endtime", request_.end);
        if (within_.next()) return within_.asFloat(0);
        PriceLookup::bindTriple(before_, row);
        before_.setParam("cfck", warehouse);
        before_.setParam("rq", request_.begin);
        return before_.next() ? before_.asFloat(0) : 0;
    }

private:
    const StockJournalRequest& request_;
    db::Reader within_{QStringLiteral("select [期初库存] from [仓库清单] where [商品类型]=:splx and [商品名称]=:spmc and "
                                      "[商品型号]=:spxh and [存放仓库]=:cfck and [日期]>=:begintime and [日期]<:endtime "
                                      "order by [日期],rowid limit 1")};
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
    db::Reader ledger(kLedgerColumns + (one ? QStringLiteral(" and [存放仓库]=:cfck") : QString()) +
                      QStringLiteral(" order by [日期],rowid"));
    ledger.setParam("sBeginTime", r.begin);
    ledger.setParam("sEndTime", r.end);
    if (one) ledger.setParam("cfck", r.warehouse);

    QStringList warehouses;
    if (!one) {
        db::Query names(QStringLiteral("select [仓库名称] from [仓库设置]"));
        names.open();
        for (names.first(); !names.eof(); names.next()) warehouses << names.field(0).asString();
    }

    PriceLookup prices(r.priceBasis);
    OpeningLookup openings(r);
    std::vector<JournalRow> rows;  // in the order first met
    QHash<QString, int> byTriple;
    int count = 0;
    while (ledger.next()) {
        ++count;
        std::array<double, 7> moved{};
        double net = 0;
        for (size_t i = 0; i < kMovements.size(); ++i) {
            moved[i] = ledger.asFloat(kFirstMovement + int(i));
            net += kMovements[i].sign * moved[i];
        }
        const QString type = ledger.asString(kType), name = ledger.asString(kName), model = ledger.asString(kModel);
        const QString key = type + QChar(0) + name + QChar(0) + model;
        const auto found = byTriple.constFind(key);
        if (found != byTriple.constEnd()) {
            JournalRow& row = rows[size_t(*found)];
            for (size_t i = 0; i < moved.size(); ++i) row.moved[i] += moved[i];
            row.closing += net;
            continue;
        }
        JournalRow row{ledger.asString(kCode), type, name, model, ledger.asString(kUnit)};
        row.price = prices.of(row);
        row.moved = moved;
        if (one) {
            row.opening = ledger.asFloat(kOpening);
            row.closing = ledger.asFloat(kClosing);
        } else {
            for (const QString& w : warehouses) row.opening += openings.in(row, w);
            row.closing = row.opening + net;
        }
        byTriple.insert(key, int(rows.size()));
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
