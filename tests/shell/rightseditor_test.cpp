// The operator rights editor: switches held in the grid and written in one batch when
// another operator is chosen or the window closes; template rows an operator lacks are
// added refused.
#include "maintenance_fixture.h"

#include "common/rights.h"
#include "shell/mainform.h"
#include "shell/tczszform.h"
#include "ui/checkboxdelegate.h"

#include <QHeaderView>

namespace {

using testing_support::MaintenanceTest;

// Drives the editor by clicks on its grids and reads results in two places: the grid's own query
// for what is held, and fresh queries on the rights table for what is stored. Comparing the two is
// how a test tells a held switch from a written one.
class RightsEditorTest : public MaintenanceTest {
protected:
    // Two operators with a row for every function of the template, each granted, as
    // after the superuser has granted them everything here.
    void addOperators() {
        for (const QString name : {QStringLiteral("张一"), QStringLiteral("李二")}) {
            addStaff(name, "1");
            grantEverything(name);
        }
    }
    // Copies the template's rows in one statement, with the literal 1 as the granted value. It
    // does not look for existing rows, so it suits an operator who has none yet.
    void grantEverything(const QString& name) {
        db::Query q("insert into [工作人员操作权限] select :gzry,[系统功能类别],[系统功能名称],1 from [操作权限集合表]");
        q.setParam("gzry", name);
        q.execSQL();
    }
    // The editor opened from the main window; the script runs while it is shown.
    void openEditor(std::function<void()> script) {
        // The script has to be registered before the opener runs, because it is called during that
        // call. Checks placed after openEditor therefore see the state the window left behind.
        whenShown(czszForm, std::move(script));
        mainForm->RunOpener("BitBtn13Click");
    }
    // Gives a null value when the operator has no row for the function. Since toInt() turns null
    // into 0, comparing with 0 cannot tell a refused row from a missing one; refusedRows can.
    QVariant stored(const QString& name, const QString& function) {
        db::Query q("select [操作权限] from [工作人员操作权限] where [工作人员]=:gzry and [系统功能名称]=:mc");
        q.setParam("gzry", name);
        q.setParam("mc", function);
        q.open();
        return q.isEmpty() ? QVariant() : q.value(0, 0);
    }
    // Counts rows actually stored with 0, so a missing row does not count here.
    int refusedRows(const QString& name) {
        return scalar("select count(*) from [工作人员操作权限] where [操作权限]=0 and [工作人员]='" + name + "'").toInt();
    }
    // Finds the row in the query behind the grid, so the index follows the order the grid shows
    // now. An unknown function fails the test and yields row 0, so the caller's click still lands
    // somewhere.
    int rowOf(const QString& function) {
        db::Query& q = czszForm->ADOQ_czqx;
        const int c = q.fieldIndex("系统功能名称");
        for (int row = 0; row < q.recordCount(); ++row)
            if (q.value(row, c).toString() == function) return row;
        ADD_FAILURE() << "no right " << function.toStdString();
        return 0;
    }
    // The field index doubles as the grid column, which holds as long as the grid shows the
    // query's fields in their own order, hidden column included.
    void clickRight(const QString& function, const QString& column = "操作权限") {
        clickCell(czszForm->DBGrid2, rowOf(function), czszForm->ADOQ_czqx.fieldIndex(column));
    }
    // Clicks the name as an operator would, which is what sets off the write of held switches. An
    // unknown name fails the test and clicks nothing.
    void chooseOperator(const QString& name) {
        db::Query& q = czszForm->ADODS_gzry;
        for (int row = 0; row < q.recordCount(); ++row)
            if (q.value(row, 0).toString() == name) return clickCell(czszForm->DBGrid1, row, 0);
        ADD_FAILURE() << "no operator " << name.toStdString();
    }
    // Read from the parameter of the rights query, so it names the operator whose rights are
    // loaded, even if the list's selection has moved elsewhere.
    QString shownOperator() { return czszForm->ADOQ_czqx.param("gzry").toString(); }
};

TEST_F(RightsEditorTest, DoesNotOpenWithOnlyTheSuperuser) {
    // The script is reached only if the window is shown, so running it at all is the failure.
    openEditor([] { ADD_FAILURE() << "the editor was shown"; });
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->last().text, "除[超级用户]外无其它操作人员,不用进行权限设置.");
    EXPECT_EQ(messages->last().caption, "Marbex");
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
    EXPECT_TRUE(modal->shown().isEmpty());
    EXPECT_FALSE(czszForm->ADODS_gzry.isOpen());
}

TEST_F(RightsEditorTest, OpensOnTheFirstOperatorWithTheGridsLaidOut) {
    addOperators();
    openEditor([&] {
        EXPECT_EQ(shownOperator(), "张一");
        EXPECT_EQ(czszForm->ADODS_gzry.recordCount(), 2) << "the superuser is not listed";
        EXPECT_EQ(czszForm->ADOQ_czqx.recordCount(), count("操作权限集合表"));
        ui::DataGrid* g = czszForm->DBGrid2;
        EXPECT_TRUE(g->isColumnHidden(0));
        EXPECT_EQ(QList<int>({g->columnWidth(1), g->columnWidth(2), g->columnWidth(3)}), QList<int>({120, 150, 80}));
        EXPECT_EQ(g->horizontalHeader()->defaultAlignment(), Qt::AlignCenter);
        EXPECT_EQ(czszForm->DBGrid1->columnWidth(0), 80);
        EXPECT_EQ(g->gridStyle(), ui::GridStyle::Unstriped);
        auto* boxes = qobject_cast<ui::CheckBoxDelegate*>(g->itemDelegate());
        ASSERT_NE(boxes, nullptr);
        // Column 3 is drawn as a check box while its neighbour, column 2, stays plain text.
        EXPECT_TRUE(boxes->isCheckBoxCell(g->model()->index(0, 3)));
        EXPECT_FALSE(boxes->isCheckBoxCell(g->model()->index(0, 2)));
        czszForm->grab();  // paints every visible cell, check boxes included
    });
    EXPECT_TRUE(messages->empty()) << messages->texts().join('/').toStdString();
}

// Two clicks take the right from 1 to 0 and back to 1, so the change of operator must leave 1
// stored and no refused row for either operator.
TEST_F(RightsEditorTest, SwitchingARightTwiceLeavesIt) {
    addOperators();
    openEditor([&] {
        clickRight("仓库设置");
        clickRight("仓库设置");
        chooseOperator("李二");
        EXPECT_EQ(shownOperator(), "李二");
        czszForm->close();
    });
    EXPECT_EQ(stored("张一", "仓库设置").toInt(), 1);
    EXPECT_EQ(refusedRows("张一") + refusedRows("李二"), 0);
}

TEST_F(RightsEditorTest, SwitchesAreWrittenWhenAnotherOperatorIsChosenAndOnClose) {
    addOperators();
    openEditor([&] {
        for (const QString f : {QStringLiteral("仓库设置"), QStringLiteral("数据备份"), QStringLiteral("货品入库管理")})
            clickRight(f);
        EXPECT_EQ(refusedRows("张一"), 0) << "held in the grid until the batch";
        // fieldByName reads the current record, here the row clicked last.
        EXPECT_EQ(czszForm->ADOQ_czqx.fieldByName("操作权限").asInteger(), 0) << "the grid shows the switch";
        chooseOperator("李二");
        EXPECT_EQ(refusedRows("张一"), 3) << "all three at once";
        EXPECT_EQ(shownOperator(), "李二");
        EXPECT_TRUE(czszForm->DBGrid2->isColumnHidden(0)) << "laid out again";
        clickRight("数据清理");
        EXPECT_EQ(refusedRows("李二"), 0);
        czszForm->close();
    });
    EXPECT_EQ(stored("张一", "仓库设置").toInt(), 0);
    EXPECT_EQ(stored("张一", "数据备份").toInt(), 0);
    EXPECT_EQ(stored("张一", "货品入库管理").toInt(), 0);
    EXPECT_EQ(stored("李二", "数据清理").toInt(), 0);
    // The count proves that a row with 0 exists, which the comparison above would also accept for
    // a missing row.
    EXPECT_EQ(refusedRows("李二"), 1);
    EXPECT_FALSE(czszForm->ADOQ_czqx.isOpen());
    EXPECT_FALSE(czszForm->ADODS_gzry.isOpen());
}

TEST_F(RightsEditorTest, RefusedBatchWritesNothingAndKeepsTheSwitches) {
    addOperators();
    // The database refuses the second of the three rows: none may be written.
    connection().exec("create temp trigger refuse before update on [工作人员操作权限] "
                      "when new.[系统功能名称]='数据备份' begin select raise(abort,'写入被拒绝'); end");
    openEditor([&] {
        clickRight("仓库设置");
        clickRight("数据备份");
        clickRight("货品入库管理");
        chooseOperator("李二");
        ASSERT_EQ(messages->texts(), QStringList({"写入被拒绝"}));
        // Zero means that the row ahead of the refused one was undone too, not just that the
        // refused one failed.
        EXPECT_EQ(refusedRows("张一"), 0);
        EXPECT_EQ(shownOperator(), "张一") << "the switches stay shown and held";
        EXPECT_TRUE(czszForm->ADOQ_czqx.hasPendingChanges());
        // Closing tries the batch again while the trigger still refuses it, so the window has to
        // stay open.
        czszForm->close();
        EXPECT_TRUE(czszForm->isVisible()) << "closing would lose them";
        // With the trigger gone the same held switches go through without another click, giving
        // the three refused rows counted at the end.
        connection().exec("drop trigger refuse");
        czszForm->close();
        EXPECT_FALSE(czszForm->isVisible());
    });
    EXPECT_EQ(refusedRows("张一"), 3);
}

TEST_F(RightsEditorTest, OperatorLackingTemplateRowsGetsThemRefused) {
    addOperators();
    addStaff("王三", "3");  // no rows at all
    addStaff("赵四", "4");
    // addRight stores an empty category, so this row can be matched to the template by function
    // name but not by category. A match on both would add a second row, which the final count of 1
    // rules out.
    addRight("赵四", "仓库设置", 1);  // one row of his own
    openEditor([&] {
        chooseOperator("王三");
        EXPECT_EQ(czszForm->ADOQ_czqx.recordCount(), count("操作权限集合表"));
        chooseOperator("赵四");
        EXPECT_EQ(czszForm->ADOQ_czqx.recordCount(), count("操作权限集合表"));
        // This right was added as refused, so one click turns 0 into 1 and closing stores it.
        clickRight("数据压缩");
        czszForm->close();
    });
    EXPECT_EQ(refusedRows("王三"), count("操作权限集合表")) << "what a missing row meant: refused";
    EXPECT_EQ(stored("赵四", "仓库设置").toInt(), 1) << "his own row is kept";
    EXPECT_EQ(stored("赵四", "数据压缩").toInt(), 1) << "granted in the editor";
    db::Query rights(kRightsQuerySql);
    EXPECT_FALSE(HasPermission(rights, "王三", "仓库设置"));
    EXPECT_TRUE(HasPermission(rights, "赵四", "数据压缩"));
    EXPECT_EQ(scalar("select count(*) from [工作人员操作权限] where [工作人员]='赵四' and [系统功能名称]='仓库设置'").toInt(), 1);
}

TEST_F(RightsEditorTest, OperatorWithoutRowsAndAnEmptyTemplateShowsAnEmptyGrid) {
    connection().exec("delete from [操作权限集合表]");
    addStaff("王三", "3");
    openEditor([&] {
        EXPECT_EQ(shownOperator(), "王三");
        EXPECT_TRUE(czszForm->ADOQ_czqx.isOpen());
        EXPECT_EQ(czszForm->ADOQ_czqx.recordCount(), 0);
        // There is no row for rowOf to find, so the clicks use fixed points. With visible columns
        // 120, 150 and 80 wide, x=200 falls in the second (120 to 270) and x=330 in the third (270
        // to 350), where the check boxes would be.
        QTest::mouseClick(czszForm->DBGrid2->viewport(), Qt::LeftButton, {}, QPoint(200, 10));
        QTest::mouseClick(czszForm->DBGrid2->viewport(), Qt::LeftButton, {}, QPoint(330, 10));
        EXPECT_FALSE(czszForm->ADOQ_czqx.hasPendingChanges());
        czszForm->close();
    });
    EXPECT_EQ(count("工作人员操作权限"), 0);
    EXPECT_TRUE(messages->empty());
}

TEST_F(RightsEditorTest, ClicksOnOtherColumnsChangeNothing) {
    addOperators();
    openEditor([&] {
        for (const QString column : {QStringLiteral("系统功能类别"), QStringLiteral("系统功能名称")}) {
            clickRight("仓库设置", column);
            // Checked after each click, so a failure names the column that caused it.
            EXPECT_FALSE(czszForm->ADOQ_czqx.hasPendingChanges()) << column.toStdString();
        }
        czszForm->close();
    });
    EXPECT_EQ(refusedRows("张一"), 0);
}

}  // namespace
