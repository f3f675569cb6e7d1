// The main window: navigation, categories, rights check of the openers, help and exit.
#include "shell_fixture.h"

#include "data/query.h"
#include "os/files.h"
#include "os/inifile.h"
#include "os/installsettings.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/modules.h"
#include "ui/colors.h"
#include "ui/form.h"
#include "ui/shellopen.h"
#include "ui/togglepanel.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>

namespace {

using testing_support::ShellTest;

class MainFormTest : public ShellTest {};

// The expected state comes from the form's own table, so a row added there is checked without a
// change here. A row may name a control, a menu item or both, and an empty name skips that half. A
// handler for which FindOpener gives nothing must leave its button and menu item disabled.
TEST_F(MainFormTest, EveryNavigationRowIsPresentAndOnlyBuiltOnesAreEnabled) {
    for (const TmainForm::Navigation& n : TmainForm::NavigationTable()) {
        if (!n.control.isEmpty()) {
            QWidget* control = mainForm->controls.value(n.control);
            // ASSERT ends the test here, because the next line dereferences the pointer.
            ASSERT_NE(control, nullptr) << n.control.toStdString();
            EXPECT_EQ(control->isEnabled(), bool(TmainForm::FindOpener(n.handler))) << n.control.toStdString();
        }
        if (!n.menuItem.isEmpty()) {
            QAction* item = mainForm->menuItems.value(n.menuItem);
            ASSERT_NE(item, nullptr) << n.menuItem.toStdString();
            EXPECT_EQ(item->text(), n.menuCaption);
            EXPECT_EQ(item->isEnabled(), bool(TmainForm::FindOpener(n.handler))) << n.menuItem.toStdString();
        }
    }
    // The list is compared by order as well as by text, so a moved, missing or additional top menu
    // fails.
    QStringList top;
    for (QAction* a : mainForm->menuBar()->actions()) top << a->text();
    EXPECT_EQ(top, QStringList({"档案设置", "采购管理", "销售管理", "仓库管理", "钱流管理", "查询统计", "帐务分析",
                                "系统维护", "系统信息", "输入法"}));
}

TEST_F(MainFormTest, CategoryPanelShowsItsSubPanelOnly) {
    // isVisibleTo tells whether the panel would show if the form were shown, so the check holds
    // even while the form itself is hidden.
    EXPECT_TRUE(mainForm->subPanels.value("Panel18")->isVisibleTo(mainForm)) << "at creation";
    EXPECT_EQ(ui::lookOf(*mainForm->categoryPanels.value("Panel2")), ui::chosenLook());
    EXPECT_EQ(mainForm->categoryPanels.value("Panel11")->color(), ui::colors::btnFace());

    // The two lists are paired by index: Panel2 goes with Panel18, Panel11 with Panel15. They must
    // keep the same length and order, since i and j index both.
    const QStringList categories = {"Panel2", "Panel11", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "Panel8", "Panel9"};
    const QStringList subs = {"Panel18", "Panel15", "Panel27", "Panel33", "Panel41", "Panel48", "Panel57", "Panel67", "Panel73"};
    for (int i = 0; i < categories.size(); ++i) {
        emit mainForm->categoryPanels.value(categories[i])->clicked();
        // All nine pairs are looked at after each click. With i = 1, Panel15 must be visible and
        // Panel11 chosen, while Panel18 and Panel2 must have gone back, which proves that the
        // previous choice was undone.
        for (int j = 0; j < subs.size(); ++j) {
            EXPECT_EQ(mainForm->subPanels.value(subs[j])->isVisibleTo(mainForm), i == j) << subs[j].toStdString();
            EXPECT_EQ(ui::lookOf(*mainForm->categoryPanels.value(categories[j])),
                      i == j ? ui::chosenLook() : ui::normalLook(ui::colors::light3D()));
        }
        EXPECT_EQ(mainForm->subPanels.value(subs[i])->pos(), QPoint(8, 40));
    }
}

TEST_F(MainFormTest, OpenerRefusesWithoutARightAndOpensWithOne) {
    addStaff("张一", "1");
    addRight("张一", "仓库设置", 0);
    addRight("张一", "工作人员设置", 1);
    LoginForm->FOperatorName = "张一";
    ui::Form target;
    // Set by the preparation callback, so it shows that a refusal comes before any preparation of
    // the target.
    bool prepared = false;
    EXPECT_FALSE(OpenModule("仓库设置", &target, [&] { prepared = true; }));
    EXPECT_FALSE(prepared);
    EXPECT_EQ(messages->texts(), QStringList({"对不起，你无权进行仓库设置！"}));
    EXPECT_EQ(messages->last().caption, "提示信息");
    EXPECT_TRUE(modal->shown().isEmpty());

    // A missing row refuses as a row with 0 does, but under another caption.
    messages->clear();
    EXPECT_FALSE(OpenModule("货品档案设置", &target)) << "no row refuses";
    EXPECT_EQ(messages->last().caption, "Marbex");

    EXPECT_TRUE(OpenModule("工作人员设置", &target, [&] { prepared = true; }));
    EXPECT_TRUE(prepared);
    EXPECT_EQ(modal->shown(), QList<QDialog*>({&target}));

    // No right is added here for this operator, yet the module refused above opens.
    LoginForm->FOperatorName = "超级用户";
    EXPECT_TRUE(OpenModule("仓库设置", &target));
}

TEST_F(MainFormTest, HelpOpensTheFileBesideTheProgramOrSaysItIsMissing) {
    QStringList opened;
    // The hook takes the place of the real shell call and reports success, so no viewer is started
    // and the path can be compared.
    ui::setShellOpenHook([&](const QString& path) {
        opened << path;
        return true;
    });
    mainForm->Button1->click();
    EXPECT_EQ(messages->texts(), QStringList({"帮助文件不存在！"}));
    EXPECT_TRUE(opened.isEmpty());

    // An empty file is enough, since what matters is that the name exists.
    QFile help(folder_->file("help.chm"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    mainForm->Button1->click();
    EXPECT_EQ(opened, QStringList({folder_->file("help.chm")}));
    // The hook holds a reference to the local list, so it must be gone before the list is.
    ui::setShellOpenHook({});
}

class ExitTest : public ShellTest {
protected:
    void SetUp() override {
        // The base comes first because folder_ and login() depend on it. The setting sends the
        // exit backup into the test's own folder.
        ShellTest::SetUp();
        os::IniFile(os::installSettingsFile()).writeString("backup", "folder", folder_->file("kwbak"));
        ASSERT_TRUE(login("超级用户", "8888"));
    }
    QString todaysBackup() const { return folder_->file("kwbak/mbx250115.kvk"); }
};

TEST_F(ExitTest, CancelKeepsTheProgramAndRestoresThePanel) {
    // The reply is set beforehand, because the click does not return until the question has been
    // answered.
    messages->answer(false);
    mainForm->Panel10Click();
    EXPECT_EQ(messages->texts(), QStringList({"您确定退出本系统吗？"}));
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Confirmation);
    EXPECT_EQ(messages->last().caption, "Marbex");
    EXPECT_TRUE(mainForm->isVisible());
    EXPECT_EQ(ui::lookOf(*mainForm->Panel10), ui::normalLook(ui::colors::light3D()));
    EXPECT_FALSE(os::fileExists(todaysBackup()));

    messages->answer(false);
    mainForm->close();  // the close box asks the same question
    EXPECT_TRUE(mainForm->isVisible());
    EXPECT_EQ(messages->shown().size(), 2);
}

TEST_F(ExitTest, ConfirmedExitBacksUpTheDayAndEnds) {
    messages->answer(true);
    mainForm->Panel10Click();
    // One text in the list means that a successful backup reports nothing. A failed one adds a
    // second message, as the next test shows.
    EXPECT_EQ(messages->texts(), QStringList({"您确定退出本系统吗？"})) << "the backup itself is quiet";
    EXPECT_TRUE(os::fileExists(todaysBackup()));
    EXPECT_FALSE(mainForm->isVisible());
    EXPECT_FALSE(db::mainADOC().isOpen());
    EXPECT_TRUE(mainForm->exitConfirmed());
}

TEST_F(ExitTest, AFailedBackupIsToldAndTheExitGoesOn) {
    // Write steps fail with ENOSPC; 0 lets the other steps go on.
    os::setFaultHook([](os::FileStep step, const QString&) { return step == os::FileStep::Write ? ENOSPC : 0; });
    messages->answer(true);
    mainForm->Panel10Click();
    // Cleared before the ASSERT below, which could leave the test early and carry the fault into
    // the next one.
    os::setFaultHook({});
    ASSERT_EQ(messages->shown().size(), 2);
    EXPECT_TRUE(messages->last().text.contains("自动备份") && messages->last().text.contains("磁盘已满"))
        << messages->last().text.toStdString();
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    EXPECT_FALSE(os::fileExists(todaysBackup()));
    EXPECT_FALSE(mainForm->isVisible());
    EXPECT_TRUE(mainForm->exitConfirmed());
}

TEST_F(ExitTest, ConfirmedCloseBoxAlsoBacksUp) {
    messages->answer(true);
    mainForm->close();
    EXPECT_TRUE(os::fileExists(todaysBackup()));
    EXPECT_FALSE(mainForm->isVisible());
}

}  // namespace
