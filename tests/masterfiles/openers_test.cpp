// The main window's openers of the master-file lists: refused without the right,
// opened with it, with the list's data set open and laid out.
#include "crudlist_fixture.h"

#include "masterfiles/ckszform.h"
#include "masterfiles/fylxfirstform.h"
#include "masterfiles/gzryform.h"
#include "masterfiles/wldwform.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "ui/datagrid.h"

#include <QHeaderView>

namespace {

using testing_support::CrudListTest;

struct OpenerCase {
    const char* handler;
    const char* right;
    // A function and not a pointer, so that the global form variable is read when the test runs
    // and not when the list of cases is built.
    std::function<CrudListDialog*()> target;
    QString caption;
    QList<int> shownWidths;  // the widths of the shown columns
    int hiddenColumns;
    int listKind;  // money items: FListKind; 0 otherwise
};

// GoogleTest finds this by its name and signature and uses it to print a case as its handler in
// place of a dump of the struct's bytes.
void PrintTo(const OpenerCase& c, std::ostream* os) { *os << c.handler; }

class OpenerTest : public CrudListTest, public testing::WithParamInterface<OpenerCase> {};

// Runs the same opener twice for one operator, first with the right's row at 0 and then at 1, so
// the row's value is the only difference between refusal and opening.
TEST_P(OpenerTest, RefusesWithoutTheRightAndOpensWithIt) {
    const OpenerCase& c = GetParam();
    addStaff("张一", "1");
    addRight("张一", c.right, 0);
    LoginForm->FOperatorName = "张一";
    mainForm->RunOpener(c.handler);
    EXPECT_EQ(onlyMessage(), QStringLiteral("提示信息|对不起，你无权进行%1！").arg(c.right));
    EXPECT_TRUE(modal->shown().isEmpty());

    db::Query("update [工作人员操作权限] set [操作权限]=1 where [工作人员]='张一'").execSQL();
    // Drops the refusal from the first run, or the check for no messages would fail on it.
    messages->clear();
    CrudListDialog* list = c.target();
    // The state is collected while the list is on display, since it need not stay the same after
    // closing. The starting values make the checks below fail if the list is never shown.
    bool open = false;
    QList<int> widths;
    int hidden = 0;
    whenShown(list, [&] {
        open = list->dataSet()->isOpen();
        for (int i = 0; i < list->DBGrid1->model()->columnCount(); ++i) {
            // Hidden columns are only counted and their widths left out. The 往来单位 case, for
            // example, expects 13 widths and 1 hidden column, so 14 columns in the model.
            if (list->DBGrid1->isColumnHidden(i)) ++hidden;
            else widths << list->DBGrid1->columnWidth(i);
        }
        EXPECT_EQ(list->DBGrid1->horizontalHeader()->defaultAlignment(), Qt::AlignCenter);
    });
    mainForm->RunOpener(c.handler);
    EXPECT_TRUE(messages->empty()) << messages->texts().join('/').toStdString();
    ASSERT_EQ(modal->shown().size(), 1);
    EXPECT_EQ(modal->shown().first(), list);
    EXPECT_TRUE(open);
    EXPECT_EQ(widths, c.shownWidths);
    EXPECT_EQ(hidden, c.hiddenColumns);
    EXPECT_EQ(list->windowTitle(), c.caption);
    // The three money lists share one form, so the comparison of the shown window cannot tell them
    // apart; the list kind and its data set can.
    if (c.listKind) {
        EXPECT_EQ(fylxFirstForm->FListKind, c.listKind);
        EXPECT_EQ(list->dataSet(), fylxFirstForm->dataSetOf(c.listKind));
    }
}

// The handler becomes the last part of each test's name, so it must be unique among the cases and
// consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    MasterFiles, OpenerTest,
    testing::Values(
        OpenerCase{"BitBtn1Click", "往来单位设置", [] { return static_cast<CrudListDialog*>(wldwForm); }, "往来单位设置",
                   {60, 150, 60, 150, 60, 60, 100, 100, 100, 100, 100, 100, 150}, 1, 0},
        OpenerCase{"BitBtn3Click", "仓库设置", [] { return static_cast<CrudListDialog*>(ckszForm); }, "仓库设置", {60, 60}, 0, 0},
        OpenerCase{"BitBtn4Click", "工作人员设置", [] { return static_cast<CrudListDialog*>(gzryForm); }, "工作人员设置",
                   {80, 80, 120, 120, 80, 80}, 1, 0},
        OpenerCase{"BitBtn5Click", "银行帐户设置", [] { return static_cast<CrudListDialog*>(fylxFirstForm); }, "银行帐户设置",
                   {60, 120, 160}, 0, 1},
        OpenerCase{"BitBtn6Click", "费用类型设置", [] { return static_cast<CrudListDialog*>(fylxFirstForm); }, "费用类型设置",
                   {60, 120, 160}, 0, 2},
        OpenerCase{"BitBtn7Click", "其它收入设置", [] { return static_cast<CrudListDialog*>(fylxFirstForm); }, "其它收入设置",
                   {60, 120, 160}, 0, 3}),
    [](const testing::TestParamInfo<OpenerCase>& info) { return std::string(info.param.handler); });

}  // namespace
