// Login and shift change: the password rules, the messages, what a login sets.
#include "shell_fixture.h"

#include "masterfiles/wldwform.h"
#include "masterfiles/wldwreportform.h"
#include "report/preview.h"
#include "os/installsettings.h"
#include "os/programfolder.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/reloginform.h"
#include "shell/splashform.h"
#include "shell/userinfoform.h"
#include "ui/colors.h"
#include "ui/togglepanel.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using testing_support::ShellTest;

// Covers who gets in and what changes when they do, then how start-up opens the database. The
// password table is run through two entrances, the login window and the shift change, because they
// treat typed blanks differently. LoginForm->FOperatorName holds the current operator for both, so
// the tests read it to see whether a change took place. The start-up tests build the windows
// themselves and compare the connection's counters before and after.
struct PasswordCase {
    const char* description;
    QVariant stored;  // Null: the stored password is Null
    QString typed;
    bool login;        // accepted by the login window (exactly as typed)
    bool shiftChange;  // accepted by the shift change (typed text trimmed)
};

// Only the typed side is trimmed, and only by the shift change. Typed " abc1 " becomes abc1 and
// matches a stored abc1 there, but fails at login. With " abc1 " stored it is the other way round:
// login compares equal texts, while the shift change compares abc1 with the stored blanks and
// refuses.
const PasswordCase kPasswordCases[] = {
    {"same text", "abc1", "abc1", true, true},
    {"letter case counts", "abc1", "ABC1", false, false},
    {"blanks typed around", "abc1", " abc1 ", false, true},
    {"stored blanks must be typed at login", " abc1 ", " abc1 ", true, false},
    {"empty typed against a set password", "abc1", "", false, false},
    {"empty stored, empty typed", "", "", true, true},
    {"Null stored never matches", QVariant(), "", false, false},
};

class LoginTest : public ShellTest {};

TEST_F(LoginTest, PasswordRulesOfLoginAndShiftChange) {
    int n = 0;
    for (const PasswordCase& c : kPasswordCases) {
        const QString name = QStringLiteral("员工%1").arg(++n);
        addStaff(name, c.stored);
        messages->clear();
        EXPECT_EQ(login(name, c.typed), c.login) << "login: " << c.description;
        if (!c.login) {
            EXPECT_EQ(messages->texts(), QStringList({"您输入的密码不对，不能登录！"})) << c.description;
            EXPECT_EQ(messages->last().caption, "Marbex");
            EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
            EXPECT_TRUE(LoginForm->Edit1->text().isEmpty()) << "the password field is emptied";
        }
    }
    // The shift change needs an operator to replace, and this one is the mark against which a
    // refusal is seen.
    ASSERT_TRUE(login("超级用户", "8888"));
    // Counting restarts so that each case meets the staff row stored for it in the first loop, 员工1
    // to 员工7.
    n = 0;
    for (const PasswordCase& c : kPasswordCases) {
        const QString name = QStringLiteral("员工%1").arg(++n);
        messages->clear();
        mainForm->Panel78Click();
        reloginForm->ComboBox1->setCurrentIndex(reloginForm->ComboBox1->findText(name));
        reloginForm->Edit1->setText(c.typed);
        reloginForm->BitBtn1->click();
        // Acceptance is read from the operator's name, which a refused change leaves at 超级用户.
        EXPECT_EQ(LoginForm->FOperatorName == name, c.shiftChange) << "shift change: " << c.description;
        if (!c.shiftChange) {
            EXPECT_EQ(messages->texts(), QStringList({"您输入的密码不对，不能换班登录！"})) << c.description;
            EXPECT_EQ(messages->last().caption, "提示信息");
        }
        // Puts the first operator back after an accepted change, so the next case starts from the
        // same state.
        LoginForm->FOperatorName = "超级用户";
    }
}

TEST_F(LoginTest, OperatorListAndUnknownOperator) {
    addStaff("张一", "1");
    // Run again because the list was filled before 张一 was added; it then holds two names.
    LoginForm->FormCreate();
    EXPECT_EQ(LoginForm->ComboBox1->count(), 2);
    EXPECT_EQ(LoginForm->FOperatorName, "超级用户") << "the first operator is chosen";

    // The row goes but the filled list still offers the name, which is how an unknown operator can
    // be chosen at all.
    db::Query("delete from [工作人员] where [职员姓名]='张一'").execSQL();  // deleted after start
    LoginForm->ComboBox1->setCurrentIndex(1);
    // setCurrentIndex does not emit the activated signal that a user's pick does, so the handler
    // is called by hand.
    LoginForm->ComboBox1Click();
    LoginForm->Edit1->setText("1");
    LoginForm->BitBtn1->click();
    EXPECT_EQ(messages->texts(), QStringList({"查无此人！"}));
    EXPECT_EQ(messages->last().caption, "Marbex");
    EXPECT_TRUE(LoginForm->ComboBox1->currentText().isEmpty());
    EXPECT_FALSE(mainForm->isVisible());
}

TEST_F(LoginTest, SuccessfulLoginFillsTheMainWindow) {
    // Must be stored before the login, which is when the title, the status bar and FCompanyName
    // take it up.
    db::Query("update [用户信息] set [用户名称]='东方贸易'").execSQL();
    ASSERT_TRUE(login("超级用户", "8888"));
    EXPECT_TRUE(messages->empty());
    EXPECT_FALSE(LoginForm->isVisible());
    EXPECT_EQ(mainForm->windowTitle(), "KelvorMarbex2004  7.0版     用户名称：东方贸易");
    EXPECT_EQ(mainForm->StatusPanels[1]->text(), " 操作人员：超级用户");
    EXPECT_EQ(mainForm->StatusPanels[2]->text(), " 本软件使用单位：东方贸易");
    EXPECT_EQ(userinfoForm->FCompanyName, "东方贸易");
    EXPECT_EQ(splashForm, nullptr) << "the splash is freed at login";
}

TEST_F(LoginTest, BackgroundIsPlacedRightOfTheStripAndMissingFilesAreSkipped) {
    const QString picture = folder_->file("back.png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    db::Query q("update [用户信息] set [图片路径]=:p,[图片宽度]=200,[图片高度]=100,[显示方式]=2");
    q.setParam("p", picture);
    q.execSQL();
    mainForm->resize(1000, 700);
    mainForm->ShowBackground(picture, 200, 100, 2);
    // With a window of 1000 by 700 and a picture of 200 by 100, the left edge is 400 + 85 = 485
    // and the top is 550 / 2 = 275.
    EXPECT_EQ(mainForm->Image5->geometry(), QRect((1000 - 200) / 2 + 85, (700 - 100 - 50) / 2, 200, 100));
    EXPECT_TRUE(mainForm->Image5->hasScaledContents());
    mainForm->ShowBackground(picture, 200, 100, 1);
    EXPECT_FALSE(mainForm->Image5->hasScaledContents()) << "mode 1 crops instead of stretching";

    const QRect before = mainForm->Image5->geometry();
    // The size passed here differs from the current one, so a missing file that still moved or
    // resized the picture would be noticed.
    mainForm->ShowBackground(folder_->file("gone.jpg"), 50, 50, 2);
    EXPECT_EQ(mainForm->Image5->geometry(), before);
}

TEST_F(LoginTest, ShiftChangeReplacesTheOperatorAndRestoresThePanel) {
    addStaff("李二", "22");
    ASSERT_TRUE(login("超级用户", "8888"));
    // The callback runs inside Panel78Click while the window is up, the only time the panel's
    // chosen look can be seen.
    modal->setCallback([&](QDialog* dialog) {
        EXPECT_EQ(dialog, reloginForm);
        EXPECT_EQ(ui::lookOf(*mainForm->Panel78), ui::chosenLook()) << "chosen while the window is open";
        EXPECT_EQ(reloginForm->ComboBox1->count(), 2) << "the list is read afresh";
        reloginForm->ComboBox1->setCurrentIndex(1);
        reloginForm->Edit1->setText(" 22 ");
        reloginForm->BitBtn1->click();
        return 1;
    });
    mainForm->Panel78Click();
    EXPECT_EQ(LoginForm->FOperatorName, "李二");
    EXPECT_EQ(mainForm->StatusPanels[1]->text(), " 操作人员：李二");
    EXPECT_EQ(ui::lookOf(*mainForm->Panel78), ui::normalLook(ui::colors::light3D()));

    modal->setCallback([&](QDialog*) {
        // Without a selection there is no name to find; the window reports it and stays, so it has
        // to be cancelled afterwards.
        reloginForm->ComboBox1->setCurrentIndex(-1);
        reloginForm->BitBtn1->click();
        EXPECT_EQ(messages->last().text, "查无此人！");
        reloginForm->BitBtn2->click();  // 取消
        return 0;
    });
    mainForm->Panel78Click();
    EXPECT_EQ(LoginForm->FOperatorName, "李二") << "cancelling keeps the operator";
    EXPECT_EQ(ui::lookOf(*mainForm->Panel78), ui::normalLook(ui::colors::light3D()));
}

// A preview is not left open for the next operator, who may have no right to read
// it; a shift change that fails leaves the operator, and the preview, as they were.
TEST_F(LoginTest, AShiftChangeClosesTheOpenPreviews) {
    addStaff("李二", "22");
    ASSERT_TRUE(login("超级用户", "8888"));
    wldwForm->BitBtn5->click();  // 打印
    // A QPointer turns null when its object is destroyed, so the test can tell a freed preview
    // from one that is merely hidden.
    QPointer<report::TVornPreview> preview = report::previewOf(wldwreportForm->QuickRep1);
    ASSERT_TRUE(preview);

    auto changeShift = [&](const QString& typed) {
        modal->setCallback([&](QDialog*) {
            reloginForm->ComboBox1->setCurrentIndex(1);
            reloginForm->Edit1->setText(typed);
            reloginForm->BitBtn1->click();
            // A refused password leaves the window open and it is cancelled here; an accepted one
            // has closed it already.
            if (reloginForm->isVisible()) reloginForm->BitBtn2->click();
            return 0;
        });
        mainForm->Panel78Click();
        // Objects released with deleteLater() go only when this event is delivered, and no event
        // loop runs here to do it; without this line the pointer could still be set after a
        // successful change.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    changeShift(QStringLiteral("wrong"));
    EXPECT_EQ(LoginForm->FOperatorName, "超级用户");
    EXPECT_TRUE(preview && preview->isVisible()) << "no change of operator, the preview stays";

    changeShift(QStringLiteral("22"));
    EXPECT_EQ(LoginForm->FOperatorName, "李二");
    EXPECT_FALSE(preview) << "the preview is closed and freed";
    EXPECT_EQ(report::previewOf(wldwreportForm->QuickRep1), nullptr);
}

// Start-up opens the database once: each open derives the key, and a database that
// another program holds is reported after one busy wait, not after one per attempt.
class StartupOpenTest : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        db::mainADOC().close();
        // The counter runs on through the life of the connection, so its value is noted after the
        // close and attempts() gives only what the test itself caused.
        attemptsBefore_ = db::mainADOC().openAttempts();
    }
    void TearDown() override {
        // The connection is shared by the tests of this program, so a shortened wait must not
        // reach the next one.
        db::mainADOC().setBusyTimeout(db::Connection::kDefaultBusyTimeout);
        other_.close();
        DatabaseTest::TearDown();
    }
    int attempts() const { return db::mainADOC().openAttempts() - attemptsBefore_; }

    testing_support::ScriptedMessages messages;
    testing_support::ModalHook modal;
    db::Connection other_;  // another program's connection to the same file
    int attemptsBefore_ = 0;
};

TEST_F(StartupOpenTest, CreatingEveryWindowOpensTheDatabaseOnce) {
    // Creating the registry creates the windows; as a local it also removes them before TearDown
    // closes the database.
    app::WindowRegistry windows;
    EXPECT_EQ(attempts(), 1);
    EXPECT_TRUE(db::mainADOC().isOpen());
    EXPECT_EQ(LoginForm->ComboBox1->currentText(), "超级用户") << "the operator list is filled";
    EXPECT_EQ(LoginForm->FOperatorName, "超级用户");
    LoginForm->Edit1->setText("8888");
    LoginForm->BitBtn1->click();
    EXPECT_TRUE(mainForm->isVisible()) << "the connection handed over serves the login";
    // Still one after the login, so the login used the open connection instead of opening its own.
    EXPECT_EQ(attempts(), 1);
}

// The handle opened on the second thread is hooked to the connection that takes it over,
// so a commit the disk half-confirmed is still told apart from a failed one.
TEST_F(StartupOpenTest, TheConnectionHandedOverCountsItsCommits) {
    app::WindowRegistry windows;
    // Read after the windows exist, so only the insert below is counted; outside a transaction it
    // commits by itself, which adds one.
    const quint64 before = db::mainADOC().commitsBegun();
    db::Query("insert into [仓库设置] ([仓库名称]) values ('三号库')").execSQL();
    EXPECT_EQ(db::mainADOC().commitsBegun(), before + 1);
}

TEST_F(StartupOpenTest, ADatabaseInUseAtStartIsReportedAfterOneWait) {
    other_.open(os::databaseFile(), os::databasePassword());
    other_.exec("begin exclusive");
    // Keeps the wait for the lock at 50 ms instead of the default.
    db::mainADOC().setBusyTimeout(50);
    try {
        app::WindowRegistry windows;
        // Reached only if no error was thrown, since the registry's constructor is expected to
        // fail.
        FAIL() << "the windows were created over a database held by another program";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.busy());
        EXPECT_TRUE(e.message().startsWith("数据库正被其它程序使用")) << e.message().toStdString();
    }
    // A failed open counts as an attempt too, so a retry would show here as 2.
    EXPECT_EQ(attempts(), 1) << "one open, one wait";
    EXPECT_FALSE(db::mainADOC().isOpen());
    // The window globals must be null again after the failed construction, or later code could
    // follow a pointer to a destroyed window.
    EXPECT_EQ(LoginForm, nullptr) << "the windows already made are gone again";
    EXPECT_EQ(mainForm, nullptr);
    other_.exec("rollback");
}

}  // namespace
