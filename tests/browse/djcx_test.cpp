// The document selector: its buttons run the main window's openers by name, the goods
// kinds check their own rights, the tile shows the selector and the menu items open
// the browser without it.
#include "xsddcx_fixture.h"

#include "browse/djcxxgdyform.h"
#include "browse/xsddcxkinds.h"
#include "browse/xsddcxxgdyform.h"
#include "shell/loginform.h"
#include "shell/mainform.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using testing_support::BrowseTest;

// Shared base of the selector tests. A test calls record() before it clicks, then compares what
// the callback collected.
class SelectorTest : public BrowseTest {
protected:
    // Records the windows shown modally and the browser's kind and title when it shows.
    void record() {
        modal->setCallback([this](QDialog* dialog) {
            shownWindows << dialog;
            // Kind, title and the state of the period list are read at the moment the browser
            // shows, not after the click has returned.
            if (dialog == xsddcxxgdyForm) {
                shownKind = xsddcxxgdyForm->FDocKind;
                shownTitle = xsddcxxgdyForm->windowTitle();
                shownPeriod = xsddcxxgdyForm->periodList(shownKind).isOpen();
            }
            // Stands in for the operator's click while the selector is showing. A window opened by
            // the step enters this callback again before the selector's own call returns, so the
            // selector comes first in shownWindows.
            if (dialog == djcxxgdyForm && selectorStep) selectorStep();
            return 0;
        });
    }
    QList<QDialog*> shownWindows;
    int shownKind = 0;
    QString shownTitle;
    bool shownPeriod = false;
    std::function<void()> selectorStep;
};

TEST_F(SelectorTest, EveryGoodsButtonOpensItsKindOfTheBrowser) {
    record();
    for (const browse::GoodsBrowseButton& b : browse::GoodsBrowseButtons()) {
        SCOPED_TRACE(b.button);
        // The list must hold exactly one window per button, so it is emptied for each round.
        shownWindows.clear();
        QPushButton* button = djcxxgdyForm->BitBtn(b.button);
        ASSERT_TRUE(button->isEnabled());
        button->click();
        EXPECT_EQ(shownWindows, QList<QDialog*>({xsddcxxgdyForm}));
        EXPECT_EQ(shownKind, b.kind);
        EXPECT_EQ(shownTitle, b.title);
        EXPECT_TRUE(shownPeriod);
    }
    EXPECT_TRUE(messages->empty());
}

// Compares each button with the opener registry instead of a fixed list, so registering another
// opener needs no change here.
TEST_F(SelectorTest, ButtonsAreEnabledExactlyWhenTheirOpenerIsRegistered) {
    for (int n = 1; n <= 19; ++n)
        EXPECT_EQ(djcxxgdyForm->BitBtn(n)->isEnabled(), bool(TmainForm::FindOpener(TdjcxxgdyForm::HandlerOf(n)))) << n;
    EXPECT_EQ(djcxxgdyForm->BitBtn(13)->text(), "盘点单据查询修改打印");
}

// A button number and the stored name of the right it needs; the refusal text is built from that
// name.
struct RefusalCase {
    int button;
    QString right;
};

class SelectorRefusalTest : public SelectorTest, public ::testing::WithParamInterface<RefusalCase> {};

// Clicks the same button twice as the same operator, first with the right stored as 0, then as 1,
// so only the stored value can account for the different outcome.
TEST_P(SelectorRefusalTest, ARightOfNoRefusesWithTheRightsName) {
    const RefusalCase& c = GetParam();
    addStaff("张三", "1");
    addRight("张三", c.right, 0);
    LoginForm->FOperatorName = "张三";
    record();
    djcxxgdyForm->BitBtn(c.button)->click();
    EXPECT_TRUE(shownWindows.isEmpty());
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->last().text, "对不起，你无权进行" + c.right + "！");
    EXPECT_EQ(messages->last().caption, "Marbex");
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);

    // A stored yes lets the same operator in.
    messages->clear();
    // The messages were cleared first, so the final check covers only the second click.
    db::Query set("update [工作人员操作权限] set [操作权限]=1 where [工作人员]='张三' and [系统功能名称]=:mc");
    set.setParam("mc", c.right);
    set.execSQL();
    djcxxgdyForm->BitBtn(c.button)->click();
    EXPECT_EQ(shownWindows, QList<QDialog*>({xsddcxxgdyForm}));
    EXPECT_TRUE(messages->empty());
}

// The lending and stocktake rights are not named like their buttons.
INSTANTIATE_TEST_SUITE_P(Rights, SelectorRefusalTest,
                         ::testing::Values(RefusalCase{10, "借出单查询修改打印"}, RefusalCase{13, "盘点单查询修改打印"},
                                           RefusalCase{19, "采购入库单查询修改打印"}, RefusalCase{16, "销售收款单查询修改打印"}));

// The rights query is closed beforehand; finding it still closed after the click shows that it was
// not used. No operator is set here, so the test relies on the fixture's login.
TEST_F(SelectorTest, TheSuperuserOpensWithoutAnyLookUp) {
    mainForm->ADOQ_findgzqx.close();
    record();
    djcxxgdyForm->BitBtn(12)->click();
    EXPECT_EQ(shownKind, 9);
    EXPECT_FALSE(mainForm->ADOQ_findgzqx.isOpen());
}

TEST_F(SelectorTest, TheTileShowsTheSelectorAndItsButtonsOpenTheBrowserOverIt) {
    // Button 8 is clicked from inside the selector's showing, which is why two windows are
    // expected, ending with the browser at kind 5.
    selectorStep = [] { djcxxgdyForm->BitBtn(8)->click(); };
    record();
    mainForm->RunOpener("Panel53Click");
    EXPECT_EQ(shownWindows, QList<QDialog*>({djcxxgdyForm, xsddcxxgdyForm}));
    EXPECT_EQ(shownKind, 5);
}

// The browser as the only window in the list proves that the selector was passed over.
TEST_F(SelectorTest, AMenuItemOpensTheBrowserWithoutTheSelector) {
    record();
    QAction* item = mainForm->menuItems.value("N62");
    // Asserted, not just expected, because the next lines use the pointer.
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(shownWindows, QList<QDialog*>({xsddcxxgdyForm}));
    EXPECT_EQ(shownKind, 7);
}

}  // namespace
