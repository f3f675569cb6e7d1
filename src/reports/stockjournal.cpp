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

const QString kLedgerColumns = QStringLiteral(
    "select [日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[存放仓库],[进货价格],[期初库存],[本期入库],"
    "[本期出库],[本期退库],[本期调入],[本期调出],[本期借出],[本期归还],[库存数量] from [仓库清单] "
    "where [日期]>=:sBeginTime and [日期]<:sEndTime");

std::optional<double> priceOf(const JournalRow& row, int priceBasis) {
    db::Query q(QStringLiteral("select [进货价格],[销售价格] from [货品档案] where [商品类型]=:splx and "
                               "[商品名称]=:spmc and [商品型号]=:spxh"));
    q.setParam("splx", row.type);
    q.setParam("spmc", row.name);
    q.setParam("spxh", row.model);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    db::Field f = q.field(priceBasis == 2 ? 1 : 0);
    if (f.isNull()) return std::nullopt;
    return f.asFloat();
}

// The stock of a goods item in one warehouse at the start of the period: the opening
// of its first row in the period, else the closing of its latest row before it.
double openingIn(const JournalRow& row, const QString& warehouse, const StockJournalRequest& r) {
    db::Query within(QStringLiteral("select [日期],[期初库存],[库存数量] from [仓库清单] where [商品类型]=:splx and "
                                    "[商品名称]=:spmc and [商品型号]=:spxh and [存放仓库]=:cfck and "
                                    "[日期]>=:begintime and [日期]<:endtime"));
    db::Query before(QStringLiteral("select [日期],[期初库存],[库存数量] from [仓库清单] where [商品类型]=:splx and "
                                    "[商品名称]=:spmc and [商品型号]=:spxh and [存放仓库]=:cfck and [日期]<:rq"));
    for (db::Query* q : {&within, &before}) {
        q->setParam("splx", row.type);
        q->setParam("spmc", row.name);
        q->setParam("spxh", row.model);
        q->setParam("cfck", warehouse);
    }
    within.setParam("begintime", r.begin);
    within.setParam("endtime", r.end);
    within.open();
    within.setSort(QStringLiteral("[日期]"));
    if (!within.isEmpty()) {
        within.first();
        return within.fieldByName("期初库存").asFloat();
    }
    before.setParam("rq", r.begin);
    before.open();
    before.setSort(QStringLiteral("[日期]"));
    if (before.isEmpty()) return 0;
    before.last();
    return before.fieldByName("库存数量").asFloat();
}

QVariant valueOf(double quantity, const std::optional<double>& price) {
    return price ? QVariant(quantity * *price) : QVariant();
}

}  // namespace

int FillStockJournal(const StockJournalRequest& r) {
    db::Transaction transaction;
    db::Query(QStringLiteral("delete from [临时库存记帐单]")).execSQL();

    const bool one = r.warehouseScope == 1;
    db::Query ledger(kLedgerColumns + (one ? QStringLiteral(" and [存放仓库]=:cfck") : QString()));
    ledger.setParam("sBeginTime", r.begin);
    ledger.setParam("sEndTime", r.end);
    if (one) ledger.setParam("cfck", r.warehouse);
    ledger.open();
    ledger.setSort(QStringLiteral("[日期]"));
    const int count = ledger.recordCount();
    if (count == 0) {
        transaction.commit();
        return 0;
    }

    QStringList warehouses;
    if (!one) {
        db::Query names(QStringLiteral("select [仓库名称] from [仓库设置]"));
        names.open();
        for (names.first(); !names.eof(); names.next()) warehouses << names.field(0).asString();
    }

    std::vector<JournalRow> rows;  // in the order first met
    QHash<QString, int> byTriple;
    for (ledger.first(); !ledger.eof(); ledger.next()) {
        const auto text = [&](const char* f) { return ledger.fieldByName(QString::fromUtf8(f)).asString(); };
        const auto number = [&](const char* f) { return ledger.fieldByName(QString::fromUtf8(f)).asFloat(); };
        std::array<double, 7> moved{};
        double net = 0;
        for (size_t i = 0; i < kMovements.size(); ++i) {
            moved[i] = number(kMovements[i].column);
            net += kMovements[i].sign * moved[i];
        }
        const QString type = text("商品类型"), name = text("商品名称"), model = text("商品型号");
        const QString key = type + QChar(0) + name + QChar(0) + model;
        const auto found = byTriple.constFind(key);
        if (found != byTriple.constEnd()) {
            JournalRow& row = rows[size_t(*found)];
            for (size_t i = 0; i < moved.size(); ++i) row.moved[i] += moved[i];
            row.closing += net;
            continue;
        }
        JournalRow row{text("商品编号"), type, name, model, text("单位")};
        row.price = priceOf(row, r.priceBasis);
        row.moved = moved;
        if (one) {
            row.opening = number("期初库存");
            row.closing = number("库存数量");
        } else {
            for (const QString& w : warehouses) row.opening += openingIn(row, w, r);
            row.closing = row.opening + net;
        }
        byTriple.insert(key, int(rows.size()));
        rows.push_back(row);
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
