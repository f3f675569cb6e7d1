// A seeded random replay of back-dated documents of every posting kind, with positive
// and negative quantities, and opening-stock entries, changes (up and down) and
// deletes, posted through the program's own functions. After every step the stock
// ledger must equal one rebuilt from scratch here from the documents in date order,
// keep every invariant and have no day below zero; every step that lowers a stock must
// be accepted exactly when the ledger rebuilt with it has no day below zero.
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
    // Whether every day of every goods item and warehouse opens and closes at zero or more.
    bool noDayBelowZero() const {
        for (int k = 0; k < kKeys; ++k)
            for (const ReferenceRow& r : rows(k))
                if (r.opening < 0 || r.closing < 0) return false;
        return true;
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

    // A document of one line on `sides` (a transfer's source and target): the program's
    // check of each movement decides, and the document must be accepted exactly when an
    // outgoing side has the goods in stock and the ledger rebuilt with it has no day below
    // zero. Returns whether it was accepted.
    bool document(const QDate& date, const QList<std::pair<int, StockMove>>& sides, long long cents) {
        bool accepted = true, inStock = true;
        ReferenceLedger with = reference;
        for (const auto& [key, move] : sides) {
            const auto [g, w] = keyOf(key);
            accepted = accepted && CheckStockMovement(kGoods[g], kWarehouses[w], date, move, double(cents) / 100).accepted();
            if (!MovementOf(move).incoming) inStock = inStock && reference.hasRows(key);
            with.movements.push_back({date, key, move, cents});
        }
        const bool expected = inStock && with.noDayBelowZero();
        EXPECT_EQ(accepted, expected) << trace.toStdString();
        if (!accepted || !expected) return false;
        db::Transaction t;
        for (const auto& [key, move] : sides) post(key, date, move, cents);
        t.commit();
        return true;
    }

    // An opening stock typed (entered or changed) or deleted: the program's check decides,
    // and must decide as the ledger rebuilt with the change does. Returns whether accepted.
    bool openingStock(int key, const QDate& today, std::optional<double> typed) {
        const auto [g, w] = keyOf(key);
        os::Clock::setFixed(QDateTime(today, QTime(9, 0)));
        std::optional<long long>& stored = reference.opening[size_t(key)];
        // The dialog stores the quantity rounded to two decimals on entry.
        const double quantity = typed ? RoundDecimals(*typed, 2) : double(stored.value_or(0)) / 100;
        OpeningStockEntry entry{kGoods[g].code, {kGoods[g].type, kGoods[g].name, kGoods[g].model}, kGoods[g].unit,
                                WarehouseCode(kWarehouses[w]), kWarehouses[w], quantity, 1.5, 2.5};
        const OpeningShift shift = typed ? OpeningShift::Entered : OpeningShift::Deleted;
        ReferenceLedger with = reference;
        if (typed) {
            if (!reference.hasRows(key)) with.openingRowDays[size_t(key)].insert(today);
            with.opening[size_t(key)] = *centsOf(quantity);
        } else {
            with.opening[size_t(key)].reset();
        }
        const bool accepted = OpeningShiftShortfall(entry, shift).isEmpty();
        EXPECT_EQ(accepted, with.noDayBelowZero()) << trace.toStdString();
        if (!accepted) return false;
        db::Transaction t;
        ShiftOpeningStock(entry, shift);
        t.commit();
        reference = with;
        return true;
    }

    ReferenceLedger reference;
    QString trace;
};

TEST_P(StockReplayTest, TheLedgerEqualsOneRebuiltFromTheDocumentsAfterEveryStep) {
    std::mt19937 random(GetParam());
    const auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    const auto day = [&] { return QDate(2025, 1, 1).addDays(pick(28)); };
    // 0.01 to 20.00, negative one time in `oneIn`.
    const auto cents = [&](int oneIn) { return (pick(oneIn) == 0 ? -1 : 1) * (1 + (long long)pick(2000)); };
    // Of the steps that lower a stock: how many were accepted and refused, per family.
    std::map<QString, std::pair<int, int>> answers;
    const auto tally = [&answers](const QString& family, bool accepted) {
        (accepted ? answers[family].first : answers[family].second)++;
    };
    for (int step = 0; step < kSteps; ++step) {
        const int key = pick(kKeys);
        const QDate date = day();
        const int kind = pick(12);
        trace += QString("\n%1: kind %2 key %3 on %4").arg(step).arg(kind).arg(key).arg(date.toString(Qt::ISODate));
        if (kind < 4) {
            const StockMove incoming[] = {StockMove::Receipt, StockMove::Receipt, StockMove::ReturnOfLent, StockMove::ReturnToStock};
            const long long q = cents(3);
            trace += QString(" %1").arg(q);
            const bool accepted = document(date, {{key, incoming[pick(4)]}}, q);
            if (q < 0) tally("negative incoming", accepted);
            else ASSERT_TRUE(accepted) << "a receipt is always accepted";
        } else if (kind < 8) {
            const long long q = cents(5);
            trace += QString(" %1").arg(q);
            QList<std::pair<int, StockMove>> sides;
            if (kind == 7) {
                const int target = keyOf(key).goods * 3 + (keyOf(key).warehouse + 1 + pick(2)) % 3;
                sides = {{key, StockMove::TransferOut}, {target, StockMove::TransferIn}};
            } else {
                sides = {{key, kind == 6 ? StockMove::Lending : StockMove::Issue}};
            }
            tally(q < 0 ? "negative outgoing" : "outgoing", document(date, sides, q));
        } else {
            // Entered (typed with up to three decimals, a few below zero), changed, or deleted.
            const bool exists = reference.opening[size_t(key)].has_value();
            const long long before = reference.opening[size_t(key)].value_or(0);
            if (exists && pick(3) == 0) {
                tally("opening deleted", openingStock(key, date, std::nullopt));
            } else {
                const double typed = double(pick(32000) - 2000) / 1000;
                trace += QString(" %1").arg(typed);
                const bool accepted = openingStock(key, date, typed);
                if (std::llround(RoundDecimals(typed, 2) * 100) < before) tally("opening lowered", accepted);
            }
        }
        ASSERT_FALSE(HasFailure()) << "after the steps:" << trace.toStdString();
        for (int k = 0; k < kKeys; ++k) {
            const QString difference = ledgerDifference(k);
            ASSERT_TRUE(difference.isEmpty()) << difference.toStdString() << "\nafter the steps:" << trace.toStdString();
        }
        ASSERT_EQ(scalar("select count(*) from [仓库清单] where [期初库存]<0 or [库存数量]<0").toInt(), 0)
            << "no ledger day below zero, after the steps:" << trace.toStdString();
        ASSERT_EQ(scalar("select count(*) from [最终库存] where [最终库存]<0").toInt(), 0) << trace.toStdString();
        ASSERT_LEDGER_CONSISTENT() << "after the steps:" << trace.toStdString();
    }
    // The run met both answers of the check in every family of lowering steps.
    for (const char* family : {"outgoing", "negative incoming", "opening lowered", "opening deleted"}) {
        EXPECT_GT(answers[family].first, 0) << family << " accepted";
        EXPECT_GT(answers[family].second, 0) << family << " refused";
    }
    EXPECT_GT(answers["negative outgoing"].first + answers["negative outgoing"].second, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StockReplayTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
