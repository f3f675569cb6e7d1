// A seeded random replay of back-dated documents and opening-stock entries, changes and
// deletes, posted through the program's own functions. After every step the stock
// ledger must equal one rebuilt from scratch here from the documents in date order,
// and keep every invariant; an outgoing document must be accepted exactly when the
// rebuilt ledger says the stock of its day and of every later day suffices.
#include "stock_fixture.h"

#include "common/rounding.h"
#include "common/stockcheck.h"
#include "common/stockposting.h"
#include "data/query.h"
#include "data/transaction.h"
#include "masterfiles/goodsledger.h"
#include "os/clock.h"
#include "support/ledgerinvariants.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace {

using testing_support::StockTest;

const StockLine kGoods[] = {{"P01", "五金", "螺栓", "M8", "个", 0}, {"P02", "五金", "螺母", "M8", "个", 0}};
const QString kWarehouses[] = {"一号库", "二号库", "三号库"};
constexpr int kKeys = 2 * 3;
constexpr int kSteps = 150;

struct Key {
    int goods, warehouse;
};
Key keyOf(int k) { return {k / 3, k % 3}; }

// One posted movement, in cents, as the reference keeps it.
struct Movement {
    QDate date;
    int key;
    StockMove move;
    long long cents;
};

struct ReferenceRow {
    QDate date;
    long long opening = 0;
    std::array<long long, 7> moved{};
    long long closing = 0;
};

// The ledger as the rules define it, rebuilt from nothing: a row for each day with a
// movement or with the first row an opening stock created; the first row opens at the
// opening stock, and each day's stock is that plus every movement up to it.
class ReferenceLedger {
public:
    std::vector<Movement> movements;
    std::array<std::optional<long long>, kKeys> opening;   // the entered opening stock
    std::array<std::set<QDate>, kKeys> openingRowDays;     // first rows created by an opening stock

    std::vector<ReferenceRow> rows(int key) const {
        std::set<QDate> days = openingRowDays[size_t(key)];
        std::vector<Movement> mine;
        for (const Movement& m : movements)
            if (m.key == key) {
                mine.push_back(m);
                days.insert(m.date);
            }
        std::vector<ReferenceRow> out;
        for (const QDate& day : days) {
            ReferenceRow row{day, opening[size_t(key)].value_or(0)};
            for (const Movement& m : mine) {
                const long long signedCents = MovementOf(m.move).incoming ? m.cents : -m.cents;
                if (m.date < day) row.opening += signedCents;
                if (m.date == day) row.moved[size_t(m.move)] += m.cents;
            }
            row.closing = row.opening;
            for (int c = 0; c < 7; ++c) row.closing += MovementOf(StockMove(c)).incoming ? row.moved[size_t(c)] : -row.moved[size_t(c)];
            out.push_back(row);
        }
        return out;
    }
    bool hasRows(int key) const { return !rows(key).empty(); }
    // Whether taking `cents` out on `date` keeps that day and every later day at zero or more.
    bool allowsOutgoing(int key, const QDate& date, long long cents) const {
        const std::vector<ReferenceRow> all = rows(key);
        if (all.empty()) return false;
        long long onTheDay = all.front().opening;  // before the first row: its opening
        for (const ReferenceRow& r : all) {
            if (r.date <= date) onTheDay = r.closing;
            else if (r.closing < cents) return false;
        }
        return onTheDay >= cents;
    }
};

// A stored value read in cents; nothing when it is not a whole number of cents.
std::optional<long long> centsOf(double value) {
    const double scaled = value * 100;
    const long long cents = std::llround(scaled);
    if (std::abs(scaled - double(cents)) > 1e-6) return std::nullopt;
    return cents;
}

class StockReplayTest : public StockTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        StockTest::SetUp();
        db::Query("insert into [仓库设置] ([仓库编号],[仓库名称]) values ('C03','三号库')").execSQL();
    }

    // The program's ledger of one goods item and warehouse against the reference.
    QString ledgerDifference(int key) {
        const auto [g, w] = keyOf(key);
        db::Query q("select [日期],[期初库存],[本期入库],[本期出库],[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],[库存数量] "
                    "from [仓库清单] where [商品类型]=:splx and [商品名称]=:spmc and [商品型号]=:spxh and [存放仓库]=:cfck "
                    "order by [日期]");
        q.setParam("splx", kGoods[g].type);
        q.setParam("spmc", kGoods[g].name);
        q.setParam("spxh", kGoods[g].model);
        q.setParam("cfck", kWarehouses[w]);
        q.open();
        const std::vector<ReferenceRow> expected = reference.rows(key);
        const QString where = kGoods[g].name + "@" + kWarehouses[w];
        if (q.recordCount() != int(expected.size()))
            return QString("%1: %2 rows, rebuilt %3").arg(where).arg(q.recordCount()).arg(expected.size());
        int i = 0;
        for (q.first(); !q.eof(); q.next(), ++i) {
            const ReferenceRow& r = expected[size_t(i)];
            const QString day = r.date.toString(Qt::ISODate);
            if (q.field(0).asDate() != r.date) return QString("%1: row %2 is on %3, rebuilt on %4").arg(where).arg(i).arg(q.field(0).asString(), day);
            std::vector<long long> want = {r.opening};
            want.insert(want.end(), r.moved.begin(), r.moved.end());
            want.push_back(r.closing);
            for (int c = 0; c < 9; ++c) {
                const std::optional<long long> got = centsOf(q.field(c + 1).asFloat());
                if (got != want[size_t(c)])
                    return QString("%1 on %2: column %3 is %4, rebuilt %5")
                        .arg(where, day)
                        .arg(c + 1)
                        .arg(q.field(c + 1).asFloat(), 0, 'g', 17)
                        .arg(double(want[size_t(c)]) / 100);
            }
        }
        return {};
    }

    void post(int key, const QDate& date, StockMove move, long long cents) {
        const auto [g, w] = keyOf(key);
        StockLine line = kGoods[g];
        line.quantity = RoundDecimals(double(cents) / 100, 2);
        PostStockMovement(line, kWarehouses[w], WarehouseCode(kWarehouses[w]), date, move);
        reference.movements.push_back({date, key, move, cents});
    }

    // An outgoing document of one line (a transfer also receives it into `target`): the
    // program's check decides, and must decide as the rebuilt ledger does.
    void outgoing(int key, const QDate& date, StockMove move, long long cents, std::optional<int> target) {
        const auto [g, w] = keyOf(key);
        const OutgoingStockCheck check = CheckOutgoingStock(kGoods[g], kWarehouses[w], date, double(cents) / 100);
        ASSERT_EQ(check.accepted(), reference.allowsOutgoing(key, date, cents)) << trace.toStdString();
        if (!check.accepted()) return;
        db::Transaction t;
        post(key, date, move, cents);
        if (target) post(*target, date, StockMove::TransferIn, cents);
        t.commit();
    }

    void openingStock(int key, const QDate& today, std::optional<double> typed) {
        const auto [g, w] = keyOf(key);
        os::Clock::setFixed(QDateTime(today, QTime(9, 0)));
        const bool hadRows = reference.hasRows(key);
        std::optional<long long>& stored = reference.opening[size_t(key)];
        // The dialog stores the quantity rounded to two decimals on entry.
        const double quantity = typed ? RoundDecimals(*typed, 2) : double(stored.value_or(0)) / 100;
        OpeningStockEntry entry{kGoods[g].code, {kGoods[g].type, kGoods[g].name, kGoods[g].model}, kGoods[g].unit,
                                WarehouseCode(kWarehouses[w]), kWarehouses[w], quantity, 1.5, 2.5};
        db::Transaction t;
        ShiftOpeningStock(entry, typed ? OpeningShift::Entered : OpeningShift::Deleted);
        t.commit();
        if (typed) {
            stored = *centsOf(quantity);
            if (!hadRows) reference.openingRowDays[size_t(key)].insert(today);
        } else {
            stored.reset();
        }
    }

    ReferenceLedger reference;
    QString trace;
};

TEST_P(StockReplayTest, TheLedgerEqualsOneRebuiltFromTheDocumentsAfterEveryStep) {
    std::mt19937 random(GetParam());
    const auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    const auto day = [&] { return QDate(2025, 1, 1).addDays(pick(28)); };
    const auto cents = [&] { return 1 + (long long)pick(2000); };  // 0.01 to 20.00
    int refused = 0, accepted = 0;
    for (int step = 0; step < kSteps; ++step) {
        const int key = pick(kKeys);
        const QDate date = day();
        const int kind = pick(10);
        trace += QString("\n%1: kind %2 key %3 on %4").arg(step).arg(kind).arg(key).arg(date.toString(Qt::ISODate));
        if (kind < 4) {
            const StockMove incoming[] = {StockMove::Receipt, StockMove::Receipt, StockMove::ReturnOfLent, StockMove::ReturnToStock};
            db::Transaction t;
            post(key, date, incoming[pick(4)], cents());
            t.commit();
        } else if (kind < 8) {
            const std::optional<int> target =
                kind == 7 ? std::optional<int>(keyOf(key).goods * 3 + (keyOf(key).warehouse + 1 + pick(2)) % 3) : std::nullopt;
            const StockMove move = target ? StockMove::TransferOut : kind == 6 ? StockMove::Lending : StockMove::Issue;
            const size_t before = reference.movements.size();
            ASSERT_NO_FATAL_FAILURE(outgoing(key, date, move, cents(), target));
            (reference.movements.size() == before ? refused : accepted)++;
        } else {
            // Entered (typed with up to three decimals), changed, or deleted.
            const bool exists = reference.opening[size_t(key)].has_value();
            if (exists && pick(2) == 0) openingStock(key, date, std::nullopt);
            else openingStock(key, date, double(pick(30000)) / 1000);
        }
        for (int k = 0; k < kKeys; ++k) {
            const QString difference = ledgerDifference(k);
            ASSERT_TRUE(difference.isEmpty()) << difference.toStdString() << "\nafter the steps:" << trace.toStdString();
        }
        ASSERT_LEDGER_CONSISTENT() << "after the steps:" << trace.toStdString();
    }
    // The run met both answers of the outgoing check.
    EXPECT_GT(refused, 0);
    EXPECT_GT(accepted, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StockReplayTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
