// The sales order, the sales invoice and the sales collection on the shared document
// window: openers, lines through their dialogs, deletion with renumbering, the save's
// checks and its one transaction, the printed page model; the collection's amounts.
#include "../stock/stock_fixture.h"

#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "report/report.h"
#include "report/reportform.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/userinfoform.h"
#include "stock/txsddsingleform.h"
#include "trade/txsddform.h"
#include "trade/txsdform.h"
#include "trade/txsskform.h"
#include "trade/txssksingleform.h"
#include "trade/txsskreportform.h"
#include "report/pagemodel.h"
#include "ui/dateedit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using testing_support::StockTest;

// A line as the operator enters it: goods code and quantity (goods lines), or goods
// code, total and received amount (collection lines).
struct Entry {
    // A null second leaves the received amount untouched in a collection line, so it stays the
    // copy of the total; an empty but non-null text would overwrite it. Goods lines ignore second.
    QString code, first, second;
};

// Windows here are modal, so a test cannot act after an opener returns. It installs a callback
// first, and the opener then runs the test's steps while the window is up; line dialogs are driven
// the same way, one level deeper, through lineScript.
class SalesTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        loginSuperuser();
        // The printed titles begin with this name, as in 东方贸易销售单.
        userinfoForm->FCompanyName = "东方贸易";
        db::Query("insert into [工作人员] ([职员姓名]) values ('王五')").execSQL();
    }
    // Opens the window through its opener and runs the steps inside it.
    void open(const char* handler, GoodsDocumentForm* form, const std::function<void()>& steps) {
        modal->setCallback([form, steps](QDialog* dialog) {
            if (dialog == form) steps();
            return 0;
        });
        mainForm->RunOpener(handler);
    }
    // Adds lines through the window's 增加 and its line dialog, which stays open for each.
    static void addLines(GoodsDocumentForm* form, const QList<Entry>& entries) {
        // The collection has its own line dialog with two amounts; the order and the invoice share
        // the goods dialog.
        const bool collection = form == xsskForm;
        // The script has to be in place before AddLine, which does not return until the dialog is
        // done. It runs from the modal callback, so routeLineDialogs must have been called
        // earlier.
        lineScript = [entries, collection] {
            for (const Entry& e : entries) {
                if (collection) {
                    xssksingleForm->Edit1->setText(e.code);
                    xssksingleForm->Edit3->setText(e.first);
                    // This follows Edit3 because typing the total copies it into Edit4; in the
                    // other order the copy would replace the received amount.
                    if (!e.second.isNull()) xssksingleForm->Edit4->setText(e.second);
                    xssksingleForm->BitBtn1->click();
                } else {
                    xsddsingleForm->Edit1->setText(e.code);
                    xsddsingleForm->Edit3->setText(e.first);
                    xsddsingleForm->BitBtn1->click();
                }
            }
            (collection ? xssksingleForm->BitBtn2 : xsddsingleForm->BitBtn2)->click();
        };
        form->AddLine();  // 增加
        // Cleared so that a line dialog opened later does not enter these lines again.
        lineScript = nullptr;
    }
    // Sets a control by name, whatever its widget type. A name that yields neither a line edit nor
    // a combo box is passed over without a failure, so a misspelt control shows up later as a
    // wrong stored value.
    static void set(GoodsDocumentForm* form, const QString& name, const QString& value) {
        QWidget* w = form->control(name);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(value);
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            if (box->isEditable()) {
                box->setEditText(value);
                return;
            }
            // A box that takes no typed text is emptied by selecting nothing.
            if (value.isEmpty()) {
                box->setCurrentIndex(-1);
                return;
            }
            // Such a box can show just what is in its list, so a missing value is added first;
            // otherwise findText would return -1 and clear the selection.
            if (box->findText(value) < 0) box->addItem(value);
            box->setCurrentIndex(box->findText(value));
        }
    }
    // Clearing first makes texts() hold the messages of this attempt alone. The answer is queued
    // beforehand because the question is asked inside SaveDocumentOnExit; ok = false stands for
    // declining it.
    void save(GoodsDocumentForm* form, bool ok = true) {
        messages->clear();
        messages->answer(ok);
        form->SaveDocumentOnExit();
    }
    // The modal hook routes the line dialogs to the current script.
    void routeLineDialogs(GoodsDocumentForm* form, const std::function<void()>& steps) {
        // The callback is entered again while it is running: the opener calls it for the window,
        // steps then opens a line dialog, and that calls it for the dialog. A line dialog with no
        // script set is simply answered with 0.
        modal->setCallback([form, steps](QDialog* dialog) {
            if (dialog == form) steps();
            else if ((dialog == xsddsingleForm || dialog == xssksingleForm) && lineScript) lineScript();
            return 0;
        });
    }
    // Static because addLines is static and shares it with the callback; an empty function means
    // no dialog is expected.
    static inline std::function<void()> lineScript;
};

struct Field {
    QString control;
    QString value;
    QString message;  // empty: optional
};

// What differs between the three documents, so that one test body can serve them all. Controls and
// labels are given by name since the same value sits in different controls from window to window.
struct KindCase {
    const char* name;
    const char* handler;
    const char* right;
    // A function rather than a pointer, because the table is built during static initialisation;
    // the form variable is read when the test runs.
    GoodsDocumentForm* (*form)();
    const char* prefix;
    const char* table;
    const char* scratch;
    QList<Entry> entries;              // three lines; the second is deleted before the save
    QList<Field> fields;               // header values, the required ones in the order they are checked
    QString stored;                    // the header columns of every stored row, "|"-joined
    // Joined as number:code:figures. For the order, 1:P01:2.0:2.5:5.0 is 2 × 2.5 = 5.0, and the
    // former third line follows as number 2 with 1 × 0.8 = 0.8.
    QString storedLines;               // [序号] and the line columns after deleting line 2
    // Quantity and amount for goods lines: 2 + 1 = 3.00 and 5.0 + 0.8 = 5.80. For the collection
    // they are the open and the received sums: 400 + 0 = 400.00 and 600 + 80 = 680.00.
    QString totals;                    // the two total edits after deleting line 2
    QString titleLabel, title;
    QList<std::pair<QString, QString>> printed;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// In stored, K01 is never entered as such but follows from the customer name. Two bars in a row
// mark a field left blank: the invoice sets neither 出库方式 nor 付款方式.
const KindCase kCases[] = {
    {"sales order", "BitBtn10Click", "销售订单管理", [] () -> GoodsDocumentForm* { return xsddForm; }, "DD", "销售订单",
     "临时销售订单",
     {{"P01", "2", {}}, {"P02", "5", {}}, {"P02", "1", {}}},
     {{"Edit2", "BJ-7", ""}, {"Edit4", "华东公司", "客户名称不能为空！"}, {"ComboBox1", "王五", "业务员不能为空！"}},
     "2025-01-15|BJ-7|K01|华东公司|王五|2025-01-15|超级用户",
     "1:P01:2.0:2.5:5.0,2:P02:1.0:0.8:0.8", "3.00|5.80", "QRLabel24", "东方贸易销售订货单",
     {{"QRLabel18", "2025-01-15"}, {"QRLabel20", "BJ-7"}, {"QRLabel21", "华东公司"}, {"QRLabel22", "2025-01-15"},
      {"QRLabel23", "超级用户"}}},
    {"sales invoice", "BitBtn11Click", "销售开单管理", [] () -> GoodsDocumentForm* { return xsdForm; }, "XS", "销售开单",
     "临时销售订单",
     {{"P01", "2", {}}, {"P02", "5", {}}, {"P02", "1", {}}},
     {{"Edit2", "BJ-7", ""}, {"Edit4", "华东公司", "客户名称不能为空！"}, {"ComboBox5", "王五", "业务员不能为空！"},
      {"ComboBox1", "一号库", ""}, {"ComboBox2", "汽运", ""}, {"Edit6", "南京路1号", ""}},
     "2025-01-15|BJ-7|K01|华东公司|王五|一号库|汽运||南京路1号||超级用户",
     "1:P01:2.0:2.5:5.0,2:P02:1.0:0.8:0.8", "3.00|5.80", "QRLabel22", "东方贸易销售单",
     {{"QRLabel17", "2025-01-15"}, {"QRLabel19", "BJ-7"}, {"QRLabel20", "华东公司"}, {"QRLabel21", "超级用户"}}},
    {"sales collection", "BitBtn12Click", "销售收款管理", [] () -> GoodsDocumentForm* { return xsskForm; }, "SK", "销售收款单",
     "临时销售收款单",
     {{"P01", "1000", "600"}, {"P02", "50", {}}, {"P02", "80", "80"}},
     {{"Edit2", "BJ-7", ""}, {"Edit4", "华东公司", "客户名称不能为空！"}, {"ComboBox2", "王五", "业务员不能为空！"},
      {"ComboBox1", "支票", ""}},
     "2025-01-15|BJ-7|K01|华东公司|王五|支票|超级用户",
     "1:P01:1000.0:600.0:400.0,2:P02:80.0:80.0:0.0", "400.00|680.00", "QRLabel22", "东方贸易销售收款单",
     {{"QRLabel17", "2025-01-15"}, {"QRLabel19", "BJ-7"}, {"QRLabel20", "华东公司"}, {"QRLabel21", "超级用户"}}},
};

class EverySalesKindTest : public SalesTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // The names must stay in the order of KindCase::stored. The queries turn each comma into an
    // SQL concatenation, so a comma may appear here just between columns.
    QString headerColumns() const {
        // Wrapping the literal in QString makes this a comparison of text; two const char pointers
        // would compare addresses.
        return GetParam().table == QString("销售订单")   ? "[订货日期],[原凭证号],[客户编号],[客户名称],[业务员],[交货日期],[操作员]"
               : GetParam().table == QString("销售开单") ? "[销售日期],[原凭证号],[客户编号],[客户名称],[业务员],[仓库],"
                                                             "[运输方式],[出库方式],[收货地址],[付款方式],[操作员]"
                                                           : "[收款日期],[原凭证号],[客户编号],[客户名称],[业务员],[收款方式],[操作员]";
    }
    // Same comma rule as headerColumns, in the order of KindCase::storedLines.
    QString lineColumns() const {
        return GetParam().table == QString("销售收款单") ? "[序号],[商品编号],[总金额],[已收金额],[未收金额]"
                                                          : "[序号],[商品编号],[数量],[单价],[金额]";
    }
};

TEST_P(EverySalesKindTest, OpensWithItsRightTakesLinesRefusesBadSavesAndStoresNumberedRows) {
    const KindCase& c = GetParam();
    GoodsDocumentForm* form = c.form();

    // Without the right: refused, nothing prepared.
    addStaff("张一", "1");
    // The right is recorded with 0, which must be refused.
    addRight("张一", c.right, 0);
    LoginForm->FOperatorName = "张一";
    // A leftover line that serves twice: the refused opener must leave it, and the permitted one
    // further down must remove it.
    db::Query(QString("insert into [%1] ([序号]) values (9)").arg(c.scratch)).execSQL();
    modal->setCallback([](QDialog*) { return 0; });
    mainForm->RunOpener(c.handler);
    EXPECT_EQ(messages->texts(), QStringList({QString("对不起，你无权进行%1！").arg(c.right)}));
    EXPECT_EQ(messages->last().caption, "提示信息");
    EXPECT_EQ(count(c.scratch), 1) << "a refusal prepares nothing";
    loginSuperuser();

    // This row feeds the duplicate-number check and explains the count of 1 expected after each
    // refused or failed save.
    db::Query(QString("insert into [%1] ([凭证号]) values ('DUP-1')").arg(c.table)).execSQL();
    // A stale number that the opener has to replace with its own proposal.
    form->Edit1->setText("old");
    QString number;
    routeLineDialogs(form, [&] {
        number = form->Edit1->text();
        // Prefix, two-digit year, month and day, then a five-digit sequence. DUP-1 does not fit
        // that pattern and leaves the sequence at 00001.
        EXPECT_EQ(number, QString(c.prefix) + "250115-00001");
        EXPECT_EQ(form->DateEdit1->text(), "2025-01-15");
        EXPECT_EQ(form->textOf(form->kind().operatorControl), "超级用户");
        EXPECT_EQ(form->quantityTotal()->text(), "0.00");
        EXPECT_EQ(form->amountTotal()->text(), "0.00");
        for (const QString& name : form->kind().cleared) EXPECT_EQ(form->textOf(name), "") << name.toStdString();
        EXPECT_EQ(count(c.scratch), 0) << "the opener discards earlier lines";
        // The query behind the line list stays closed until there is a line to show.
        EXPECT_FALSE(form->linesQuery().isOpen());

        for (const Field& f : c.fields) set(form, f.control, f.value);
        EXPECT_EQ(form->textOf("Edit3"), "K01") << "the partner's code follows its name";
        addLines(form, c.entries);
        // A fatal check inside a lambda leaves the lambda alone, so the queries after RunOpener
        // still run and may fail as a consequence.
        ASSERT_EQ(form->linesQuery().recordCount(), 3);

        // Line 2 deleted: the rest are renumbered 1..n and the totals follow.
        form->linesQuery().setCurrentRow(1);
        messages->answer(true);
        form->DeleteLine();
        EXPECT_EQ(form->quantityTotal()->text() + "|" + form->amountTotal()->text(), c.totals);

        // The required fields, emptied, are refused one by one in their order.
        for (const Field& f : c.fields)
            if (!f.message.isEmpty()) set(form, f.control, "");
        // The required fields are all empty at this point. Each round is refused for the first one
        // still empty and then refills it, so the messages come out in the order of the checks.
        for (const Field& f : c.fields) {
            if (f.message.isEmpty()) continue;
            save(form);
            EXPECT_EQ(messages->texts().last(), f.message);
            EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
            EXPECT_TRUE(form->isVisible());
            set(form, f.control, f.value);
        }
        // The number is checked after the required fields, which are filled again by now;
        // otherwise their message would come instead.
        form->Edit1->setText("");
        save(form);
        EXPECT_EQ(messages->texts().last(), "凭证号不能为空！");
        form->Edit1->setText("DUP-1");
        save(form);
        EXPECT_EQ(messages->texts().last(), "该凭证号已存在！");
        EXPECT_EQ(count(c.table), 1) << "a refused save writes nothing";
        // The proposed number goes back in, since the final queries look the document up by it.
        form->Edit1->setText(number);
        set(form, "Edit3", "K01");

        // Printing before the save: the header as shown, the lines of the scratch table.
        form->PrintDocument();
        const report::Report& r = form->kind().report()->QuickRep1;
        EXPECT_EQ(r.label(c.titleLabel)->caption(), c.title);
        // Entry 1 of reportValues is the one that carries the document number.
        EXPECT_EQ(r.label(form->kind().reportValues.value(1).label)->caption(), number);
        for (const auto& [label, value] : c.printed) EXPECT_EQ(r.label(label)->caption(), value) << label.toStdString();
        EXPECT_EQ(r.detailRowCount(), 2);

        // A database failure on the second row: nothing stays, the lines stay, a retry saves.
        db::Query(QString("create temp trigger fail_second before insert on [%1] when new.[序号]=2 "
                          "begin select raise(abort, 'disk full'); end")
                      .arg(c.table))
            .execSQL();
        // The first row goes in and the trigger aborts the second. The count must still be 1, the
        // DUP-1 row, which shows that the first insert was rolled back, and the two scratch lines
        // must survive for the retry.
        save(form);
        EXPECT_TRUE(messages->texts().last().startsWith("单据没有保存：")) << messages->texts().join("|").toStdString();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(count(c.table), 1);
        EXPECT_EQ(form->linesQuery().recordCount(), 2);
        // Without this the retry would hit the same abort.
        db::Query("drop trigger fail_second").execSQL();

        save(form);
        // A successful save shows the question and nothing more.
        EXPECT_EQ(messages->texts(), QStringList({form->kind().saveQuestion}));
        EXPECT_FALSE(form->isVisible());
    });
    mainForm->RunOpener(c.handler);

    const QString where = QString(" from [%1] where [凭证号]='%2'").arg(c.table, number);
    // The header columns are joined into one text per row, and one distinct text means the rows
    // agree. In SQL a NULL makes the whole text NULL, which is not counted, so blank fields have
    // to be stored as empty strings.
    EXPECT_EQ(scalar("select count(distinct " + QString(headerColumns()).replace(",", "||'|'||") + ")" + where).toInt(), 1)
        << "every row repeats the header";
    EXPECT_EQ(scalar("select " + QString(headerColumns()).replace(",", "||'|'||") + where + " limit 1").toString(), c.stored);
    // Amounts are read as SQL reals, hence 2.0 rather than the 2.00 shown in the window.
    EXPECT_EQ(scalar("select group_concat(" + QString(lineColumns()).replace(",", "||':'||") + ")" + where).toString(),
              c.storedLines);
}

TEST_P(EverySalesKindTest, ExitWithoutLinesClosesAtOnceAndCancelDiscardsTheLines) {
    const KindCase& c = GetParam();
    GoodsDocumentForm* form = c.form();
    routeLineDialogs(form, [&] {
        // There is nothing to store, so no answer is queued; a question here would land in
        // messages and fail the next check.
        form->SaveDocumentOnExit();
        EXPECT_TRUE(messages->empty()) << "no question without lines";
        EXPECT_FALSE(form->isVisible());
    });
    mainForm->RunOpener(c.handler);

    routeLineDialogs(form, [&] {
        for (const Field& f : c.fields) set(form, f.control, f.value);
        addLines(form, {c.entries.first()});
        // Declining the question still closes the window, unlike a refused save, which keeps it
        // open.
        save(form, false);
        EXPECT_EQ(messages->texts(), QStringList({form->kind().saveQuestion}));
        EXPECT_FALSE(form->isVisible());
    });
    mainForm->RunOpener(c.handler);
    EXPECT_EQ(count(c.table), 0);

    // Opening again starts empty with the same proposed number.
    routeLineDialogs(form, [&] {
        EXPECT_EQ(count(c.scratch), 0);
        // The proposal comes from stored documents, so the declined one has not used up its
        // number.
        EXPECT_EQ(form->Edit1->text(), QString(c.prefix) + "250115-00001");
    });
    mainForm->RunOpener(c.handler);
}

TEST_P(EverySalesKindTest, AnotherDateProposesThatDaysNextNumber) {
    const KindCase& c = GetParam();
    GoodsDocumentForm* form = c.form();
    // One stored number for another day. The proposal there must be 00004 + 1 = 00005, not the
    // 00001 of an empty day.
    db::Query(QString("insert into [%1] ([凭证号],[%2]) values ('%3','2025-03-01')")
                  .arg(c.table, form->kind().dateColumn, QString(c.prefix) + "250301-00004"))
        .execSQL();
    routeLineDialogs(form, [&] {
        // Changing the date inside the open window is what triggers the new proposal.
        form->DateEdit1->setText("2025-03-01");
        EXPECT_EQ(form->Edit1->text(), QString(c.prefix) + "250301-00005");
    });
    mainForm->RunOpener(c.handler);
}

// The index is used because the case names contain spaces, which GoogleTest does not accept in
// test names.
INSTANTIATE_TEST_SUITE_P(ThreeKinds, EverySalesKindTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(SalesTest, TheOrderKeepsItsDeliveryDateAndTheInvoiceLeavesTheStockAlone) {
    // Both stock tables as text, taken before any document is saved, to be compared again after
    // the invoice.
    const QString ledger = dump("仓库清单") + dump("最终库存");
    routeLineDialogs(xsddForm, [&] {
        xsddForm->DateEdit2->setText("2025-01-10");  // before the order date: stored as entered
        set(xsddForm, "Edit4", "散客");                // not a partner: stored as typed, no code
        set(xsddForm, "ComboBox1", "赵六");            // typed freely
        addLines(xsddForm, {{"P01", "1", {}}});
        save(xsddForm);
        EXPECT_FALSE(xsddForm->isVisible());
    });
    mainForm->RunOpener("BitBtn10Click");
    // The empty place after the date is the customer code: a name that matches no partner stores
    // an empty code, not a NULL, which would blank the whole result.
    EXPECT_EQ(scalar("select [交货日期]||'|'||[客户编号]||'|'||[客户名称]||'|'||[业务员] from [销售订单]").toString(),
              "2025-01-10||散客|赵六");

    routeLineDialogs(xsdForm, [&] {
        set(xsdForm, "Edit4", "华东公司");
        set(xsdForm, "ComboBox5", "王五");
        set(xsdForm, "ComboBox1", "一号库");
        // The sale must change neither stock table, whatever quantity is sold.
        addLines(xsdForm, {{"P01", "99", {}}});
        save(xsdForm);
        EXPECT_FALSE(xsdForm->isVisible());
    });
    mainForm->RunOpener("BitBtn11Click");
    EXPECT_EQ(count("销售开单"), 1);
    EXPECT_EQ(dump("仓库清单") + dump("最终库存"), ledger);

    // The next invoice shows no warehouse or mode chosen.
    routeLineDialogs(xsdForm, [&] {
        // Neither the list items nor the text of the previous invoice may carry over.
        for (QComboBox* box : {xsdForm->ComboBox1, xsdForm->ComboBox2, xsdForm->ComboBox3, xsdForm->ComboBox4}) {
            EXPECT_EQ(box->count(), 0);
            EXPECT_EQ(box->currentText(), "");
        }
    });
    mainForm->RunOpener("BitBtn11Click");
}

// The collection line dialog ----------------------------------------------------------

class CollectionTest : public SalesTest {
protected:
    // Writes one line through the dialog with the texts as typed, in the window.
    void enter(const QString& total, const std::optional<QString>& received, const QString& salesNo = {}) {
        // Type and name come first because the dialog refuses a line without them. Edit4 is
        // written after Edit3 so that it overrides the copied total; with no received value that
        // copy is what gets stored.
        lineScript = [=] {
            xssksingleForm->ComboBox1->setEditText("五金");
            xssksingleForm->ComboBox2->setEditText("螺栓");
            xssksingleForm->Edit3->setText(total);
            if (received) xssksingleForm->Edit4->setText(*received);
            xssksingleForm->Edit5->setText(salesNo);
            xssksingleForm->BitBtn1->click();
            xssksingleForm->BitBtn2->click();
        };
        xsskForm->BitBtn1->click();
        lineScript = nullptr;
    }
    QString lastLine() {
        // The highest [序号] is the line entered last.
        return scalar("select [总金额]||'|'||[已收金额]||'|'||[未收金额] from [临时销售收款单] order by [序号] desc limit 1")
            .toString();
    }
};

TEST_F(CollectionTest, AmountsAreRoundedEachByItselfAndTheOpenAmountIsTheirDifference) {
    struct Case {
        const char* total;
        std::optional<QString> received;  // nothing: left as the total's copy
        const char* stored;
    };
    // Each amount is rounded to two places with ties to even, and the open amount is taken from
    // the rounded figures: 0.625 becomes 0.62, so 1.5 leaves 0.88. An empty text or a lone minus
    // counts as zero.
    const Case cases[] = {
        {"1000", std::nullopt, "1000.0|1000.0|0.0"},
        {"1000", "600", "1000.0|600.0|400.0"},
        {"0.125", "0", "0.12|0.0|0.12"},
        {"1.5", "0.625", "1.5|0.62|0.88"},
        {"100", "130", "100.0|130.0|-30.0"},   // received above the total: a negative open amount
        {"", "", "0.0|0.0|0.0"},
        {"-", "-", "0.0|0.0|0.0"},
        {"-50", std::nullopt, "-50.0|-50.0|0.0"},
    };
    routeLineDialogs(xsskForm, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.total);
            enter(c.total, c.received);
            EXPECT_EQ(lastLine(), c.stored);
        }
        EXPECT_EQ(messages->texts().last(), "已成功录入销售收款！");
        EXPECT_EQ(xsskForm->Edit7->text(), "371.00");  // 0 + 400 + 0.12 + 0.88 - 30
        // 1000 + 600 + 0 + 0.62 + 130 + 0 + 0 - 50.
        EXPECT_EQ(xsskForm->Edit8->text(), "1680.62");
        // Lines of zero amount are stored and numbered like the others.
        EXPECT_EQ(scalar("select group_concat([序号]) from [临时销售收款单]").toString(), "1,2,3,4,5,6,7,8");
    });
    mainForm->RunOpener("BitBtn12Click");
}

TEST_F(CollectionTest, AnAmountThatIsNoNumberIsToldAndWritesNothing) {
    routeLineDialogs(xsskForm, [&] {
        // A valid line to begin with, so that the checks at the end can tell that the refused
        // entries left it and its total alone.
        enter("100", std::nullopt);
        // The first pair fails on the total and the second on the received amount, each with a
        // message naming its own field.
        for (const auto& [total, received, message] :
             {std::tuple{"1-2", "5", "总金额必须是一个数字！"}, std::tuple{"10", "1.2.3", "已收金额必须是一个数字！"}}) {
            // Capturing by reference works since the click below runs the script before this round
            // of the loop ends.
            lineScript = [&] {
                xssksingleForm->ComboBox1->setEditText("五金");
                xssksingleForm->ComboBox2->setEditText("螺栓");
                xssksingleForm->Edit3->setText(total);
                xssksingleForm->Edit4->setText(received);
                messages->clear();
                xssksingleForm->BitBtn1->click();
                EXPECT_EQ(messages->texts(), QStringList({message}));
                // The refused dialog stays open, so it is closed here by hand.
                xssksingleForm->BitBtn2->click();
            };
            xsskForm->BitBtn1->click();
        }
        EXPECT_EQ(count("临时销售收款单"), 1);
        EXPECT_TRUE(xsskForm->linesQuery().isOpen()) << "the window's lines stay listed";
        EXPECT_EQ(xsskForm->Edit8->text(), "100.00");
    });
    mainForm->RunOpener("BitBtn12Click");
}

TEST_F(CollectionTest, TheDialogRequiresTypeAndNameFollowsTheGoodsFileAndModifiesTheStoredLine) {
    routeLineDialogs(xsskForm, [&] {
        lineScript = [&] {
            TxssksingleForm* d = xssksingleForm;
            // Both fields are empty, and the type is reported first; the name is reported once the
            // type is filled.
            d->BitBtn1->click();
            EXPECT_EQ(messages->texts().last(), "商品类型不能为空！");
            d->ComboBox1->setEditText("五金");
            d->BitBtn1->click();
            EXPECT_EQ(messages->texts().last(), "商品名称不能为空！");
            // A goods code fills type, name, model and unit; the total is copied as typed.
            d->Edit1->setText("P02");
            EXPECT_EQ(d->ComboBox2->currentText() + d->ComboBox3->currentText() + d->Edit2->text(), "螺母M8个");
            d->Edit3->setText("300");
            // The copy happens as the total is typed, before anything is written.
            EXPECT_EQ(d->Edit4->text(), "300");
            d->Edit4->setText("120");
            d->Edit5->setText("XS250110-00001");
            // Another type clears the code, unit, amounts and sales-document number.
            d->ComboBox1->lineEdit()->setText("配件");
            // Qt sends textEdited for typing but not for setText, so the signal is sent by hand to
            // reach the handling of a typed type.
            emit d->ComboBox1->lineEdit()->textEdited("配件");
            EXPECT_EQ(d->Edit1->text() + d->Edit2->text() + d->Edit3->text() + d->Edit4->text() + d->Edit5->text(), "");
            // Everything was cleared, so the line is entered afresh; the goods code also brings
            // the type back from 配件 to 五金, as the stored row shows.
            d->Edit1->setText("P02");
            d->Edit3->setText("300");
            d->Edit4->setText("120");
            d->Edit5->setText("XS250110-00001");
            d->BitBtn1->click();
            EXPECT_TRUE(d->isVisible()) << "add mode stays open";
            EXPECT_EQ(d->FLineNo, 2);
            d->BitBtn2->click();
        };
        xsskForm->BitBtn1->click();
        EXPECT_EQ(scalar("select [商品类型]||[商品名称]||[商品型号]||[单位]||'|'||[销售单号] from [临时销售收款单]").toString(),
                  "五金螺母M8个|XS250110-00001");

        // Modify shows the stored line (not the total's copy), and writes it back.
        lineScript = [&] {
            TxssksingleForm* d = xssksingleForm;
            EXPECT_EQ(d->windowTitle(), "销售收款修改");
            // Loading the stored total of 300 must not trigger the copy, or the received amount
            // would read 300.00 instead of 120.00.
            EXPECT_EQ(d->Edit3->text() + "|" + d->Edit4->text() + "|" + d->Edit5->text(), "300.00|120.00|XS250110-00001");
            d->Edit4->setText("300");
            d->BitBtn1->click();
            EXPECT_FALSE(d->isVisible()) << "modify mode closes";
        };
        xsskForm->BitBtn2->click();
        EXPECT_EQ(lastLine(), "300.0|300.0|0.0");
        // The open sum falls from 300 - 120 = 180 to 300 - 300 = 0.
        EXPECT_EQ(xsskForm->Edit7->text() + "|" + xsskForm->Edit8->text(), "0.00|300.00");
    });
    mainForm->RunOpener("BitBtn12Click");
}

TEST_F(CollectionTest, ThePrintedCollectionListsOnlyReceivedAmountsAndSalesNumbers) {
    routeLineDialogs(xsskForm, [&] {
        set(xsskForm, "Edit4", "华东公司");
        enter("1000", "600", "XS250110-00001");
        enter("50", "20", "XS250110-00002");
        // Printing fills the report from the window and its lines, so it has to come before the
        // layout below.
        xsskForm->BitBtn4->click();
        // Lays the report out as pages of positioned texts, which lets the test read what would be
        // on paper.
        const report::Document document = report::layout(xsskreportForm->QuickRep1);
        ASSERT_EQ(document.pages.size(), 1u);
        QStringList texts;
        for (const report::PageText& t : document.pages[0].texts) texts << t.text;
        // 620.00 is the sum of the received amounts, 600 + 20.
        for (const char* shown : {"东方贸易销售收款单", "SK250115-00001", "华东公司", "超级用户", "已收金额", "销售单号",
                                  "600.00", "20.00", "XS250110-00002", "620.00"})
            EXPECT_TRUE(texts.contains(shown)) << shown << " in " << texts.join("|").toStdString();
        // 1000.00 and 400.00 are the first line's total and open amount, both stored but kept off
        // the page.
        for (const char* hidden : {"总金额", "未收金额", "1000.00", "400.00", "商品类型"})
            EXPECT_FALSE(texts.contains(hidden)) << hidden;
    });
    mainForm->RunOpener("BitBtn12Click");
}

}  // namespace
