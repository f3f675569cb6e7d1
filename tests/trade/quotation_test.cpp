// The quotation: rows written at once through its dialog, listed per customer, printed.
#include "../stock/stock_fixture.h"

#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "report/report.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/userinfoform.h"
#include "trade/tbjdform.h"
#include "trade/tbjdreportform.h"
#include "trade/tbjdsingleform.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using testing_support::StockTest;

// Unlike the purchase windows, the quotation has no scratch table and no final save: each
// confirmed row goes straight into 报价单. The tests therefore check the stored rows while the window
// is still open. The steps drive the window, and dialogScript drives the row dialog that opens on
// top of it.
class QuotationTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        loginSuperuser();
    }
    void openQuotation(const std::function<void()>& steps) {
        // The script is looked up when the dialog opens, so a test can replace it between two
        // clicks. With no script set, the dialog returns at once.
        modal->setCallback([this, steps](QDialog* dialog) {
            if (dialog == bjdForm) steps();
            else if (dialog == bjdsingleForm && dialogScript) dialogScript();
            return 0;
        });
        mainForm->RunOpener("BitBtn9Click");
    }
    // The customer's rows as stored: goods name, price, description.
    QStringList rowsOf(const QString& customer) {
        // The name is compared exactly, and ordering by 编号 keeps the rows in a fixed order, so an
        // expected list can be compared position by position. A NULL in any joined column would
        // turn the whole text into NULL.
        db::Query q("select [商品编号]||'|'||[商品名称]||'|'||[单位]||'|'||[单价]||'|'||[货品描述] from [报价单] "
                    "where [客户名称]=:khmc order by [编号]");
        q.setParam("khmc", customer);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) out << q.field(0).asString();
        return out;
    }
    std::function<void()> dialogScript;
};

TEST_F(QuotationTest, TheOpenerChecksItsRightAndOnlyEmptiesTheCustomer) {
    addStaff("张一", "1");
    addRight("张一", "销售报价单管理", 0);
    LoginForm->FOperatorName = "张一";
    mainForm->RunOpener("BitBtn9Click");
    // The message says 报价单管理 while the right is stored as 销售报价单管理, and its caption differs from
    // the purchase windows' too.
    EXPECT_EQ(messages->texts(), QStringList({"对不起，你无权进行报价单管理！"}));
    EXPECT_EQ(messages->last().caption, "提示信息");

    loginSuperuser();
    // The stored row must outlive the opening: the opener clears the customer's name on the window
    // but not the table.
    db::Query("insert into [报价单] ([客户名称],[商品名称]) values ('华东公司','螺栓')").execSQL();
    bjdForm->Edit1->setText("华东公司");
    openQuotation([&] {
        EXPECT_TRUE(bjdForm->Edit1->text().isEmpty());
        EXPECT_FALSE(bjdForm->ADOQ_bjd.isOpen()) << "the list stays closed until a customer is named";
    });
    EXPECT_EQ(count("报价单"), 1) << "the quotation keeps its rows";
}

TEST_F(QuotationTest, RowsAreAddedChangedAndDeletedAtOnce) {
    openQuotation([&] {
        // Without a customer the add button only complains; no script is set yet, so none could
        // run.
        bjdForm->BitBtn1->click();
        EXPECT_EQ(messages->texts(), QStringList({"客户名称不能为空！"}));

        bjdForm->Edit1->setText("华东公司");
        messages->clear();
        dialogScript = [&] {
            EXPECT_EQ(bjdsingleForm->windowTitle(), "报价单录入");
            // A known goods number fills the goods, its unit and the sales price.
            bjdsingleForm->Edit4->setText("P01");
            EXPECT_EQ(bjdsingleForm->ComboBox2->currentText(), "螺栓");
            EXPECT_EQ(bjdsingleForm->Edit2->text(), "2.5000");
            // Prices are kept to four decimals, so 12.34567 is stored as 12.3457.
            bjdsingleForm->Edit2->setText("12.34567");
            bjdsingleForm->Edit3->setText(" 镀锌 ");
            bjdsingleForm->BitBtn1->click();
            EXPECT_EQ(bjdForm->ADOQ_bjd.recordCount(), 1) << "listed at once";
            // The same goods item again, with an empty price; then one not in the goods file.
            bjdsingleForm->Edit4->setText("P01");
            // The goods number has just proposed a price, so it is cleared on purpose; an empty
            // price is stored as 0.0. The same goods may appear twice for one customer.
            bjdsingleForm->Edit2->clear();
            bjdsingleForm->BitBtn1->click();
            // Goods outside the goods file are accepted with just a type and a name. The stored
            // row has neither number nor unit, so P01 from the previous entry was not carried
            // over.
            bjdsingleForm->ComboBox1->setEditText("工具");
            bjdsingleForm->ComboBox2->setEditText("扳手");
            bjdsingleForm->Edit2->setText("8");
            bjdsingleForm->BitBtn1->click();
            bjdsingleForm->BitBtn2->click();
        };
        // The click returns after the script has entered all three rows and closed the dialog, so
        // the results can be checked right away.
        bjdForm->BitBtn1->click();
        EXPECT_EQ(messages->texts().count("商品已成功录入报价单！"), 3);
        EXPECT_EQ(rowsOf("华东公司"), QStringList({"P01|螺栓|个|12.3457|镀锌", "P01|螺栓|个|0.0|", "|扳手||8.0|"}));
        EXPECT_EQ(bjdForm->ADOQ_bjd.recordCount(), 3);

        // Modify the first row: the dialog shows it as stored.
        bjdForm->ADOQ_bjd.setCurrentRow(0);
        dialogScript = [&] {
            EXPECT_EQ(bjdsingleForm->windowTitle(), "报价单修改");
            EXPECT_EQ(bjdsingleForm->Edit2->text(), "12.3457");
            EXPECT_EQ(bjdsingleForm->Edit3->text(), "镀锌");
            bjdsingleForm->Edit2->setText("11");
            bjdsingleForm->BitBtn1->click();
            EXPECT_FALSE(bjdsingleForm->isVisible()) << "a change closes the dialog";
        };
        bjdForm->BitBtn2->click();
        EXPECT_EQ(rowsOf("华东公司").first(), "P01|螺栓|个|11.0|镀锌");
        // The dialog does not show the customer's name as a field checked here, so this makes sure
        // that the change has kept it in the row.
        EXPECT_EQ(scalar("select [客户名称] from [报价单] order by [编号] limit 1").toString(), "华东公司");

        // Delete the second row; Cancel keeps a row.
        bjdForm->ADOQ_bjd.setCurrentRow(1);
        // The same row is tried twice: declining leaves all three rows, and agreeing removes the
        // second one, priced 0.0.
        messages->answer(false);
        bjdForm->BitBtn3->click();
        EXPECT_EQ(count("报价单"), 3);
        messages->answer(true);
        bjdForm->BitBtn3->click();
        EXPECT_EQ(rowsOf("华东公司"), QStringList({"P01|螺栓|个|11.0|镀锌", "|扳手||8.0|"}));
        EXPECT_EQ(bjdForm->ADOQ_bjd.recordCount(), 2);
        bjdForm->BitBtn6->click();
        EXPECT_FALSE(bjdForm->ADOQ_bjd.isOpen());
    });
}

TEST_F(QuotationTest, TheDialogRefusesMissingGoodsAndAPriceThatIsNoNumber) {
    openQuotation([&] {
        bjdForm->Edit1->setText("散客");
        dialogScript = [&] {
            struct Case {
                QString type, name, price;
                const char* message;
            };
            // Each case has a single fault, so the message can only come from the check meant. A
            // name of one blank counts as empty, and "1-2" consists of permitted-looking
            // characters but is no number.
            const Case cases[] = {{"", "螺栓", "1", "商品类型不能为空！"},
                                  {"五金", " ", "1", "商品名称不能为空！"},
                                  {"五金", "螺栓", "1-2", "单价必须是一个数字！"}};
            for (const Case& c : cases) {
                messages->clear();
                // All three fields are set again in each round, so nothing from the previous case
                // can influence the next.
                bjdsingleForm->ComboBox1->setEditText(c.type);
                bjdsingleForm->ComboBox2->setEditText(c.name);
                bjdsingleForm->Edit2->setText(c.price);
                bjdsingleForm->BitBtn1->click();
                EXPECT_EQ(messages->texts(), QStringList({c.message}));
                EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
            }
            // A refusal keeps the dialog open, so the script closes it through the cancel button
            // once all cases are done.
            bjdsingleForm->BitBtn2->click();
        };
        bjdForm->BitBtn1->click();
        EXPECT_EQ(count("报价单"), 0);
        EXPECT_TRUE(bjdForm->ADOQ_bjd.isOpen()) << "a refused row leaves the list as it was";
    });
}

TEST_F(QuotationTest, TheCustomerListAndThePrintedList) {
    // The third row's name merely begins with the customer's name; it would slip into the list if
    // names were matched by their beginning.
    db::Query("insert into [报价单] ([客户名称],[商品编号],[商品名称],[单价]) values ('华东公司','P01','螺栓',2.2), "
              "('华东公司','P02','螺母',0.9), ('华东公司 x','P02','螺母',0.7)")
        .execSQL();
    userinfoForm->FCompanyName = "东方贸易";
    openQuotation([&] {
        bjdForm->SpeedButton1->click();
        ASSERT_TRUE(bjdForm->ListBox1->isVisible());
        // One entry is offered although the rows above carry two different names.
        ASSERT_EQ(bjdForm->ListBox1->count(), 1);
        bjdForm->ListBox1->setCurrentRow(0);
        // Setting the current row does not count as a click, so the handler is called directly to
        // take over the name and hide the list.
        bjdForm->ListBox1Click();
        EXPECT_EQ(bjdForm->Edit1->text(), "华东公司");
        EXPECT_FALSE(bjdForm->ListBox1->isVisible());
        EXPECT_EQ(bjdForm->ADOQ_bjd.recordCount(), 2) << "only exactly that name";

        bjdForm->BitBtn4->click();
        const report::Report& r = bjdreportForm->QuickRep1;
        EXPECT_EQ(r.label("QRLabel8")->caption(), "东方贸易报价单");
        // The report prints the window's own query, so it contains the same two rows as the list
        // on screen.
        EXPECT_EQ(r.dataSet(), &bjdForm->ADOQ_bjd);
        EXPECT_EQ(r.detailRowCount(), 2);
    });
}

}  // namespace
