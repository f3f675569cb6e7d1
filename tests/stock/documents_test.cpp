// The seven warehouse documents on the shared document window: save and posting,
// required fields, duplicate numbers, print, the stock re-check, the transfer's two
// sides, the lending with its return window, and the openers.
#include "stock_fixture.h"

#include "common/stockposting.h"
#include "data/query.h"
#include "data/transaction.h"
#include "report/report.h"
#include "report/reportform.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/userinfoform.h"
#include "stock/tckpdform.h"
#include "stock/thpckform.h"
#include "stock/thpdkform.h"
#include "stock/thpjcform.h"
#include "stock/thpjcghform.h"
#include "stock/thprkform.h"
#include "stock/thptkform.h"
#include "stock/txsddsingleform.h"
#include "support/faultydisk.h"
#include "support/ledgerinvariants.h"
#include "ui/dateedit.h"
#include "ui/togglepanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using testing_support::StockTest;

// One header control with the value a complete document needs. The message is what the save
// reports while the control is empty, and the list order is tested as the order of those reports.
struct Field {
    QString control;
    QString value;
    QString message;  // empty: not required
};

// One ledger row expected after a save of 2 units: the named column holds 2 and every other
// posting column 0, while closing is the final stock of P01 in that warehouse.
struct Movement {
    QString warehouse;
    QString column;
    double closing;
};

struct KindCase {
    const char* name;
    // A function instead of a pointer, because the table is built during static initialization.
    // The global window pointer is then read when a test asks for it, not when the table is
    // filled.
    GoodsDocumentForm* (*form)();
    const char* table;
    QList<Field> fields;            // header values, the required ones in the order they are checked
    QList<Movement> movements;      // the day's ledger rows after saving 2 units of P01
    QString titleLabel, title;      // the printed title
    QList<std::pair<QString, QString>> printed;  // further header labels and their values
};

// GoogleTest finds this overload by argument-dependent lookup and prints the kind's name for a
// parameter, where it would otherwise dump the bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Gives the document tests an opening stock and a way to act inside modal windows. open() installs
// one callback that serves the document window, its line dialog and windows opened from it;
// addLines(), set() and save() are the steps used inside. The modal callback is a single slot, so
// a window that opens during the steps is served by lineScript or nested, not by a second open().
class DocumentsTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        loginSuperuser();
        db::Query("insert into [借还货人] ([人员]) values ('李四')").execSQL();
        // 10 of each goods item in 一号库, received on 2025-01-10.
        db::Transaction t;
        // This opening stock is the base of the closing figures below. It is dated before the
        // documents' 2025-01-15, so a receipt of 2 closes at 10 + 2 = 12 and an issue of 2 at 10 -
        // 2 = 8.
        for (const StockLine& line : {StockLine{"P01", "五金", "螺栓", "M8", "个", 10}, StockLine{"P02", "五金", "螺母", "M8", "个", 10}})
            PostStockMovement(line, "一号库", "A01", QDate(2025, 1, 10), StockMove::Receipt);
        t.commit();
    }
    // Shows the window and runs the steps inside it; the line dialog runs lineScript.
    void open(GoodsDocumentForm* form, const std::function<void()>& steps, bool prepare = true) {
        // Form and steps are captured by value because the callback stays installed after open()
        // returns. One callback serves each dialog by its pointer: the document runs the steps,
        // the line dialog runs lineScript if one is set, and others are looked up in nested. A
        // dialog with no entry runs nothing and gets 0.
        modal->setCallback([this, form, steps](QDialog* dialog) {
            if (dialog == form) steps();
            else if (dialog == xsddsingleForm && lineScript) lineScript();
            else if (auto it = nested.find(dialog); it != nested.end()) it->second();
            return 0;
        });
        // Preparing comes before showing, so the proposed number, the date and the emptied lines
        // are in place when the steps begin.
        if (prepare) form->PrepareNewDocument();
        form->ShowModal();
    }
    void addLines(GoodsDocumentForm* form, const QList<std::pair<QString, QString>>& lines) {
        // AddLine() opens the line dialog, which reaches this script through the callback set by
        // open(), so addLines() works only inside a running open(). All pairs are typed in one
        // showing of the dialog, with one click of BitBtn1 for each. A refused pair does not stop
        // the loop, so callers check recordCount() where it matters.
        lineScript = [lines] {
            for (const auto& [code, quantity] : lines) {
                xsddsingleForm->Edit1->setText(code);
                xsddsingleForm->Edit3->setText(quantity);
                xsddsingleForm->BitBtn1->click();
            }
            xsddsingleForm->BitBtn2->click();
        };
        form->AddLine();
        // Cleared so that a later showing of the line dialog cannot type these lines a second
        // time.
        lineScript = nullptr;
    }
    // Sets a header field as the operator does: typing, or picking from the drop-down list.
    static void set(GoodsDocumentForm* form, const QString& name, const QString& value) {
        QWidget* w = form->control(name);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(value);
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            // Emptying selects no entry and returns before the signal below, so the window's
            // reaction to a pick does not run for an empty value.
            if (value.isEmpty()) {
                box->setCurrentIndex(-1);
                return;
            }
            if (box->findText(value) < 0) box->addItem(value);
            box->setCurrentIndex(box->findText(value));
            // Qt sends activated only for a choice made by the user, not for setCurrentIndex().
            // Without this line the handlers that react to a pick, such as the transfer's check
            // for equal warehouses, would not run.
            emit box->activated(box->currentIndex());
        }
    }
    // Clearing first means that texts() afterwards holds only what this save said. The prepared
    // answer is yes, so a save question leads on to the save itself.
    void save(GoodsDocumentForm* form) {
        messages->clear();
        messages->answer(true);
        form->SaveDocumentOnExit();
    }
    // Both stock tables as one text. Comparing it before and after a step catches a change in any
    // dumped row, not just in the goods the test moved.
    QString ledger() { return dump("仓库清单") + "\n" + dump("最终库存"); }

    // Set only while addLines() runs; empty at other times, which the callback in open() tests
    // before calling it.
    std::function<void()> lineScript;
    // What to do when another window opens from inside the document, keyed by that window.
    // Assigning the key again replaces the script for its next showing.
    std::map<QDialog*, std::function<void()>> nested;
};

// Every posting column of the ledger.
const QStringList kMovementColumns = {"本期入库", "本期出库", "本期借出", "本期归还", "本期调出", "本期调入", "本期退库"};

// The closing figures follow from 10 units in 一号库 and a line of 2: kinds that bring goods in end
// at 12, kinds that take them out at 8. The transfer has two rows, 一号库 down to 8 and 二号库 from
// nothing to 2. The stocktake has none, which the test reads as an unchanged ledger.
const KindCase kCases[] = {
    {"receipt", [] () -> GoodsDocumentForm* { return hprkForm; }, "货品入库单",
     {{"Edit4", "华东公司", "客户名称不能为空！"}, {"ComboBox1", "一号库", "仓库名称不能为空！"}, {"Edit8", "王五", ""}},
     {{"一号库", "本期入库", 12}}, "QRLabel16", "东方贸易入库单",
     {{"QRLabel18", "2025-01-15"}, {"QRLabel21", "华东公司"}, {"QRLabel24", "王五"}, {"QRLabel22", "超级用户"}}},
    {"issue", [] () -> GoodsDocumentForm* { return hpckForm; }, "货品出库单",
     {{"Edit4", "华东公司", "客户名称不能为空！"}, {"ComboBox1", "一号库", "仓库名称不能为空！"}, {"Edit5", "南京路1号", ""},
      {"Edit9", "王五", ""}},
     {{"一号库", "本期出库", 8}}, "QRLabel24", "东方贸易出库单",
     {{"QRLabel18", "2025-01-15"}, {"QRLabel21", "华东公司"}, {"QRLabel22", "南京路1号"}, {"QRLabel26", "王五"},
      {"QRLabel23", "超级用户"}}},
    {"return to stock", [] () -> GoodsDocumentForm* { return hptkForm; }, "货品退库单",
     {{"Edit4", "华东公司", "客户名称不能为空！"}, {"ComboBox1", "一号库", "仓库名称不能为空！"}, {"Edit8", "王五", ""}},
     {{"一号库", "本期退库", 12}}, "QRLabel23", "东方贸易退库单",
     {{"QRLabel18", "2025-01-15"}, {"QRLabel21", "华东公司"}, {"QRLabel24", "王五"}, {"QRLabel22", "超级用户"}}},
    {"lending", [] () -> GoodsDocumentForm* { return hpjcForm; }, "货品借出单",
     {{"ComboBox1", "李四", "借货人不能为空！"}, {"ComboBox2", "一号库", "仓库名称不能为空！"}},
     {{"一号库", "本期借出", 8}}, "QRLabel24", "东方贸易货品借出单",
     {{"QRLabel18", "2025-01-15"}, {"QRLabel21", "李四"}, {"QRLabel22", "一号库"}, {"QRLabel23", "超级用户"}}},
    {"return of lent goods", [] () -> GoodsDocumentForm* { return hpjcghForm; }, "货品归还单",
     {{"ComboBox1", "李四", "还货人不能为空！"}, {"ComboBox2", "一号库", "仓库名称不能为空！"}},
     {{"一号库", "本期归还", 12}}, "QRLabel25", "东方贸易货品归还单",
     {{"QRLabel19", "2025-01-15"}, {"QRLabel22", "李四"}, {"QRLabel23", "一号库"}, {"QRLabel24", "超级用户"}}},
    {"transfer", [] () -> GoodsDocumentForm* { return hpdkForm; }, "货品调库单",
     {{"ComboBox1", "一号库", "调出仓库不能为空！"}, {"ComboBox2", "二号库", "调入仓库不能为空！"}, {"Edit6", "王五", ""}},
     {{"一号库", "本期调出", 8}, {"二号库", "本期调入", 2}}, "QRLabel25", "东方贸易调库单",
     {{"QRLabel19", "2025-01-15"}, {"QRLabel22", "一号库"}, {"QRLabel23", "二号库"}, {"QRLabel26", "王五"},
      {"QRLabel24", "超级用户"}}},
    {"stocktake", [] () -> GoodsDocumentForm* { return ckpdForm; }, "仓库盘点单",
     {{"ComboBox1", "一号库", "仓库名称不能为空！"}},
     {}, "QRLabel22", "东方贸易盘点单",
     {{"QRLabel17", "2025-01-15"}, {"QRLabel20", "一号库"}, {"QRLabel21", "超级用户"}}},
};

class EveryKindTest : public DocumentsTest, public ::testing::WithParamInterface<KindCase> {};

// Takes one document through its whole life in a single showing: a complete header and one line,
// then each refusal, the print of the still unsaved document, and the save that closes the window.
// Tables are compared afterwards, when the modal run has ended.
TEST_P(EveryKindTest, SavesWithItsChecksPrintsAndPostsItsColumn) {
    const KindCase& c = GetParam();
    GoodsDocumentForm* form = c.form();
    // The printed title is this name followed by the kind's own word, for example 东方贸易 + 入库单, so
    // it must be set before PrintDocument().
    userinfoForm->FCompanyName = "东方贸易";
    // A row with nothing but a number is enough to make DUP-1 taken. The final count filters on
    // the document's own number and so does not see it.
    db::Query(QString("insert into [%1] ([凭证号]) values ('DUP-1')").arg(c.table)).execSQL();
    const QString before = ledger();
    QString number;
    open(form, [&] {
        // The proposed number is kept because the checks below overwrite Edit1, and the saved row
        // is looked up by it at the end.
        number = form->Edit1->text();
        for (const Field& f : c.fields) set(form, f.control, f.value);
        addLines(form, {{"P01", "2"}});
        // An ASSERT inside the lambda leaves only the lambda. The checks after open() still run
        // and may then report failures that follow from this one.
        ASSERT_EQ(form->linesQuery().recordCount(), 1);

        // The required fields, emptied, are refused one by one in their order.
        for (const Field& f : c.fields)
            if (!f.message.isEmpty()) set(form, f.control, "");
        // All required fields are empty at the start, and each is filled again only after its own
        // refusal. For the receipt, the first save names the customer; with Edit4 restored the
        // second names the warehouse. A save that checked in another order would report the wrong
        // message here.
        for (const Field& f : c.fields) {
            if (f.message.isEmpty()) continue;
            save(form);
            EXPECT_EQ(messages->texts().last(), f.message);
            EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
            EXPECT_TRUE(form->isVisible());
            set(form, f.control, f.value);
        }
        // The header is complete again at this point, so the number is the only thing left to
        // refuse: first missing, then already used.
        form->Edit1->setText("");
        save(form);
        EXPECT_EQ(messages->texts().last(), "凭证号不能为空！");
        form->Edit1->setText("DUP-1");
        save(form);
        EXPECT_EQ(messages->texts().last(), "该凭证号已存在！");
        EXPECT_EQ(ledger(), before) << "a refused save writes nothing";
        form->Edit1->setText(number);

        // Printed before the save, so the report has to take its header from the window's fields
        // and its single detail row from the unsaved line.
        form->PrintDocument();
        const report::Report& r = c.form()->kind().report()->QuickRep1;
        EXPECT_EQ(r.label(c.titleLabel)->caption(), c.title);
        for (const auto& [label, value] : c.printed) EXPECT_EQ(r.label(label)->caption(), value) << label.toStdString();
        EXPECT_EQ(r.detailRowCount(), 1);

        save(form);
        // Comparing the whole list shows that the kind's question was the only message, with no
        // error after it.
        EXPECT_EQ(messages->texts(), QStringList({form->kind().saveQuestion}));
        EXPECT_FALSE(form->isVisible());
    });
    // Number, operator, quantity and line number are tested on the same row, so a value that
    // landed in a different row would not count.
    EXPECT_EQ(scalar(QString("select count(*) from [%1] where [凭证号]='%2' and [操作员]='超级用户' and [数量]=2 and [序号]=1")
                         .arg(c.table, number))
                  .toInt(),
              1);
    if (c.movements.isEmpty()) EXPECT_EQ(ledger(), before) << "a stocktake posts nothing";
    for (const Movement& m : c.movements) {
        // All seven columns are read, not just the expected one, so a posting to a wrong or second
        // column fails. For the transfer, 一号库 must hold 2 in 本期调出 and 0 in 本期调入, and 二号库 the
        // reverse.
        for (const QString& column : kMovementColumns) {
            const double expected = column == m.column ? 2 : 0;
            EXPECT_EQ(scalar(QString("select [%1] from [仓库清单] where [日期]='2025-01-15' and [存放仓库]='%2' and [商品编号]='P01'")
                                 .arg(column, m.warehouse))
                          .toDouble(),
                      expected)
                << m.warehouse.toStdString() << column.toStdString();
        }
        EXPECT_EQ(scalar(QString("select [最终库存] from [最终库存] where [存放仓库]='%1' and [商品编号]='P01'").arg(m.warehouse))
                      .toDouble(),
                  m.closing);
    }
    // Counts the warehouses with a ledger row on the document's day: 2 for the transfer, 0 for the
    // stocktake, 1 for the others. A posting to a warehouse outside the expected list would raise
    // it.
    EXPECT_EQ(scalar("select count(distinct [日期]||[存放仓库]) from [仓库清单] where [日期]='2025-01-15'").toInt(),
              c.movements.size());
    EXPECT_LEDGER_CONSISTENT();
}

// Cases are named by their index because GoogleTest allows no spaces in test names and the kinds
// have names such as "return to stock".
INSTANTIATE_TEST_SUITE_P(SevenKinds, EveryKindTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(DocumentsTest, ATransferFailingOnItsTargetSideWritesNeitherSide) {
    const QString before = ledger();
    // The trigger fails just the insert for 二号库, so postings to 一号库 can already have been made
    // when it strikes. In SQLite, raise(abort) undoes only the running statement; taking back the
    // earlier ones is left to the transaction around the save, which is what this test depends on.
    db::Query("create temp trigger fail_target before insert on [仓库清单] when new.[存放仓库]='二号库' "
              "begin select raise(abort, 'disk full'); end")
        .execSQL();
    open(hpdkForm, [&] {
        set(hpdkForm, "ComboBox1", "一号库");
        set(hpdkForm, "ComboBox2", "二号库");
        addLines(hpdkForm, {{"P01", "3"}, {"P02", "1"}});
        save(hpdkForm);
        EXPECT_TRUE(messages->texts().last().startsWith("单据没有保存：")) << messages->texts().join("|").toStdString();
        EXPECT_TRUE(hpdkForm->isVisible());
        EXPECT_EQ(count("货品调库单"), 0);
        EXPECT_EQ(ledger(), before) << "the source side of the failed line is rolled back too";
        // The failed save must leave the typed lines in place, since the second save below uses
        // them without any new entry.
        EXPECT_EQ(hpdkForm->linesQuery().recordCount(), 2);

        db::Query("drop trigger fail_target").execSQL();
        save(hpdkForm);
        EXPECT_FALSE(hpdkForm->isVisible());
    });
    EXPECT_EQ(count("货品调库单"), 2);
    // Each side moved once although the save ran twice: 10 - 3 = 7 left in the source and 3 in the
    // target. A leftover from the failed attempt would show here.
    EXPECT_EQ(scalar("select [最终库存] from [最终库存] where [存放仓库]='一号库' and [商品编号]='P01'").toDouble(), 7);
    EXPECT_EQ(scalar("select [最终库存] from [最终库存] where [存放仓库]='二号库' and [商品编号]='P01'").toDouble(), 3);
    EXPECT_LEDGER_CONSISTENT();
}

// Deleting a line numbers the others again in the same change: a failure part way
// leaves the lines as they were, tells so, and the window shows them as stored.
TEST_F(DocumentsTest, TheStocktakeDeletesALineAndNumbersTheOthersAgainAsOneChange) {
    // Reads the scratch table itself, whatever the window holds. The inner select sorts first so
    // that group_concat meets the rows by line number; a line reads as number, name and quantity,
    // such as "1螺栓1.0".
    const auto stored = [this] {
        return scalar("select group_concat([序号]||[商品名称]||[数量]) from (select * from [临时销售订单] order by [序号])")
            .toString();
    };
    // The same text built from the window's data set, in the order it holds the rows. The quantity
    // gets one decimal to match the stored form. Walking the rows leaves the last one current, so
    // a test must choose its row again before DeleteLine().
    const auto shown = [] {
        QStringList rows;
        db::Query& lines = ckpdForm->linesQuery();
        for (int r = 0; r < lines.recordCount(); ++r) {
            lines.setCurrentRow(r);
            rows << lines.fieldByName("序号").asString() + lines.fieldByName("商品名称").asString() +
                        QString::number(lines.fieldByName("数量").asFloat(), 'f', 1);
        }
        return rows.join(',');
    };
    open(ckpdForm, [&] {
        set(ckpdForm, "ComboBox1", "一号库");
        // The same goods are entered twice on purpose: four different quantities make each line
        // recognizable after the numbers change.
        addLines(ckpdForm, {{"P01", "1"}, {"P02", "2"}, {"P01", "3"}, {"P02", "4"}});
        ASSERT_EQ(stored(), "1螺栓1.0,2螺母2.0,3螺栓3.0,4螺母4.0");

        ckpdForm->linesQuery().setCurrentRow(1);
        messages->clear();
        messages->answer(true);
        ckpdForm->DeleteLine();
        EXPECT_EQ(messages->texts(), QStringList({"您确定删除本记录吗？"}));
        EXPECT_EQ(stored(), "1螺栓1.0,2螺栓3.0,3螺母4.0");
        EXPECT_EQ(shown(), stored());

        // Numbering the third line fails: the deleted line comes back, nothing is renumbered.
        db::Query("create temp trigger fail_renumber before update on [临时销售订单] when old.[数量]=4 "
                  "begin select raise(abort, 'disk full'); end")
            .execSQL();
        ckpdForm->linesQuery().setCurrentRow(0);
        messages->clear();
        messages->answer(true);
        ckpdForm->DeleteLine();
        // The question and then the failure: two messages, with the error last.
        EXPECT_EQ(messages->texts().size(), 2);
        EXPECT_TRUE(messages->texts().last().startsWith("该行没有删除：")) << messages->texts().join("|").toStdString();
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
        EXPECT_EQ(stored(), "1螺栓1.0,2螺栓3.0,3螺母4.0");
        EXPECT_EQ(shown(), stored()) << "the window shows the lines as stored";
        // The total covers the restored line as well: 1 + 3 + 4 = 8. Without the deleted line it
        // would be 7.
        EXPECT_EQ(ckpdForm->textOf("Edit4"), "8.00") << "and their total";

        // The read that shows them again fails too: both failures are told, nothing escapes.
        {
            testing_support::FaultyDisk disk;  // a new connection: the trigger is made again
            db::Query("create temp trigger fail_renumber before update on [临时销售订单] when old.[数量]=4 "
                      "begin select raise(abort, 'disk full'); end")
                .execSQL();
            disk.arm(testing_support::FaultyDisk::Fault::ReadAfterJournalDeletion);
            ckpdForm->linesQuery().setCurrentRow(0);
            messages->clear();
            messages->answer(true);
            EXPECT_NO_THROW(ckpdForm->DeleteLine());
            // Shows that the armed fault really took place; without it, the test could pass on a
            // run where no read failed.
            EXPECT_EQ(disk.struck(), 1);
            ASSERT_EQ(messages->texts().size(), 2);
            // Both failures arrive in one message split by a line break: the reason for the
            // deletion first, the failed reading second. The size is asserted before the parts are
            // indexed.
            const QStringList told = messages->texts().last().split('\n');
            ASSERT_EQ(told.size(), 2) << messages->texts().last().toStdString();
            EXPECT_TRUE(told[0].startsWith("该行没有删除：disk full")) << told[0].toStdString();
            EXPECT_TRUE(told[1].startsWith("单据的各行也没有重新读出：")) << told[1].toStdString();
            EXPECT_EQ(stored(), "1螺栓1.0,2螺栓3.0,3螺母4.0");
            EXPECT_EQ(shown(), stored()) << "read again once the disk reads";
            // Dropped before the window goes on, since it would abort any further update of the
            // line with quantity 4.
            db::Query("drop trigger fail_renumber").execSQL();
        }

        // The next line added takes the number after the last, and the save stores 1..n.
        addLines(ckpdForm, {{"P02", "5"}});
        EXPECT_EQ(stored(), "1螺栓1.0,2螺栓3.0,3螺母4.0,4螺母5.0");
        save(ckpdForm);
        EXPECT_FALSE(ckpdForm->isVisible());
    });
    // Four rows numbered without a gap, though one line was deleted and two deletions failed on
    // the way.
    EXPECT_EQ(scalar("select group_concat([序号]) from (select * from [仓库盘点单] order by [序号])").toString(), "1,2,3,4");
}

// The documents whose lines lower the stock of 一号库: the outgoing ones with positive
// quantities, the incoming ones (the transfer's target side among them) with negative
// quantities, which take stock as an issue does.
struct Lowering {
    const char* name;
    GoodsDocumentForm* (*form)();
    QList<std::pair<QString, QString>> header;
    QString sign = {};           // of the typed quantities
    bool stockInSecond = false;  // the goods are also in 二号库 (a negative transfer's source)
};
void PrintTo(const Lowering& c, std::ostream* os) { *os << c.name; }

class StockRecheckTest : public DocumentsTest, public ::testing::WithParamInterface<Lowering> {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        // Only the negative transfer has 二号库 as its source and needs goods there. The other kinds
        // run with that warehouse empty.
        if (!GetParam().stockInSecond) return;
        db::Transaction t;
        for (const StockLine& line : {StockLine{"P01", "五金", "螺栓", "M8", "个", 10}, StockLine{"P02", "五金", "螺母", "M8", "个", 10}})
            PostStockMovement(line, "二号库", "", QDate(2025, 1, 10), StockMove::Receipt);
        t.commit();
    }
    // A quantity as the kind's lines take it.
    static QString taking(const char* quantity) { return GetParam().sign + quantity; }
};

// Three attempts on one document: a total above the stock, a single line above a stock that has
// shrunk since, and a remainder that fits. The refused attempts must leave the ledger as it was
// and the window open for correction.
TEST_P(StockRecheckTest, TheSaveChecksTheDocumentsTotalAgainstTheStockAsItIsNow) {
    GoodsDocumentForm* form = GetParam().form();
    const QString before = ledger();
    open(form, [&] {
        // The header comes before the lines because the warehouse has to be known when a line is
        // entered; the transfer, for one, refuses AddLine() without its source.
        for (const auto& [control, value] : GetParam().header) set(form, control, value);
        // Each line is within the stock of 10; together they are not.
        addLines(form, {{"P01", taking("6")}, {"P02", taking("1")}, {"P01", taking("5")}});
        // All three lines passed the dialog, so the refusal that follows belongs to the save: 6 +
        // 5 = 11 of P01 against 10.
        ASSERT_EQ(form->linesQuery().recordCount(), 3);
        save(form);
        EXPECT_EQ(messages->texts().last(), "单据没有保存：一号库中商品 五金/螺栓/M8 库存不足：2025-01-15 的库存 10.00，出库 11.00！");
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(ledger(), before);
        EXPECT_EQ(scalar(QString("select count(*) from [%1]").arg(form->kind().table)).toInt(), 0);

        // The stock falls below a single line after it was entered.
        form->linesQuery().setCurrentRow(0);
        messages->answer(true);
        form->DeleteLine();
        {
            db::Transaction t;
            PostStockMovement({"P01", "五金", "螺栓", "M8", "个", 6}, "一号库", "A01", QDate(2025, 1, 12), StockMove::Issue);
            t.commit();
        }
        // A new snapshot is needed because the issue above changed the ledger itself; the text in
        // before no longer applies.
        const QString afterIssue = ledger();
        save(form);
        EXPECT_EQ(messages->texts().last(), "单据没有保存：一号库中商品 五金/螺栓/M8 库存不足：2025-01-15 的库存 4.00，出库 5.00！");
        EXPECT_EQ(ledger(), afterIssue);

        // Row 1 is now the P01 line of 5. Without it only 1 of P02 remains, which saves and leaves
        // 10 - 1 = 9.
        form->linesQuery().setCurrentRow(1);
        messages->answer(true);
        form->DeleteLine();
        save(form);
        EXPECT_FALSE(form->isVisible()) << messages->texts().join("|").toStdString();
    });
    EXPECT_EQ(scalar("select [最终库存] from [最终库存] where [存放仓库]='一号库' and [商品编号]='P02'").toDouble(), 9);
    EXPECT_LEDGER_CONSISTENT();
}

// A back-dated document may not take goods that a later document already took: the
// line dialog and the save both check every day from the document's date on.
TEST_P(StockRecheckTest, ABackDatedDocumentMayNotTakeWhatALaterDayNeeds) {
    GoodsDocumentForm* form = GetParam().form();
    {
        db::Transaction t;
        PostStockMovement({"P01", "五金", "螺栓", "M8", "个", 8}, "一号库", "A01", QDate(2025, 1, 12), StockMove::Issue);
        t.commit();
    }
    open(form, [&] {
        for (const auto& [control, value] : GetParam().header) set(form, control, value);
        // Set before the lines are entered, so the dialog already checks from the 11th on.
        form->DateEdit1->setDate(QDate(2025, 1, 11));
        // 10 on the 11th, but only 2 left after the issue of the 12th.
        messages->clear();
        // Refused although 10 are there on the document's own day, because the message names the
        // 12th, when only 2 remain. The line of 2 that follows is accepted, as it brings that day
        // exactly to 0.
        addLines(form, {{"P01", taking("3")}});
        EXPECT_TRUE(messages->texts().contains("一号库中商品 五金/螺栓/M8 库存不足：2025-01-12 的库存 2.00，出库 3.00！"))
            << messages->texts().join("|").toStdString();
        addLines(form, {{"P01", taking("2")}});
        ASSERT_EQ(form->linesQuery().recordCount(), 1);

        // Another issue, on the 13th, after the line was entered: the save refuses.
        {
            db::Transaction t;
            // Leaves 2 on the 12th but 1 on the 13th. The line of 2 still fits the first of these
            // days, so the save can find the shortage only by going on to the later one.
            PostStockMovement({"P01", "五金", "螺栓", "M8", "个", 1}, "一号库", "A01", QDate(2025, 1, 13), StockMove::Issue);
            t.commit();
        }
        const QString before = ledger();
        save(form);
        EXPECT_EQ(messages->texts().last(), "单据没有保存：一号库中商品 五金/螺栓/M8 库存不足：2025-01-13 的库存 1.00，出库 2.00！");
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(ledger(), before);

        form->linesQuery().setCurrentRow(0);
        messages->answer(true);
        form->DeleteLine();
        // A single unit fits every day: 1 is left on the 12th and 0 on the 13th, which is the
        // final stock checked below.
        addLines(form, {{"P01", taking("1")}});
        save(form);
        EXPECT_FALSE(form->isVisible()) << messages->texts().join("|").toStdString();
    });
    // Looks at each ledger row, not just the last balance, so a day that went below zero and
    // recovered later would still be found.
    EXPECT_EQ(scalar("select count(*) from [仓库清单] where [期初库存]<0 or [库存数量]<0").toInt(), 0);
    EXPECT_EQ(scalar("select [最终库存] from [最终库存] where [存放仓库]='一号库' and [商品编号]='P01'").toDouble(), 0);
    EXPECT_LEDGER_CONSISTENT();
}

// The first three kinds keep the default empty sign and type positive quantities. The last one
// swaps the transfer's warehouses, making 一号库 the target, so that a negative quantity takes goods
// out of it.
INSTANTIATE_TEST_SUITE_P(
    LoweringKinds, StockRecheckTest,
    ::testing::Values(Lowering{"issue", [] () -> GoodsDocumentForm* { return hpckForm; }, {{"Edit4", "华东公司"}, {"ComboBox1", "一号库"}}},
                      Lowering{"lending", [] () -> GoodsDocumentForm* { return hpjcForm; }, {{"ComboBox1", "李四"}, {"ComboBox2", "一号库"}}},
                      Lowering{"transfer", [] () -> GoodsDocumentForm* { return hpdkForm; }, {{"ComboBox1", "一号库"}, {"ComboBox2", "二号库"}}},
                      Lowering{"negative receipt", [] () -> GoodsDocumentForm* { return hprkForm; },
                               {{"Edit4", "华东公司"}, {"ComboBox1", "一号库"}}, "-"},
                      Lowering{"negative return to stock", [] () -> GoodsDocumentForm* { return hptkForm; },
                               {{"Edit4", "华东公司"}, {"ComboBox1", "一号库"}}, "-"},
                      Lowering{"negative return of lent goods", [] () -> GoodsDocumentForm* { return hpjcghForm; },
                               {{"ComboBox1", "李四"}, {"ComboBox2", "一号库"}}, "-"},
                      Lowering{"negative transfer into", [] () -> GoodsDocumentForm* { return hpdkForm; },
                               {{"ComboBox1", "二号库"}, {"ComboBox2", "一号库"}}, "-", true}),
    [](const auto& info) { return std::to_string(info.index); });

// Lines whose data set a failed read left closed are still in the scratch table: the
// exit reads them again and asks the save question instead of closing without it.
TEST_F(DocumentsTest, TheExitReadsLinesAFailedReadLeftClosedAndNeverDropsThemUnasked) {
    open(hprkForm, [&] {
        set(hprkForm, "Edit4", "华东公司");
        set(hprkForm, "ComboBox1", "一号库");
        addLines(hprkForm, {{"P01", "2"}});
        // Closing the data set stands in for the failed read: the window has no lines to count,
        // while the row is still in the scratch table.
        hprkForm->linesQuery().close();

        // The read fails at the exit too: told, and the window stays when the operator stays.
        db::Query("alter table [临时销售订单] rename to [临时销售订单_moved]").execSQL();
        // With the table renamed, reading the lines fails but the row is kept, so renaming it back
        // makes the same line readable again. The answer no keeps the operator in the window.
        messages->clear();
        messages->answer(false);
        hprkForm->SaveDocumentOnExit();
        // One message only: the save question must not follow while the lines are unknown.
        ASSERT_EQ(messages->texts().size(), 1);
        EXPECT_TRUE(messages->texts()[0].startsWith("单据的各行没有读出：")) << messages->texts()[0].toStdString();
        EXPECT_TRUE(hprkForm->isVisible());
        db::Query("alter table [临时销售订单_moved] rename to [临时销售订单]").execSQL();

        // Readable again: the save question, and the line is saved.
        save(hprkForm);
        EXPECT_EQ(messages->texts().value(0), "请确定对货品入库单是否保存？");
        EXPECT_FALSE(hprkForm->isVisible());
    });
    EXPECT_EQ(scalar("select count(*) from [货品入库单]").toInt(), 1);
}

TEST_F(DocumentsTest, TheLendingAndItsReturnWindowKeepTheirUnsavedLinesApart) {
    // The return window opens from inside the lending, so two documents have unsaved lines at the
    // same time. The first return is left unsaved and the second is saved; neither may touch the
    // lending's lines or total.
    open(hpjcForm, [&] {
        set(hpjcForm, "ComboBox1", "李四");
        set(hpjcForm, "ComboBox2", "一号库");
        addLines(hpjcForm, {{"P01", "2"}});

        // A return started and left with an unsaved line.
        nested[hpjcghForm] = [&] {
            EXPECT_EQ(hpjcghForm->Edit1->text(), "GH250115-00001");
            EXPECT_EQ(hpjcghForm->Edit3->text(), "超级用户");
            addLines(hpjcghForm, {{"P02", "3"}});
            // The prepared no answers what the window asks on leaving, so the P02 line of 3 is
            // given up and must not turn up in the next return.
            messages->answer(false);
            hpjcghForm->BitBtn7->click();
        };
        // The click returns only after the nested window has closed, so the next checks see the
        // lending as the operator finds it on coming back.
        hpjcForm->BitBtn2->click();
        EXPECT_EQ(hpjcForm->linesQuery().recordCount(), 1) << "the lending's line is still there";
        EXPECT_EQ(hpjcForm->Edit4->text(), "2.00");

        // A second return starts empty and is saved with its own line only.
        nested[hpjcghForm] = [&] {
            // The data set is closed and the total zero before any entry, so the line given up
            // before has not been carried over.
            EXPECT_FALSE(hpjcghForm->linesQuery().isOpen());
            EXPECT_EQ(hpjcghForm->Edit4->text(), "0.00");
            set(hpjcghForm, "ComboBox1", "李四");
            set(hpjcghForm, "ComboBox2", "二号库");
            addLines(hpjcghForm, {{"P02", "4"}});
            EXPECT_EQ(hpjcghForm->linesQuery().recordCount(), 1);
            save(hpjcghForm);
            EXPECT_FALSE(hpjcghForm->isVisible());
        };
        hpjcForm->BitBtn2->click();
        EXPECT_EQ(hpjcForm->linesQuery().recordCount(), 1);

        // The lending goes on: a second line, then the save.
        addLines(hpjcForm, {{"P01", "1"}});
        EXPECT_EQ(hpjcForm->linesQuery().recordCount(), 2);
        save(hpjcForm);
        EXPECT_FALSE(hpjcForm->isVisible());
    });
    // The lending was saved with both of its lines, numbered 1 and 2, around two visits to the
    // return window. Stock follows the saved documents only: 10 - 2 - 1 = 7 of P01 in 一号库, and 4
    // of P02 in 二号库, where none had been.
    EXPECT_EQ(scalar("select group_concat([序号]||[商品编号]||'x'||[数量]) from [货品借出单]").toString(), "1P01x2.0,2P01x1.0");
    EXPECT_EQ(scalar("select group_concat([序号]||[商品编号]||'x'||[数量]||[仓库]) from [货品归还单]").toString(), "1P02x4.0二号库");
    EXPECT_EQ(scalar("select [最终库存] from [最终库存] where [存放仓库]='一号库' and [商品编号]='P01'").toDouble(), 7);
    EXPECT_EQ(scalar("select [最终库存] from [最终库存] where [存放仓库]='二号库' and [商品编号]='P02'").toDouble(), 4);
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(DocumentsTest, OpenersAreRefusedWithoutTheirRightAndPrepareANewDocumentWithIt) {
    struct OpenerCase {
        const char* handler;
        const char* right;
        // A plain pointer is enough here, since this table is built inside the running test, when
        // the windows exist.
        GoodsDocumentForm* form;
        const char* prefix;
        int priceBasis;  // 0: the window has no price basis
    };
    const OpenerCase cases[] = {
        {"BitBtn23Click", "货品出库管理", hpckForm, "CK", 1},     {"BitBtn24Click", "货品退库管理", hptkForm, "TK", 0},
        {"BitBtn25Click", "货品借出与归还管理", hpjcForm, "JC", 0}, {"BitBtn26Click", "货品调库管理", hpdkForm, "DK", 1},
        {"BitBtn27Click", "货品盘点清理管理", ckpdForm, "PD", 1},
    };
    addStaff("张一", "1");
    for (const OpenerCase& c : cases) {
        SCOPED_TRACE(c.handler);
        addRight("张一", c.right, 0);
        LoginForm->FOperatorName = "张一";
        db::Query("delete from [临时销售订单]").execSQL();
        // A marker row in the scratch table: still there after the refusal, gone once the opener
        // has prepared a document.
        db::Query("insert into [临时销售订单] ([序号]) values (1)").execSQL();
        messages->clear();
        mainForm->RunOpener(c.handler);
        EXPECT_EQ(messages->texts(), QStringList({QString("对不起，你无权进行%1！").arg(c.right)}));
        EXPECT_EQ(messages->last().caption, "提示信息");
        EXPECT_EQ(count("临时销售订单"), 1) << "a refusal prepares nothing";

        loginSuperuser();
        // Old values are planted in the window so that the checks below can tell a fresh
        // preparation from fields that merely happened to be right.
        c.form->FPriceBasis = 2;
        c.form->Edit1->setText("old");
        // The expectations sit inside the callback and would be skipped silently if the window
        // never opened; this flag makes that a failure.
        bool shown = false;
        modal->setCallback([&](QDialog* dialog) {
            if (dialog != c.form) return 0;
            shown = true;
            // The number is the kind's prefix, the date as two digits each for year, month and
            // day, and a five-digit count: CK250115-00001 for the first issue of that day.
            EXPECT_EQ(c.form->Edit1->text(), QString(c.prefix) + "250115-00001");
            EXPECT_EQ(c.form->DateEdit1->text(), "2025-01-15");
            EXPECT_EQ(c.form->textOf(c.form->kind().operatorControl), "超级用户");
            EXPECT_EQ(c.form->quantityTotal()->text(), "0.00");
            EXPECT_EQ(c.form->amountTotal()->text(), "0.00");
            for (const QString& name : c.form->kind().cleared) EXPECT_EQ(c.form->textOf(name), "") << name.toStdString();
            for (const QString& name : c.form->kind().listsEmptied)
                EXPECT_EQ(qobject_cast<QComboBox*>(c.form->control(name))->count(), 0) << name.toStdString();
            EXPECT_EQ(count("临时销售订单"), 0) << "the scratch lines are emptied";
            if (c.priceBasis) {
                EXPECT_EQ(c.form->FPriceBasis, 1);
                EXPECT_EQ(c.form->proposedPriceBasis(), 1);
                EXPECT_EQ(ui::lookOf(*qobject_cast<ui::Panel*>(c.form->control("Panel3"))), ui::chosenLook());
            }
            return 0;
        });
        mainForm->RunOpener(c.handler);
        EXPECT_TRUE(shown);
    }
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(DocumentsTest, TheTransferRefusesTheSameWarehouseOnBothSides) {
    // The second pick makes the clash, so the order of the two calls decides which message comes
    // and which box is emptied. Here 调入 is chosen first and 调出 is refused; below it is the other
    // way round.
    open(hpdkForm, [&] {
        set(hpdkForm, "ComboBox2", "一号库");
        set(hpdkForm, "ComboBox1", "一号库");
        EXPECT_EQ(messages->texts().last(), "货品调出、调入不可为同一仓库！");
        EXPECT_EQ(hpdkForm->ComboBox1->currentText(), "");
        // The refused pick really left the field empty: adding a line now stops at the missing
        // source warehouse.
        hpdkForm->AddLine();
        EXPECT_EQ(messages->texts().last(), "调出仓库不能为空！");
        set(hpdkForm, "ComboBox1", "二号库");
        set(hpdkForm, "ComboBox2", "二号库");
        EXPECT_EQ(messages->texts().last(), "货品调入、调出不可为同一仓库！");
        EXPECT_EQ(hpdkForm->ComboBox2->currentText(), "");
    });
    EXPECT_LEDGER_CONSISTENT();
}

}  // namespace
