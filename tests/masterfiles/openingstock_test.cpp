// The opening-stock window and dialog: the goods choice, the save and delete with
// their ledger shift in one transaction, the refusals, the opener and the print.
#include "goods_fixture.h"

#include "masterfiles/dropdowncombo.h"
#include "masterfiles/thpdaform.h"
#include "masterfiles/tqckcform.h"
#include "masterfiles/tqckcreportform.h"
#include "masterfiles/tqckcsingleform.h"
#include "report/pagemodel.h"
#include "report/preview.h"
#include "shell/mainform.h"
#include "ui/datagrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using goods_testing::GoodsTest;

class OpeningStockTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        const int type = addType("电器");
        addGoods(type, "TV01", "电器", "电视", "X1", 1500, 1999);
        addGoods(type, "BX01", "电器", "冰箱", "X1", 2000, 2500);
        addWarehouse("一号库", "01");
        addWarehouse("二号库", "02");
        qckcForm->OpenOpeningStock();
        dialog = qckcsingleForm;
        qckcForm->BitBtn1Click();  // prepares the dialog for adding (the hook closes it)
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<report::TVornPreview*>(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GoodsTest::TearDown();
    }
    // Chooses goods by code and the warehouse by name, as the operator does.
    void enter(const QString& code, const QString& warehouse, const QString& quantity) {
        dialog->Edit1->clear();
        dialog->Edit1->setText(code);
        dialog->ComboBox4->setEditText(warehouse);  // the operator's typing runs the look-up
        dialog->Edit4->setText(quantity);
    }
    TqckcsingleForm* dialog = nullptr;
};

TEST_F(OpeningStockTest, TheGoodsAndWarehouseChoiceFillTheDialog) {
    dialog->Edit1->setText("TV01");
    EXPECT_EQ(dialog->ComboBox1->currentText(), "电器");
    EXPECT_EQ(dialog->ComboBox2->currentText(), "电视");
    EXPECT_EQ(dialog->ComboBox3->currentText(), "X1");
    EXPECT_EQ(dialog->Edit2->text(), "个");
    dialog->ComboBox4->setEditText("二号库");
    EXPECT_EQ(dialog->Edit3->text(), "02");
    dialog->Edit3->setText("01");
    EXPECT_EQ(dialog->ComboBox4->currentText(), "一号库");
    dialog->Edit4->setText("5");

    // The operator changing the name empties everything after it.
    dialog->ComboBox2->setEditText("冰");
    EXPECT_TRUE(dialog->ComboBox3->currentText().isEmpty());
    EXPECT_TRUE(dialog->ComboBox4->currentText().isEmpty());
    for (QLineEdit* e : {dialog->Edit1, dialog->Edit2, dialog->Edit3, dialog->Edit4}) EXPECT_TRUE(e->text().isEmpty());
    EXPECT_EQ(dialog->ComboBox1->currentText(), "电器");

    // The cascade: names of the type, models of the name, a model gives code and unit.
    dialog->ComboBox2DropDown();
    EXPECT_EQ(dialog->ComboBox2->count(), 2);
    dialog->ComboBox2->setEditText("冰箱");
    dialog->ComboBox3DropDown();
    ASSERT_EQ(dialog->ComboBox3->count(), 1);
    emit dialog->ComboBox3->textActivated("X1");
    EXPECT_EQ(dialog->Edit1->text(), "BX01");
    dialog->ComboBox4DropDown();
    EXPECT_EQ(dialog->ComboBox4->count(), 2);

    // The picker writes its code into Edit1.
    modal->setCallback([&](QDialog* d) {
        EXPECT_EQ(hpdaForm->FPickMode, kPickForOpeningStock);
        hpdaForm->ADODS_hpda.locate("商品编号", "TV01");
        hpdaForm->DBGrid1DblClick();
        return 0;
    });
    dialog->SpeedButton1->click();
    EXPECT_EQ(dialog->Edit1->text(), "TV01");
    EXPECT_EQ(dialog->ComboBox2->currentText(), "电视");
}

TEST_F(OpeningStockTest, AddChangeAndDeleteShiftTheLedger) {
    // A receipt of 3.33 was posted before the opening stock was entered.
    addLedgerRow("2025-01-03", "电视", "一号库", 0, 3.33, 0);
    setCurrentStock("电视", "一号库", 3.33);

    // A quantity with more decimals is rounded on entry (halves to even), so the row's
    // opening and closing differ by exactly the receipt.
    enter("TV01", "一号库", "1.125");
    dialog->BitBtn1Click();
    EXPECT_EQ(messages->texts(), QStringList({"货品期初库存增加成功！"}));
    EXPECT_EQ(scalar("select [期初库存] from [期初库存]").toDouble(), 1.12) << "stored rounded";
    EXPECT_EQ(scalar("select [仓库编号] from [期初库存]").toString(), "01");
    EXPECT_EQ(ledger("电视", "一号库"), (QList<std::pair<double, double>>{{1.12, 4.45}}));
    EXPECT_DOUBLE_EQ(currentStock("电视", "一号库").toDouble(), 4.45);
    EXPECT_EQ(qckcForm->Edit1->text(), "1.12");
    EXPECT_TRUE(dialog->Edit1->text().isEmpty()) << "emptied for the next one";
    EXPECT_LEDGER_CONSISTENT();

    // A second one in the same warehouse is refused; in another warehouse it is a first row.
    messages->clear();
    enter("TV01", "一号库", "3");
    dialog->BitBtn1Click();
    EXPECT_EQ(messages->texts(), QStringList({"该仓库已存在该商品的期初库存！"}));
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
    EXPECT_TRUE(dialog->ComboBox3->currentText().isEmpty());
    EXPECT_TRUE(dialog->ComboBox4->currentText().isEmpty());
    EXPECT_EQ(count("期初库存"), 1);
    dialog->ComboBox4->setEditText("二号库");
    dialog->BitBtn1Click();  // the model is empty now: no such goods item
    EXPECT_EQ(messages->last().text, "该商品未建立货品档案，无法录入！");
    enter("TV01", "二号库", "");
    dialog->BitBtn1Click();
    EXPECT_EQ(count("期初库存"), 2);
    EXPECT_EQ(scalar("select [期初库存] from [期初库存] where [存放仓库]='二号库'").toDouble(), 0) << "empty is 0";
    EXPECT_EQ(ledger("电视", "二号库"), (QList<std::pair<double, double>>{{0, 0}}));
    EXPECT_LEDGER_CONSISTENT();

    // 修改 then 确定 without an edit shows the stored value and moves nothing.
    ASSERT_TRUE(qckcForm->ADODS_qckc.locate("存放仓库", "一号库"));
    modal->setCallback([&](QDialog* d) {
        if (d != dialog) return 0;
        EXPECT_EQ(dialog->Edit4->text(), "1.12");
        dialog->BitBtn1->click();
        return 0;
    });
    qckcForm->BitBtn2Click();
    EXPECT_EQ(ledger("电视", "一号库"), (QList<std::pair<double, double>>{{1.12, 4.45}}));
    EXPECT_DOUBLE_EQ(currentStock("电视", "一号库").toDouble(), 4.45);

    // Change: only the quantity can change.
    ASSERT_TRUE(qckcForm->ADODS_qckc.locate("存放仓库", "一号库"));
    modal->setCallback([&](QDialog* d) {
        if (d != dialog) return 0;
        EXPECT_EQ(dialog->windowTitle(), "期初库存修改");
        EXPECT_EQ(dialog->Edit4->text(), "1.12");
        EXPECT_FALSE(dialog->ComboBox2->isEnabled());
        EXPECT_FALSE(dialog->SpeedButton1->isEnabled());
        dialog->Edit4->setText("10");
        dialog->BitBtn1->click();
        return 0;
    });
    qckcForm->BitBtn2Click();
    EXPECT_EQ(scalar("select [期初库存] from [期初库存] where [存放仓库]='一号库'").toDouble(), 10);
    EXPECT_EQ(ledger("电视", "一号库"), (QList<std::pair<double, double>>{{10, 13.33}}));
    EXPECT_EQ(currentStock("电视", "一号库").toDouble(), 13.33);
    EXPECT_EQ(qckcForm->Edit1->text(), "10.00");
    EXPECT_LEDGER_CONSISTENT();

    // Delete: the row and its shift together.
    messages->clear();
    ASSERT_TRUE(qckcForm->ADODS_qckc.locate("存放仓库", "一号库"));
    qckcForm->BitBtn3Click();
    EXPECT_EQ(messages->texts(), QStringList({"您确定删除本记录吗？"}));
    EXPECT_EQ(count("期初库存"), 1);
    EXPECT_EQ(ledger("电视", "一号库"), (QList<std::pair<double, double>>{{0, 3.33}}));
    EXPECT_EQ(currentStock("电视", "一号库").toDouble(), 3.33);
    EXPECT_EQ(qckcForm->Edit1->text(), "0.00");
    EXPECT_LEDGER_CONSISTENT();
}

// Lowering or deleting an opening stock takes stock from every ledger day, as an issue
// on the first day would: refused, before anything is written, when a later day needs it.
TEST_F(OpeningStockTest, ALoweredOrDeletedOpeningStockMayNotTakeWhatALaterDayNeeds) {
    enter("TV01", "一号库", "10");
    dialog->BitBtn1Click();
    // An issue of 8 the next day.
    addLedgerRow("2025-01-16", "电视", "一号库", 10, 0, 8);
    setCurrentStock("电视", "一号库", 2);
    const auto state = [] {
        QString rows;
        for (const char* table : {"期初库存", "仓库清单", "最终库存"}) {
            db::Query q(QString("select * from [%1] order by rowid").arg(table));
            q.open();
            for (q.first(); !q.eof(); q.next())
                for (int c = 0; c < q.fieldCount(); ++c) rows += q.field(c).asString() + (c + 1 < q.fieldCount() ? "|" : "\n");
        }
        return rows;
    };
    const auto change = [&](const QString& quantity) {
        ASSERT_TRUE(qckcForm->ADODS_qckc.locate("存放仓库", "一号库"));
        modal->setCallback([&](QDialog* d) {
            if (d != dialog) return 0;
            dialog->Edit4->setText(quantity);
            dialog->BitBtn1->click();
            return 0;
        });
        messages->clear();
        qckcForm->BitBtn2Click();
    };

    QString before = state();
    change("2");
    EXPECT_EQ(messages->texts(), QStringList({"一号库中商品 电器/电视/X1 库存不足：2025-01-16 的库存 2.00，出库 8.00！"}));
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    EXPECT_EQ(state(), before) << "nothing written";
    EXPECT_EQ(dialog->Edit4->text(), "2") << "what was typed stays";
    EXPECT_TRUE(qckcForm->ADODS_qckc.isOpen());

    change("8");  // takes the stock to 0 on the 16th: allowed
    EXPECT_TRUE(messages->empty()) << messages->texts().join("|").toStdString();
    EXPECT_EQ(ledger("电视", "一号库"), (QList<std::pair<double, double>>{{8, 8}, {8, 0}}));
    EXPECT_EQ(currentStock("电视", "一号库").toDouble(), 0);

    // Deleting it would take 8 from the 16th's 0: refused before the question.
    before = state();
    ASSERT_TRUE(qckcForm->ADODS_qckc.locate("存放仓库", "一号库"));
    messages->clear();
    qckcForm->BitBtn3Click();
    EXPECT_EQ(messages->texts(), QStringList({"一号库中商品 电器/电视/X1 库存不足：2025-01-16 的库存 0.00，出库 8.00！"}));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(qckcForm->Edit1->text(), "8.00");

    // A negative opening stock is stock below zero from its first day, with or without rows.
    change("-1");
    EXPECT_EQ(messages->texts(), QStringList({"一号库中商品 电器/电视/X1 库存不足：2025-01-15 的库存 8.00，出库 9.00！"}));
    modal->setCallback({});
    qckcForm->BitBtn1Click();
    messages->clear();
    enter("TV01", "二号库", "-1");
    dialog->BitBtn1Click();
    EXPECT_EQ(messages->texts(), QStringList({"二号库中商品 电器/电视/X1 库存不足：2025-01-15 的库存 0.00，出库 1.00！"}));
    EXPECT_EQ(state(), before);
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(OpeningStockTest, AFailedShiftRollsTheSaveBackAndKeepsWhatWasTyped) {
    addLedgerRow("2025-01-03", "电视", "一号库", 0, 5, 0);
    setCurrentStock("电视", "一号库", 5);
    exec("create temp trigger fail_shift before update on [最终库存] begin select raise(abort, '磁盘已满'); end");
    enter("TV01", "一号库", "10");
    dialog->BitBtn1Click();
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->last().text.startsWith("期初库存未保存")) << messages->last().text.toStdString();
    EXPECT_TRUE(messages->last().text.contains("磁盘已满"));
    EXPECT_EQ(count("期初库存"), 0);
    EXPECT_EQ(ledger("电视", "一号库"), (QList<std::pair<double, double>>{{0, 5}}));
    EXPECT_EQ(dialog->Edit4->text(), "10");
    EXPECT_EQ(dialog->ComboBox4->currentText(), "一号库");
    EXPECT_TRUE(qckcForm->ADODS_qckc.isOpen()) << "the list shows its rows again";
    EXPECT_LEDGER_CONSISTENT();

    // The delete's shift fails likewise: the row stays.
    exec("drop trigger fail_shift");
    dialog->BitBtn1Click();
    ASSERT_EQ(count("期初库存"), 1);
    exec("create temp trigger fail_shift before update on [仓库清单] begin select raise(abort, '磁盘已满'); end");
    messages->clear();
    qckcForm->BitBtn3Click();
    EXPECT_EQ(count("期初库存"), 1);
    EXPECT_EQ(ledger("电视", "一号库"), (QList<std::pair<double, double>>{{10, 15}}));
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_EQ(qckcForm->Edit1->text(), "10.00");
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(OpeningStockTest, RefusalsAndAQuantityThatIsNoNumberWriteNothing) {
    dialog->BitBtn1Click();
    dialog->ComboBox1->setEditText("电器");
    dialog->BitBtn1Click();
    dialog->ComboBox2->setEditText("电视");
    dialog->BitBtn1Click();
    EXPECT_EQ(messages->texts(), QStringList({"商品类型不能为空！", "商品名称不能为空！", "存放仓库不能为空！"}));
    messages->clear();
    enter("TV01", "一号库", "1.2.3");
    dialog->BitBtn1Click();
    EXPECT_EQ(messages->texts(), QStringList({"期初库存必须是数字！"}));
    EXPECT_EQ(count("期初库存"), 0);
    EXPECT_EQ(count("仓库清单"), 0);
    EXPECT_TRUE(qckcForm->ADODS_qckc.isOpen());
}

TEST_F(OpeningStockTest, OpenerTotalsTheListAndRefusesWithoutTheRight) {
    exec("insert into [期初库存] ([商品编号],[商品类型],[商品名称],[商品型号],[存放仓库],[期初库存]) values"
         "('TV01','电器','电视','X1','一号库',2.5),('BX01','电器','冰箱','X1','一号库',4)");
    qckcForm->ExitList();
    addStaff("张一", "1");
    addRight("张一", "期初库存设置", 0);
    LoginForm->FOperatorName = "张一";
    mainForm->RunOpener("BitBtn8Click");
    EXPECT_EQ(messages->texts(), QStringList({"对不起，你无权进行期初库存设置！"}));
    const int shownBefore = modal->shown().size();

    exec("update [工作人员操作权限] set [操作权限]=1");
    modal->setCallback([&](QDialog* d) {
        EXPECT_EQ(d, qckcForm);
        EXPECT_EQ(qckcForm->Edit1->text(), "6.50");
        EXPECT_EQ(qckcForm->ADODS_qckc.fieldByName("商品编号").asString(), "BX01") << "sorted on the code";
        EXPECT_TRUE(qckcForm->DBGrid1->isColumnHidden(0));
        return 0;
    });
    mainForm->RunOpener("BitBtn8Click");
    EXPECT_EQ(modal->shown().size(), shownBefore + 1);

    report::setCompanyNameProvider([] { return QStringLiteral("华泰商贸"); });
    qckcForm->BitBtn4Click();
    report::TVornPreview* preview = report::previewOf(qckcreportForm->QuickRep1);
    ASSERT_NE(preview, nullptr);
    const report::Page& page = preview->QRPreview1->document().pages[0];
    EXPECT_EQ(page.find("QRLabel14")->text, "华泰商贸期初库存报表");
    EXPECT_EQ(page.textsOf(report::BandKind::Detail).size(), 16);
    report::setCompanyNameProvider({});
}

}  // namespace
