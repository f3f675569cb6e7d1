// Company information: opened with the stored values, saved trimmed, shown at once.
#include "shell_fixture.h"

#include "data/query.h"
#include "report/reportform.h"
#include "shell/inputmethod.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/userinfoform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using testing_support::ShellTest;

// Each test starts from one known row of company data and drives the window along the path an
// operator takes: a click on the main window's panel opens it, and the modal callback does the
// typing and clicking while it is shown. The checks after open() then look at the stored row and
// at the places outside the window that show the name.
class UserInfoTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The update has no where clause and adds no row, so it relies on the fixture having put
        // the company row there.
        db::Query("update [用户信息] set [用户名称]='旧公司',[联系电话]='123',[图片路径]='/x.jpg',[图片宽度]=300").execSQL();
    }
    // Opens the window through the main window's panel, runs the step, returns.
    void open(const std::function<void()>& step) {
        // The step is captured by reference, so this callback may run only while open() is still
        // on the stack.
        modal->setCallback([&](QDialog*) {
            step();
            return 0;
        });
        mainForm->Panel60Click();
    }
};

TEST_F(UserInfoTest, SavedNameIsTrimmedAndShownAtOnce) {
    open([&] {
        EXPECT_EQ(userinfoForm->Edit1->text(), "旧公司");
        EXPECT_EQ(userinfoForm->Edit2->text(), "123");
        EXPECT_EQ(userinfoForm->Edit3->text(), "");
        userinfoForm->Edit1->setText("  新公司  ");
        userinfoForm->Edit2->setText(" 456 ");
        userinfoForm->Edit3->clear();
        userinfoForm->BitBtn1->click();
    });
    EXPECT_TRUE(messages->empty());
    EXPECT_EQ(scalar("select [用户名称] from [用户信息]").toString(), "新公司");
    EXPECT_EQ(scalar("select [联系电话] from [用户信息]").toString(), "456");
    EXPECT_EQ(scalar("select [电子邮箱] from [用户信息]").toString(), "") << "an empty field is an empty text";
    // Joining path and width lets one comparison cover both columns: '/x.jpg' and 300 read as
    // "/x.jpg300".
    EXPECT_EQ(scalar("select [图片路径]||[图片宽度] from [用户信息]").toString(), "/x.jpg300") << "picture untouched";
    EXPECT_EQ(userinfoForm->FCompanyName, "新公司");
    EXPECT_EQ(mainForm->windowTitle(), TmainForm::CaptionFor("新公司"));
    EXPECT_EQ(mainForm->StatusPanels[2]->text(), " 本软件使用单位：新公司");
    EXPECT_EQ(count("用户信息"), 1);
    EXPECT_EQ(report::companyName(), "新公司") << "printed titles start with the saved name";
}

TEST_F(UserInfoTest, EmptyNameIsRefusedAndNothingIsWritten) {
    open([&] {
        userinfoForm->Edit1->setText("   ");
        userinfoForm->Edit2->setText("999");
        userinfoForm->BitBtn1->click();
        EXPECT_EQ(messages->texts(), QStringList({"公司名称不能为空！"}));
        EXPECT_EQ(messages->last().caption, "Marbex");
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
        EXPECT_TRUE(userinfoForm->isVisible()) << "the window stays open";
        userinfoForm->BitBtn2->click();
    });
    // The phone number 999 was valid by itself, so finding 123 shows that the blank name stopped
    // the whole save.
    EXPECT_EQ(scalar("select [联系电话] from [用户信息]").toString(), "123");
}

TEST_F(UserInfoTest, InputMethodNameGoesToTheListedFields) {
    ApplyInputMethod("拼音");
    EXPECT_EQ(InputMethodNameOf(userinfoForm->Edit1), "拼音");
    EXPECT_EQ(InputMethodNameOf(userinfoForm->Edit5), "拼音");
    EXPECT_EQ(InputMethodNameOf(LoginForm->Edit1), "") << "other fields keep their own";
}

}  // namespace
