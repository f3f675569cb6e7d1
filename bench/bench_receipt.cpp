// Saving a 100-line goods receipt dated 300 days back into a ledger of 500 goods items
// with a row on each of 365 days, through the receipt window's save; and the same
// statements run raw on the SQLite handle in one transaction, for the ratio. Every save
// ends with a real commit (synced), as the operator's does.
#include "benchdata.h"

#include "app/registry.h"
#include "common/stockposting.h"
#include "common/rounding.h"
#include "data/query.h"
#include "data/transaction.h"
#include "shell/loginform.h"
#include "stock/thprkform.h"
#include "support/programfixture.h"
#include "support/scriptedui.h"
#include "ui/dateedit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <chrono>
#include <optional>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// The SQL below repeats these sizes as literals (500 goods, n<364 for 365 days, 100 lines), so a
// change here has to be made there as well.
constexpr int kGoods = 500, kDays = 365, kLines = 100, kBack = 300;
const QDate kLastDay(2025, 12, 31);

// Returns null when the text does not prepare. The caller owns the statement and must finalize it
// while the main connection is still open.
sqlite3_stmt* prepareRaw(const QString& sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db::mainADOC().handle(), sql.toUtf8().constData(), -1, &s, nullptr);
    return s;
}

// Builds a ledger whose figures chain: on day n each item opens with n, receives 1 and ends with
// n+1, so each day's stock is the next day's opening.
void buildLedger() {
    db::Transaction t;
    db::Query("insert into [仓库设置] values ('A01','一号库')").execSQL();
    db::Query("with recursive g(i) as (select 1 union all select i+1 from g where i<500) "
              "insert into [货品档案] ([父结点],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[进货价格],[销售价格]) "
              "select 1, 'P'||i, '类', '货品'||i, 'X', '个', 1, 2 from g")
        .execSQL();
    // The cross join of 500 goods and 365 day offsets gives 182,500 rows.
    db::Query q("with recursive g(i) as (select 1 union all select i+1 from g where i<500), "
                "d(n) as (select 0 union all select n+1 from d where n<364) "
                "insert into [仓库清单] ([日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[仓库编号],[存放仓库],"
                "[期初库存],[本期入库],[本期出库],[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],[库存数量],[进货价格],[销售价格]) "
                "select date(:first, '+'||n||' days'), 'P'||i, '类', '货品'||i, 'X', '个', 'A01', '一号库', n, 1, 0,0,0,0,0,0, n+1, 1, 2 "
                "from g, d");
    // Counting back 364 days from 2025-12-31 puts n=0 on 2025-01-01 and n=364 on the last day.
    q.setParam("first", kLastDay.addDays(-(kDays - 1)));
    q.execSQL();
    // The current stock has to equal the last ledger row: n=364 ends with 365. The code is rebuilt
    // from the name by dropping its two-character prefix, so 货品7 gives P7.
    db::Query("insert into [最终库存] select 'P'||substr([商品名称],3), '类', [商品名称], 'X', '个', '一号库', 365, 1, 2 "
              "from [货品档案]")
        .execSQL();
    t.commit();
}

// Clears the scratch table before filling it, so it can run twice in an iteration. The 100 lines
// name the distinct goods 5, 10, ... 500 with quantity 2 each; undoReceipt relies on both the
// multiple of five and the 2.
void fillScratch() {
    db::Query("delete from [临时销售订单]").execSQL();
    db::Query("with recursive l(i) as (select 1 union all select i+1 from l where i<100) "
              "insert into [临时销售订单] select i, 'P'||(i*5), '类', '货品'||(i*5), 'X', '个', 2, 1, 2, '' from l")
        .execSQL();
}

// Members are built in this order and destroyed in reverse, so the program folder is there before
// the windows and outlives them.
struct Fixture {
    testing_support::TemporaryProgramFolder folder;
    testing_support::ScriptedMessages messages;  // answers the save question with OK
    std::unique_ptr<app::WindowRegistry> windows = std::make_unique<app::WindowRegistry>();
    Fixture() {
        buildLedger();
        LoginForm->FOperatorName = QStringLiteral("超级用户");
    }
};

// Gives 2025-03-06, day n=64 of the ledger. Every item already has a row there, and 300 later rows
// that a receipt must shift.
const QDate documentDate() { return kLastDay.addDays(-kBack); }

// The posting's statements on the raw handle, prepared once, for lines of one date.
struct RawLine {
    // Callers fill this by position, so the order of the fields is part of the interface.
    QByteArray code, type, name, model, warehouse, warehouseCode;
    double quantity = 0;
};
// The statements share one parameter numbering so that post can bind them in loops: ?1 to ?4 are
// the goods triple and the warehouse, ?5 is the date. The exception is stockUpdate, whose ?5 is
// the new quantity.
struct RawPosting {
    sqlite3_stmt *day, *update, *earlier, *insert, *shift, *stock, *stockUpdate;
    // Inside this struct the name hides the file's integer kGoods.
    static constexpr const char* kGoods = "[商品类型]=?1 and [商品名称]=?2 and [商品型号]=?3 and [存放仓库]=?4";
    RawPosting() {
        day = prepareRaw(QString("select [本期入库],[库存数量] from [仓库清单] where %1 and [日期]=?5").arg(kGoods));
        update = prepareRaw(QString("update [仓库清单] set [本期入库]=?6,[库存数量]=?7 where %1 and [日期]=?5").arg(kGoods));
        // Finds the nearest row before the date, whose closing stock and prices a new row takes
        // over.
        earlier = prepareRaw(QString("select [库存数量],[进货价格],[销售价格] from [仓库清单] where %1 and [日期]<?5 "
                                     "order by [日期] desc limit 1").arg(kGoods));
        insert = prepareRaw("insert into [仓库清单] ([日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[仓库编号],"
                            "[存放仓库],[期初库存],[本期入库],[本期出库],[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],"
                            "[库存数量],[进货价格],[销售价格]) values(?5,?11,?1,?2,?3,'个',?12,?4,?6,?7,0,0,0,0,0,0,?8,?9,?10)");
        // RoundDecimals is not built into SQLite: it must be registered on the connection before
        // this constructor runs, or this statement stays null.
        shift = prepareRaw(QString("update [仓库清单] set [期初库存]=RoundDecimals([期初库存]+?6,2),"
                                   "[库存数量]=RoundDecimals([库存数量]+?6,2) where %1 and [日期]>?5").arg(kGoods));
        stock = prepareRaw(QString("select [最终库存] from [最终库存] where %1").arg(kGoods));
        stockUpdate = prepareRaw(QString("update [最终库存] set [最终库存]=?5 where %1").arg(kGoods));
    }
    ~RawPosting() {
        // Finalizing a null statement does nothing, so this also holds when some did not prepare.
        for (sqlite3_stmt* s : {day, update, earlier, insert, shift, stock, stockUpdate}) sqlite3_finalize(s);
    }
    bool prepared() const {
        for (sqlite3_stmt* s : {day, update, earlier, insert, shift, stock, stockUpdate})
            if (!s) return false;
        return true;
    }
    // One incoming line, inside the caller's transaction.
    void post(const RawLine& line, const QByteArray& date) {
        const double q = line.quantity;
        // All seven get the same key. SQLITE_TRANSIENT makes SQLite copy the text, so the line's
        // buffers need not outlive the call.
        for (sqlite3_stmt* s : {day, update, earlier, insert, shift, stock, stockUpdate}) {
            sqlite3_bind_text(s, 1, line.type.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 2, line.name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 3, line.model.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 4, line.warehouse.constData(), -1, SQLITE_TRANSIENT);
        }
        for (sqlite3_stmt* s : {day, update, earlier, insert, shift}) sqlite3_bind_text(s, 5, date.constData(), -1, SQLITE_TRANSIENT);
        // With a row on the day, the quantity is added to its receipts and its closing stock. For
        // day n=64 and a quantity of 2, receipts go from 1 to 3 and stock from 65 to 67.
        if (sqlite3_step(day) == SQLITE_ROW) {
            sqlite3_bind_double(update, 6, RoundDecimals(sqlite3_column_double(day, 0) + q, 2));
            sqlite3_bind_double(update, 7, RoundDecimals(sqlite3_column_double(day, 1) + q, 2));
            sqlite3_step(update);
        } else {
            // Without a row on the day, one is inserted that opens with the closing stock of the
            // nearest earlier row: an opening of 10 and a quantity of 3 close at 13.
            sqlite3_step(earlier);
            const double opening = sqlite3_column_double(earlier, 0);
            sqlite3_bind_double(insert, 6, opening);
            sqlite3_bind_double(insert, 7, q);
            sqlite3_bind_double(insert, 8, RoundDecimals(opening + q, 2));
            sqlite3_bind_double(insert, 9, sqlite3_column_double(earlier, 1));
            sqlite3_bind_double(insert, 10, sqlite3_column_double(earlier, 2));
            sqlite3_bind_text(insert, 11, line.code.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 12, line.warehouseCode.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
        }
        // A back-dated receipt raises the opening and closing stock of every later row, which
        // keeps the chain unbroken: day n=65 goes from 65 and 66 to 67 and 68. After the last
        // ledger day no row matches.
        sqlite3_bind_double(shift, 6, q);
        sqlite3_step(shift);
        sqlite3_step(stock);
        sqlite3_bind_double(stockUpdate, 5, RoundDecimals(sqlite3_column_double(stock, 0) + q, 2));
        sqlite3_step(stockUpdate);
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so
        // without this the next line could not be bound.
        for (sqlite3_stmt* s : {day, update, earlier, insert, shift, stock, stockUpdate}) sqlite3_reset(s);
    }
};

// The receipt's rows, lines and postings on the raw handle in one transaction: the
// statements prepared once, the commit real.
void saveRaw(const QByteArray& date) {
    db::Transaction save;
    sqlite3_stmt* lines = prepareRaw("select [序号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[单价],[金额],[备注] "
                                     "from [临时销售订单] order by [序号]");
    sqlite3_stmt* insert = prepareRaw("insert into [货品入库单] values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    RawPosting posting;
    // Copies the column's text, because SQLite's pointer is valid only until the statement moves
    // on.
    const auto text = [lines](int c) { return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(lines, c))); };
    while (sqlite3_step(lines) == SQLITE_ROW) {
        // Column 0 goes to parameter 1 and columns 1 to 9 go to parameters 9 to 17. The lines
        // below fill the rest: 2 is the date, 3 to 8 hold placeholder text and 18 is the operator.
        for (int c = 0; c < 10; ++c) sqlite3_bind_value(insert, c == 0 ? 1 : c + 8, sqlite3_column_value(lines, c));
        sqlite3_bind_text(insert, 2, date.constData(), -1, SQLITE_TRANSIENT);
        for (int c = 3; c <= 8; ++c) sqlite3_bind_text(insert, c, "x", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 18, "超级用户", -1, SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        posting.post({text(1), text(2), text(3), text(4), "一号库", "A01", sqlite3_column_double(lines, 6)}, date);
    }
    // Read before the two statements are finalized, as their pointers mean nothing afterwards. A
    // missing statement then throws before the commit is reached.
    const bool prepared = lines && insert && posting.prepared();
    sqlite3_finalize(lines);
    sqlite3_finalize(insert);
    if (!prepared) throw db::Error(QStringLiteral("a statement did not prepare"));
    save.commit();
}

// Takes the saved receipt back out, committed, so that every save goes into the same
// ledger: its rows, and the quantity 2 of each of its goods items (every fifth) on the
// day, on every later day and in the current stock.
void undoReceipt() {
    db::Transaction t;
    // Picks the goods of fillScratch by the number in the name: 货品25 gives 25 and matches, 货品26
    // does not.
    const QString lineGoods = QStringLiteral("cast(substr([商品名称],3) as integer) % 5 = 0");
    // Subtracting is enough here, because the ledger had a row on this day before the save and the
    // receipt added none.
    db::Query day("update [仓库清单] set [本期入库]=[本期入库]-2, [库存数量]=[库存数量]-2 where [日期]=:rq and " + lineGoods);
    day.setParam("rq", documentDate());
    day.execSQL();
    db::Query later("update [仓库清单] set [期初库存]=[期初库存]-2, [库存数量]=[库存数量]-2 where [日期]>:rq and " + lineGoods);
    later.setParam("rq", documentDate());
    later.execSQL();
    db::Query("update [最终库存] set [最终库存]=[最终库存]-2 where " + lineGoods).execSQL();
    db::Query("delete from [货品入库单]").execSQL();
    t.commit();
}

// Is 500 × 365 = 182,500 for the untouched ledger. These are whole numbers, which a double holds
// exactly, so the benchmark can compare before and after with !=.
double totalStock() {
    db::Query q(QStringLiteral("select sum([最终库存]) from [最终库存]"));
    q.open();
    return q.field(0).asFloat();
}

// Saving the receipt through the window, each save with a real commit; beside it in the
// same iteration the same statements run raw (the floor), also committed.
void ReceiptSaveThroughTheWindow(benchmark::State& state) {
    Fixture f;
    const QByteArray date = documentDate().toString("yyyy-MM-dd").toUtf8();
    // Must come before saveRaw, which prepares a statement that calls this function by name.
    db::mainADOC().addFunction(QStringLiteral("RoundDecimals"), [](double x, int n) { return RoundDecimals(x, n); });
    const double stockBefore = totalStock();
    using Clock = std::chrono::steady_clock;
    double programSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        fillScratch();
        hprkForm->DateEdit1->setDate(documentDate());
        hprkForm->Edit1->setText(QStringLiteral("RK-BENCH"));
        hprkForm->Edit4->setText(QStringLiteral("供货商"));
        hprkForm->FillWarehouseList(hprkForm->ComboBox1);
        hprkForm->ComboBox1->setCurrentIndex(0);
        // Reopening makes the window's query read the scratch rows just written.
        hprkForm->linesQuery().close();
        hprkForm->linesQuery().open();
        const auto start = Clock::now();
        hprkForm->SaveDocumentOnExit();
        const double p = std::chrono::duration<double>(Clock::now() - start).count();
        // The save question must be the last message shown; any message after it counts as a
        // failed save and ends the run.
        if (f.messages.texts().last() != QStringLiteral("请确定对货品入库单是否保存？")) {
            state.SkipWithError("the save failed");
            break;
        }
        // The raw save has to meet the same ledger and the same 100 lines as the window did, so
        // both are restored outside the timed parts.
        undoReceipt();
        fillScratch();
        const auto middle = Clock::now();
        saveRaw(date);
        floorSeconds += std::chrono::duration<double>(Clock::now() - middle).count();
        undoReceipt();
        programSeconds += p;
        // Only the program's time is reported as the iteration time; the floor appears in the
        // counters alone.
        state.SetIterationTime(p);
    }
    if (totalStock() != stockBefore)
        state.SkipWithError("the receipts were not taken back out");
    state.counters["floor_ms"] = floorSeconds * 1000 / double(state.iterations());
    // The ratio is taken over the summed times, not averaged per iteration: 0.4 s against 0.2 s
    // gives 2.
    state.counters["ratio"] = floorSeconds > 0 ? programSeconds / floorSeconds : 0;
}
BENCHMARK(ReceiptSaveThroughTheWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// ---- One posting with a real commit, in the three-year ledgers -------------------------

// Goods item 7 in warehouse 1: the sparse ledger moves it on the days n with (7 + n) a
// multiple of 5, so day 528 has its row and day 529 has none; the dense ledger has a
// row on every day, and the day after the last has none.
const StockLine kGoods7{QStringLiteral("P7"), QStringLiteral("类7"), QStringLiteral("货品7"), QStringLiteral("X"),
                        QStringLiteral("个"), 3};
const QString kWarehouse = QStringLiteral("仓库1"), kWarehouseCode = QStringLiteral("W1");

QDate postingDay(bool dense, bool newRow) {
    // The new row in the dense ledger falls after all others, so that case has no later rows to
    // shift; the other three lie inside the ledger's days.
    if (dense) return newRow ? bench::kFirstDay.addDays(bench::kDays) : bench::kFirstDay.addDays(528);
    return bench::kFirstDay.addDays(newRow ? 529 : 528);
}

// Takes the receipt back out (an issue of the same quantity, and the row it may have
// added), so that every iteration posts into the same ledger.
void undoReceipt(const QDate& date, bool newRow) {
    db::Transaction t;
    // The issue comes first, while the day's row still exists: it takes the quantity back out, and
    // the added row can then go. If that row stayed, the next iteration would update it instead of
    // inserting.
    PostStockMovement(kGoods7, kWarehouse, kWarehouseCode, date, StockMove::Issue);
    if (newRow) {
        db::Query remove("delete from [仓库清单] where [商品名称]='货品7' and [存放仓库]='仓库1' and [日期]=:rq");
        remove.setParam("rq", date);
        remove.execSQL();
    }
    t.commit();
}

void posting(benchmark::State& state, bool dense, bool newRow) {
    testing_support::TemporaryProgramFolder folder;
    bench::BuildStockData(dense);
    const QDate date = postingDay(dense, newRow);
    const QByteArray dateText = date.toString("yyyy-MM-dd").toUtf8();
    db::mainADOC().addFunction(QStringLiteral("RoundDecimals"), [](double x, int n) { return RoundDecimals(x, n); });
    // Prepared once, outside the timed part, whereas saveRaw prepares within its timing. Declared
    // after the folder, it is destroyed first.
    RawPosting raw;
    double programSeconds = 0, floorSeconds = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            db::Transaction t;  // the outermost level: a real commit
            PostStockMovement(kGoods7, kWarehouse, kWarehouseCode, date, StockMove::Receipt);
            t.commit();
        }
        const double p = std::chrono::duration<double>(Clock::now() - start).count();
        undoReceipt(date, newRow);
        const auto middle = Clock::now();
        // post opens no transaction of its own, so begin and commit are issued here and both are
        // timed, as in the program's part.
        sqlite3_exec(db::mainADOC().handle(), "begin", nullptr, nullptr, nullptr);
        raw.post({"P7", "类7", "货品7", "X", "仓库1", "W1", kGoods7.quantity}, dateText);
        sqlite3_exec(db::mainADOC().handle(), "commit", nullptr, nullptr, nullptr);
        floorSeconds += std::chrono::duration<double>(Clock::now() - middle).count();
        undoReceipt(date, newRow);
        programSeconds += p;
        state.SetIterationTime(p);
    }
    state.counters["floor_ms"] = floorSeconds * 1000 / double(state.iterations());
    state.counters["ratio"] = floorSeconds > 0 ? programSeconds / floorSeconds : 0;
}

// The flags are dense, then newRow; together the four benchmarks cover each combination.
void PostingIntoTheDaysRowDense(benchmark::State& s) { posting(s, true, false); }
void PostingANewRowDense(benchmark::State& s) { posting(s, true, true); }
void PostingIntoTheDaysRowSparse(benchmark::State& s) { posting(s, false, false); }
void PostingANewRowSparse(benchmark::State& s) { posting(s, false, true); }
BENCHMARK(PostingIntoTheDaysRowDense)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(PostingANewRowDense)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(PostingIntoTheDaysRowSparse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(PostingANewRowSparse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
