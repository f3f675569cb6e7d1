// The payment registration: its opener, the checks and the row it saves on 确定.
#include "money_fixture.h"

#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "trade/tfkdjform.h"
#include "ui/dateedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The fixture drives the form through its real opener and then reads the table back. A test passes
// its steps to openPayment, which runs them while the dialog is shown, and afterwards compares
// payments() or count() with the expected rows.
class PaymentTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The order matters to the save test, which picks index 1 of the supplier list and expects
        // 西北公司, the second name.
        db::Query("insert into [往来单位] ([单位编号],[单位名称]) values ('K01','华东公司'), ('K02','西北公司')").execSQL();
        LoginForm->FOperatorName = "超级用户";
    }
    // The steps run inside the modal callback, so they have finished when RunOpener returns. That
    // is why the callers' lambdas may capture locals by reference, and why checks on the stored
    // rows can follow the call directly.
    void openPayment(const std::function<void()>& steps) {
        modal->setCallback([steps](QDialog* dialog) {
            if (dialog == fkdjForm) steps();
            return 0;
        });
        mainForm->RunOpener("BitBtn37Click");
    }
    QStringList payments() {
        // Joining with || gives NULL as soon as one column is NULL. An expected row such as
        // "…|李四|||0.0||" therefore also proves that the blank fields were saved as empty text.
        db::Query q("select [付款日期]||'|'||[付款单号]||'|'||[采购员]||'|'||[供货商]||'|'||[款项说明]||'|'||[付款金额]||'|'||"
                    "[付款方式]||'|'||[备注] from [采购付款单] order by [编号]");
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) out << q.field(0).asString();
        return out;
    }
};

TEST_F(PaymentTest, OpenerChecksItsRightAndStartsANewPayment) {
    addStaff("张一", "1");
    // The value 0 denies the right, so the opener must stop with its message before any dialog is
    // shown.
    addRight("张一", "采购付款管理", 0);
    LoginForm->FOperatorName = "张一";
    mainForm->RunOpener("BitBtn37Click");
    EXPECT_EQ(messages->texts(), QStringList({"对不起，你无权进行采购付款管理！"}));
    EXPECT_EQ(messages->last().caption, "Marbex");
    EXPECT_TRUE(modal->shown().isEmpty());

    LoginForm->FOperatorName = "超级用户";
    // Leftover text is planted in the form, so that the empty fields seen below prove that the
    // opener clears them.
    fkdjForm->Edit4->setText("old");
    fkdjForm->Memo1->setPlainText("old");
    openPayment([&] {
        EXPECT_EQ(fkdjForm->windowTitle(), "付款登记");
        // The number is FK, the date as yymmdd and a five-digit counter: 2025-01-15 with no
        // payment stored gives FK250115-00001.
        EXPECT_EQ(fkdjForm->Edit1->text(), "FK250115-00001");
        EXPECT_TRUE(fkdjForm->Edit1->isReadOnly());
        EXPECT_EQ(fkdjForm->DateEdit1->text(), "2025-01-15");
        EXPECT_TRUE(fkdjForm->Edit4->text().isEmpty());
        EXPECT_TRUE(fkdjForm->Memo1->toPlainText().isEmpty());
        EXPECT_TRUE(fkdjForm->ComboBox3->currentText().isEmpty());
        QStringList modes;
        for (int i = 0; i < fkdjForm->ComboBox3->count(); ++i) modes << fkdjForm->ComboBox3->itemText(i);
        EXPECT_EQ(modes, QStringList({"现金", "支票", "电汇"}));
    });
}

TEST_F(PaymentTest, OkSavesOneRowAsEnteredAndNumbersPerDay) {
    openPayment([&] {
        // The blanks around the buyer and around the remark below are trimmed on saving, as the
        // expected first row shows.
        fkdjForm->Edit4->setText(" 李四 ");
        // The handler that fills the supplier list is called directly; an index can only be chosen
        // once the list has its entries.
        fkdjForm->ComboBox2DropDown();
        EXPECT_EQ(fkdjForm->ComboBox2->count(), 2);
        fkdjForm->ComboBox2->setCurrentIndex(1);
        fkdjForm->Edit2->setText("货款");
        fkdjForm->Edit3->setText("12.345");
        // This method is not one of the three listed ones, and the typed text is saved as it
        // stands.
        fkdjForm->ComboBox3->setEditText("承兑汇票");
        fkdjForm->Memo1->setPlainText("  首付 ");
        fkdjForm->BitBtn1->click();
        EXPECT_EQ(messages->texts(), QStringList({"已成功录入付款登记单！"}));
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
        EXPECT_FALSE(fkdjForm->isVisible());
    });
    openPayment([&] {
        EXPECT_EQ(fkdjForm->Edit1->text(), "FK250115-00002");
        fkdjForm->Edit4->setText("李四");
        fkdjForm->BitBtn1->click();
    });
    openPayment([&] {
        // Changing the date renumbers the payment, and the counter starts again for the new day:
        // after 00002 on the 15th comes 00001 on the 16th.
        fkdjForm->DateEdit1->setText("2025-01-16");
        EXPECT_EQ(fkdjForm->Edit1->text(), "FK250116-00001");
        fkdjForm->Edit4->setText("王五");
        // A lone minus sign passes the number check and is stored as 0.0, the same as the
        // untouched amount of the second payment.
        fkdjForm->Edit3->setText("-");
        fkdjForm->BitBtn1->click();
    });
    EXPECT_EQ(payments(), QStringList({"2025-01-15|FK250115-00001|李四|西北公司|货款|12.345|承兑汇票|首付",
                                       "2025-01-15|FK250115-00002|李四|||0.0||",
                                       "2025-01-16|FK250116-00001|王五|||0.0||"}));
}

TEST_F(PaymentTest, ChecksRefuseAndWriteNothing) {
    // This row supplies the used number for the third step and is the one row that every count
    // below expects.
    db::Query("insert into [采购付款单] ([付款日期],[付款单号]) values ('2025-01-01','FK250101-00001')").execSQL();
    openPayment([&] {
        struct Step {
            std::function<void()> change;
            const char* message;
            QWidget* focus;
        };
        // The steps build on each other: each change cures the previous complaint and leaves one
        // new fault. They thereby also fix the order of the checks: buyer, missing number, used
        // number, amount. A number of one blank counts as missing.
        const Step steps[] = {
            {[] {}, "采购员不能为空！", fkdjForm->Edit4},
            {[] {
                 fkdjForm->Edit4->setText("李四");
                 fkdjForm->Edit1->setText(" ");
             },
             "付款单号不能为空！", fkdjForm->Edit1},
            {[] { fkdjForm->Edit1->setText("FK250101-00001"); }, "该付款单号已使用，请输入其它单号！", fkdjForm->Edit1},
            {[] {
                 fkdjForm->Edit1->setText("FK250115-00001");
                 fkdjForm->Edit3->setText("1.2.3");
             },
             "付款金额必须是数字！", fkdjForm->Edit3},
        };
        for (const Step& s : steps) {
            s.change();
            // Without clearing, the texts would still hold the previous step's message and the
            // exact comparison would fail.
            messages->clear();
            fkdjForm->BitBtn1->click();
            EXPECT_EQ(messages->texts(), QStringList({QString(s.message)}));
            EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
            EXPECT_EQ(messages->last().caption, "Marbex");
            EXPECT_EQ(fkdjForm->focusWidget(), s.focus) << s.message;
            EXPECT_TRUE(fkdjForm->isVisible());
            EXPECT_EQ(count("采购付款单"), 1);
        }
        fkdjForm->BitBtn2->click();  // 取消 writes nothing
        EXPECT_FALSE(fkdjForm->isVisible());
    });
    EXPECT_EQ(count("采购付款单"), 1);
}

}  // namespace
