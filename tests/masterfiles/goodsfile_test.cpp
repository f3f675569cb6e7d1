// The goods file: the goods dialog's add, change and refusals, delete, the pick modes,
// the rights of the pickers, the query and the printed list.
#include "goods_fixture.h"

#include "masterfiles/goodstypetree.h"
#include "masterfiles/thpdacxform.h"
#include "masterfiles/thpdaform.h"
#include "masterfiles/thpdareportform.h"
#include "masterfiles/thpdasingleform.h"
#include "masterfiles/dropdowncombo.h"
#include "report/pagemodel.h"
#include "report/preview.h"
#include "report/reportform.h"
#include "shell/mainform.h"
#include "ui/datagrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using goods_testing::GoodsTest;

class GoodsFileTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        tv = addType("电视");
        addWarehouse("一号库", "01");
        addWarehouse("二号库", "02");
    }
    // Previews opened by a print are closed here so that none reaches the next test. Objects
    // marked for deferred deletion normally wait for the event loop, so their deletion is forced
    // before the base class takes the shell down.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<report::TVornPreview*>(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GoodsTest::TearDown();
    }
    // Fills the goods dialog and presses 确定 while the dialog is shown by button.
    void runDialog(QPushButton* button, const std::function<void()>& fill) {
        modal->setCallback([&](QDialog* d) {
            // The hook sees every dialog shown modally; those other than the goods dialog are let
            // through untouched.
            if (d == hpdasingleForm) {
                fill();
                hpdasingleForm->BitBtn1->click();
            }
            return 0;
        });
        button->click();
        // The callback refers to this call's arguments and must not outlive it.
        modal->setCallback({});
    }
    // Goes through the chooser as the operator would: open it, select a node, confirm. Node 0 is
    // the tree's root, so with the single type from SetUp index 1 is 电视.
    void chooseType(int nodeIndex) {
        hpdasingleForm->SpeedButton1Click();
        hpdasingleForm->TreeView1->setCurrentItem(NodeAt(hpdasingleForm->TreeView1, nodeIndex));
        hpdasingleForm->BitBtn3Click();
    }
    // Change, delete and pick act on the current row, so tests call this first to choose it.
    bool selectGoods(const QString& code) { return hpdaForm->ADODS_hpda.locate("商品编号", code); }
    int tv = 0;
};

TEST_F(GoodsFileTest, AddKeepsTheDialogOpenWithTheTypeAndRefusesADuplicateCode) {
    hpdaForm->Prepare(kGoodsMaintenance);
    runDialog(hpdaForm->BitBtn1, [&] {
        chooseType(1);
        // The spaces must be gone from the stored code, which is checked as "TV01" below.
        hpdasingleForm->Edit1->setText(" TV01 ");
        hpdasingleForm->Edit3->setText("电视机");
        hpdasingleForm->Edit4->setText("X1");
        hpdasingleForm->Edit5->setText("台");
        hpdasingleForm->Edit7->setText("1500.5");
        // A lone "-" is accepted as a price and stored as 0. The opening stock is never filled in
        // and is stored as 0 too.
        hpdasingleForm->Edit8->setText("-");
    });
    EXPECT_EQ(messages->texts(), QStringList({"货品档案增加成功！"}));
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
    db::Query row("select * from [货品档案]");
    row.open();
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.fieldByName("父结点").asInteger(), tv);
    EXPECT_EQ(row.fieldByName("商品编号").asString(), "TV01");
    EXPECT_EQ(row.fieldByName("商品类型").asString(), "电视");
    EXPECT_EQ(row.fieldByName("进货价格").asFloat(), 1500.5);
    EXPECT_EQ(row.fieldByName("销售价格").asFloat(), 0);
    EXPECT_EQ(row.fieldByName("原始库存").asFloat(), 0);
    // The dialog stays for the next item of the same type.
    EXPECT_EQ(hpdasingleForm->Edit2->text(), "电视");
    // Text and id of the type are kept together, because the next item needs both: the name for
    // its own column and the id for its place in the tree.
    EXPECT_EQ(hpdasingleForm->FTypeId, tv);
    EXPECT_TRUE(hpdasingleForm->Edit1->text().isEmpty());
    EXPECT_TRUE(hpdasingleForm->Edit3->text().isEmpty());
    EXPECT_EQ(hpdaForm->ADODS_hpda.recordCount(), 1);

    // The same code again is refused; the same triple without a code is accepted.
    messages->clear();
    hpdasingleForm->Edit1->setText("TV01");
    hpdasingleForm->Edit3->setText("电视机");
    hpdasingleForm->Edit4->setText("X1");
    // The dialog kept its type, so only code, name and model are typed again. The handler is
    // called directly because the modal showing is already over.
    hpdasingleForm->BitBtn1Click();
    EXPECT_EQ(messages->texts(), QStringList({"存在与其它商品相同的编号！"}));
    EXPECT_TRUE(hpdasingleForm->Edit1->text().isEmpty());
    EXPECT_EQ(count("货品档案"), 1);
    // The refusal emptied the code and left the other fields, so pressing again saves the same
    // name and model without a code and the count goes from 1 to 2.
    hpdasingleForm->BitBtn1Click();
    EXPECT_EQ(count("货品档案"), 2);
}

// Escape is the type chooser's 关闭: it closes the chooser and leaves the dialog open.
TEST_F(GoodsFileTest, EscapeClosesTheTypeChooser) {
    hpdaForm->Prepare(kGoodsMaintenance);
    hpdasingleForm->show();
    // The dialog is shown for real here, not through the modal hook, because key events and
    // visibility depend on a window that is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hpdasingleForm));
    hpdasingleForm->SpeedButton1Click();
    ASSERT_TRUE(hpdasingleForm->Panel2->isVisible());
    hpdasingleForm->TreeView1->setFocus();
    QTest::keyClick(hpdasingleForm->TreeView1, Qt::Key_Escape);
    EXPECT_FALSE(hpdasingleForm->Panel2->isVisible());
    EXPECT_TRUE(hpdasingleForm->isVisible());
    QTest::keyClick(hpdasingleForm->Edit3, Qt::Key_Escape);
    EXPECT_TRUE(hpdasingleForm->isVisible()) << "with the chooser closed Escape has no button to click";
    // Nothing else closes a dialog shown by hand, so it is hidden again.
    hpdasingleForm->hide();
}

TEST_F(GoodsFileTest, RefusalsAndAPriceThatIsNoNumberWriteNothing) {
    hpdaForm->Prepare(kGoodsMaintenance);
    hpdaForm->BitBtn1Click();  // prepares the dialog (the modal hook closes it)
    // The checks come one at a time: type first, then name, then the price. Each press meets the
    // next fault once the one before it is filled in.
    hpdasingleForm->BitBtn1Click();
    EXPECT_EQ(messages->texts(), QStringList({"商品类型不能为空！"}));
    chooseType(1);
    hpdasingleForm->BitBtn1Click();
    EXPECT_EQ(messages->last().text, "商品名称不能为空！");
    hpdasingleForm->Edit3->setText("电视机");
    hpdasingleForm->Edit7->setText("1.2.3");
    messages->clear();
    hpdasingleForm->BitBtn1Click();
    EXPECT_EQ(messages->texts(), QStringList({"进货价格必须是数字！"}));
    EXPECT_EQ(count("货品档案"), 0);
    // The wrong price stays in its field for correction, unlike a duplicate code, which is
    // emptied.
    EXPECT_EQ(hpdasingleForm->Edit7->text(), "1.2.3");
    EXPECT_TRUE(hpdaForm->ADODS_hpda.isOpen());
}

// X1 lies in two warehouses and X2 shares its type and name, so an update that left out the model
// would change X2 as well. The stock rows of X1 are written without a goods code, so the change
// has to find them by type, name and model.
TEST_F(GoodsFileTest, ChangeWritesThePricesIntoTheCurrentStockOfEveryWarehouse) {
    addGoods(tv, "TV01", "电器", "电视", "X1", 1000, 1200);
    addGoods(tv, "TV02", "电器", "电视", "X2", 900, 1100);
    addLedgerRow("2025-01-03", "电视", "一号库", 0, 5, 0, 1000, 1200);
    addLedgerRow("2025-01-04", "电视", "二号库", 0, 3, 0, 1000, 1200);
    setCurrentStock("电视", "一号库", 5, 1000, 1200);
    setCurrentStock("电视", "二号库", 3, 1000, 1200);
    // Written by hand because setCurrentStock knows only model X1; it comes after those calls,
    // whose delete by name and warehouse would remove it.
    exec("insert into [最终库存] values('TV02', '电器', '电视', 'X2', '台', '一号库', 0, 900, 1100)");
    exec("insert into [仓库清单] ([日期],[商品类型],[商品名称],[商品型号],[存放仓库],[期初库存],[本期入库],[本期出库],"
         "[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],[库存数量]) "
         "values('2025-01-02','电器','电视','X2','一号库',0,0,0,0,0,0,0,0,0)");
    hpdaForm->Prepare(kGoodsMaintenance);
    ASSERT_TRUE(selectGoods("TV01"));
    runDialog(hpdaForm->BitBtn2, [&] {
        EXPECT_EQ(hpdasingleForm->windowTitle(), "货品档案修改");
        // Prices are shown with four decimals.
        EXPECT_EQ(hpdasingleForm->Edit7->text(), "1000.0000");
        EXPECT_TRUE(hpdasingleForm->Edit6->text().isEmpty()) << "0 shows empty";
        hpdasingleForm->Edit7->setText("1050");
        hpdasingleForm->Edit8->setText("1288.8");
    });
    EXPECT_TRUE(messages->empty()) << messages->texts().join(",").toStdString();
    EXPECT_EQ(scalar("select [进货价格] from [货品档案] where [商品编号]='TV01'").toDouble(), 1050);
    db::Query current("select [存放仓库],[进货价格],[销售价格] from [最终库存] where [商品型号]='X1' order by [存放仓库]");
    current.open();
    // One row for each warehouse, and both must carry the new prices.
    ASSERT_EQ(current.recordCount(), 2);
    for (current.first(); !current.eof(); current.next()) {
        EXPECT_EQ(current.fieldByName("进货价格").asFloat(), 1050) << current.field(0).asString().toStdString();
        EXPECT_EQ(current.fieldByName("销售价格").asFloat(), 1288.8);
    }
    // Other goods and the ledger's prices stay.
    EXPECT_EQ(scalar("select [进货价格] from [最终库存] where [商品型号]='X2'").toDouble(), 900);
    // The maximum covers both ledger rows: a single one raised to 1050 would show.
    EXPECT_EQ(scalar("select max([进货价格]) from [仓库清单] where [商品型号]='X1'").toDouble(), 1000);
    EXPECT_EQ(count("货品档案"), 2);
    EXPECT_LEDGER_CONSISTENT();
}

TEST_F(GoodsFileTest, DeleteAsksAndDeletesTheCurrentRow) {
    addGoods(tv, "TV01", "电视", "电视机", "X1");
    addGoods(tv, "TV02", "电视", "电视机", "X2");
    hpdaForm->Prepare(kGoodsMaintenance);
    ASSERT_TRUE(selectGoods("TV02"));
    // Only the first question is given an answer. The second press finds none scripted and the
    // deletion goes ahead, so yes is what the script falls back to.
    messages->answer(false);
    hpdaForm->BitBtn3Click();
    EXPECT_EQ(count("货品档案"), 2);
    hpdaForm->BitBtn3Click();
    EXPECT_EQ(messages->texts(), QStringList({"您确定删除本记录吗？", "您确定删除本记录吗？"}));
    // TV01 is left, so the located row was deleted and not the first one.
    EXPECT_EQ(scalar("select [商品编号] from [货品档案]").toString(), "TV01");
}

// What each caller reads after a pick: the code in its own goods-code field, whose
// change handler runs, and the window closed.
TEST_F(GoodsFileTest, EachPickModeWritesThePickedCodeIntoItsCaller) {
    addGoods(tv, "TV01", "电视", "电视机", "X1");
    addGoods(tv, "TV02", "电视", "电视机", "X2");
    for (int mode : {kPickForLineEntry, kPickForBrowser, kPickForOpeningStock, kPickForCollection, kPickForQuotation}) {
        // Each mode gets a fresh field, since a line edit sends no textChanged when it is given
        // the text it already holds.
        QLineEdit callerField;
        QStringList changes;
        QObject::connect(&callerField, &QLineEdit::textChanged, [&](const QString& t) { changes << t; });
        modal->setCallback([&](QDialog* d) {
            EXPECT_EQ(d, hpdaForm);
            EXPECT_EQ(hpdaForm->FPickMode, mode);
            EXPECT_TRUE(hpdaForm->BitBtn1->isEnabled()) << "the superuser may maintain";
            // The second row is chosen, so a pick that returned the first would fail.
            EXPECT_TRUE(selectGoods("TV02"));
            hpdaForm->DBGrid1DblClick();
            return 0;
        });
        const std::optional<QString> picked = OpenGoodsFile(mode, &callerField);
        EXPECT_EQ(picked, "TV02") << "mode " << mode;
        EXPECT_EQ(callerField.text(), "TV02") << "mode " << mode;
        // One entry means the caller's change handler ran once, with the complete code.
        EXPECT_EQ(changes, QStringList({"TV02"})) << "mode " << mode;
        EXPECT_FALSE(hpdaForm->ADODS_hpda.isOpen()) << "closed with the window";
    }
    // Closing without a pick returns nothing and leaves the field.
    QLineEdit untouched("X");
    modal->setCallback([&](QDialog*) {
        hpdaForm->BitBtn6Click();
        return 0;
    });
    EXPECT_EQ(OpenGoodsFile(kPickForLineEntry, &untouched), std::nullopt);
    EXPECT_EQ(untouched.text(), "X");
}

TEST_F(GoodsFileTest, DoubleClickInMaintenanceOpensTheRowForChange) {
    addGoods(tv, "TV01", "电视", "电视机", "X1", 10, 20);
    QList<QDialog*> shown;
    modal->setCallback([&](QDialog* d) {
        shown << d;
        // Opening the row shows a second dialog while the first is still in its callback, so the
        // hook is entered again. Without this condition the double click would be repeated for
        // that dialog and open it over and over.
        if (d == hpdaForm) hpdaForm->DBGrid1DblClick();
        return 0;
    });
    EXPECT_EQ(OpenGoodsFile(kGoodsMaintenance), std::nullopt);
    EXPECT_EQ(shown, (QList<QDialog*>{hpdaForm, hpdasingleForm}));
    EXPECT_EQ(hpdasingleForm->FAddMode, 0);
    EXPECT_EQ(hpdasingleForm->Edit1->text(), "TV01");
}

TEST_F(GoodsFileTest, PickersFollowTheGoodsFileRight) {
    addGoods(tv, "TV01", "电视", "电视机", "X1");
    addStaff("张一", "1");
    addRight("张一", "货品档案设置", 0);
    LoginForm->FOperatorName = "张一";
    QLineEdit callerField;
    modal->setCallback([&](QDialog* d) {
        if (d != hpdaForm) return 0;
        // The buttons that maintain goods or types are disabled for an operator without the right,
        // while BitBtn4, which prints, stays enabled.
        for (QPushButton* b : {hpdaForm->BitBtn1, hpdaForm->BitBtn2, hpdaForm->BitBtn3, hpdaForm->BitBtn5,
                               hpdaForm->BitBtn8, hpdaForm->BitBtn9})
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        EXPECT_TRUE(hpdaForm->BitBtn4->isEnabled());
        // The handlers refuse too, whoever calls them.
        hpdaForm->TreeView1MouseDown(NodeAt(hpdaForm->TreeView1, 1));
        hpdaForm->BitBtn9Click();
        hpdaForm->BitBtn3Click();
        hpdaForm->BitBtn2Click();
        hpdaForm->DBGrid1DblClick();  // picking itself is allowed
        return 0;
    });
    EXPECT_EQ(OpenGoodsFile(kPickForOpeningStock, &callerField), "TV01");
    // The one dialog counted is the goods window itself.
    EXPECT_EQ(modal->shown().size(), 1) << "no dialog opened";
    EXPECT_TRUE(messages->empty());
    EXPECT_EQ(count("商品类型"), 1);
    EXPECT_EQ(count("货品档案"), 1);

    // With the right the same operator may maintain from the picker.
    exec("update [工作人员操作权限] set [操作权限]=1");
    modal->setCallback([&](QDialog* d) {
        if (d == hpdaForm) EXPECT_TRUE(hpdaForm->BitBtn1->isEnabled());
        return 0;
    });
    OpenGoodsFile(kPickForOpeningStock, &callerField);
}

TEST_F(GoodsFileTest, OpenerRefusesWithoutTheRightAndOpensWithIt) {
    addStaff("张一", "1");
    addRight("张一", "货品档案设置", 0);
    LoginForm->FOperatorName = "张一";
    // Without the right the refusal comes before any window is shown, so the message is the only
    // result.
    mainForm->RunOpener("BitBtn2Click");
    EXPECT_EQ(messages->texts(), QStringList({"对不起，你无权进行货品档案设置！"}));
    EXPECT_EQ(messages->last().caption, "Marbex");
    EXPECT_TRUE(modal->shown().isEmpty());

    exec("update [工作人员操作权限] set [操作权限]=1");
    addGoods(tv, "TV01", "电视", "电视机", "X1");
    // Text left over from an earlier use; the opener has to clear it.
    hpdaForm->Edit1->setText("old");
    modal->setCallback([&](QDialog* d) {
        EXPECT_EQ(d, hpdaForm);
        EXPECT_EQ(hpdaForm->FPickMode, kGoodsMaintenance);
        EXPECT_TRUE(hpdaForm->Edit1->text().isEmpty());
        EXPECT_EQ(hpdaForm->ADODS_hpda.recordCount(), 1);
        // The root and the one type from SetUp.
        EXPECT_EQ(NodeCount(hpdaForm->TreeView1), 2);
        EXPECT_TRUE(hpdaForm->DBGrid1->isColumnHidden(0));
        EXPECT_TRUE(hpdaForm->DBGrid1->isColumnHidden(1));
        EXPECT_EQ(hpdaForm->DBGrid1->columnWidth(2), 80);
        return 0;
    });
    mainForm->RunOpener("BitBtn2Click");
    EXPECT_EQ(modal->shown().size(), 1);
}

TEST_F(GoodsFileTest, QueryFiltersTheListAndPrintPrintsIt) {
    addGoods(tv, "B2", "电视", "电视机", "X1", 150, 200);
    addGoods(tv, "A1", "电视", "电视机", "X2", 80, 120);
    addGoods(tv, "C3", "冰箱", "冰箱", "B1", 300, 400);
    hpdaForm->Prepare(kGoodsMaintenance);
    hpdaForm->BitBtn7Click();  // reset and show (closed by the hook)
    ThpdacxForm* q = hpdacxForm;
    EXPECT_TRUE(q->RadioButton2->isChecked());
    q->ComboBox1DropDown();
    // The goods carry two type names but the type table has one row, so the list offers the types
    // of the table.
    EXPECT_EQ(q->ComboBox1->count(), 1);
    q->ComboBox1->setEditText("电视");  // the operator's typing ticks the box
    EXPECT_TRUE(q->CheckBox2->isChecked());
    q->ComboBox2->setEditText("电视机");
    q->ComboBox3DropDown();
    // X1 and X2 belong to the chosen type and name; B1 of the refrigerator is left out, so the
    // earlier choices narrow this list.
    EXPECT_EQ(q->ComboBox3->count(), 2);
    q->Edit2->setText("100");
    q->RadioButton1->setChecked(true);
    q->BitBtn1Click();
    EXPECT_EQ(hpdaForm->ADODS_hpda.filter().text().toStdString(),
              "[商品类型]='电视' and [商品名称]='电视机' and [进货价格]>'100'");
    // B2 at 150 passes. A1 fails on its price of 80, and C3 at 300 fails on its type.
    ASSERT_EQ(hpdaForm->ADODS_hpda.recordCount(), 1);
    EXPECT_EQ(hpdaForm->ADODS_hpda.fieldByName("商品编号").asString(), "B2");

    // A price that is no number is told and changes nothing.
    q->Edit2->setText("1..0");
    q->BitBtn1Click();
    EXPECT_EQ(messages->last().text, "进货价格必须是数字！");
    // The filter applied before is still in force: the refused price neither widens the list nor
    // empties it.
    EXPECT_EQ(hpdaForm->ADODS_hpda.recordCount(), 1);

    // The provider supplies the name that is set before the report's title. It is not tied to this
    // window, so it is taken away again after the checks.
    report::setCompanyNameProvider([] { return QStringLiteral("华泰商贸"); });
    hpdaForm->BitBtn4Click();
    report::TVornPreview* preview = report::previewOf(hpdareportForm->QuickRep1);
    ASSERT_NE(preview, nullptr);
    const report::Page& page = preview->QRPreview1->document().pages[0];
    EXPECT_EQ(page.find("QRLabel12")->text, "华泰商贸货品档案");
    EXPECT_EQ(page.textsOf(report::BandKind::ColumnHeader),
              QStringList({"商品编号", "商品类型", "商品名称", "商品型号", "单位", "原始库存", "进货价格", "销售价格"}));
    // Only the first three cells are compared. They come from B2, the row the filter left, so the
    // print follows the filtered list.
    EXPECT_EQ(page.textsOf(report::BandKind::Detail).mid(0, 3), QStringList({"B2", "电视", "电视机"}));
    report::setCompanyNameProvider({});

    // Nothing ticked: every goods item, sorted on the code.
    q->Reset();
    q->BitBtn1Click();
    EXPECT_FALSE(hpdaForm->ADODS_hpda.filtered());
    hpdaForm->ADODS_hpda.first();
    // B2 was inserted first, so A1 in front shows the sorting and not the order of entry.
    EXPECT_EQ(hpdaForm->ADODS_hpda.fieldByName("商品编号").asString(), "A1");
    EXPECT_EQ(hpdaForm->ADODS_hpda.recordCount(), 3);
}

}  // namespace
