// The program's application object over a real event loop: an error that leaves an
// event handler is shown and the program goes on; the login and the shift change on a
// database another program keeps locked tell so and stay usable.
#include "shell_fixture.h"

#include "app/application.h"
#include "data/connection.h"
#include "os/installsettings.h"
#include "os/programfolder.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/reloginform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

using testing_support::ScriptedMessages;
using testing_support::ShellTest;

// Runs the step from the event loop, then lets the loop end once what the step posted
// has run; the loop's result.
int runInEventLoop(const std::function<void()>& step) {
    QTimer::singleShot(0, qApp, [step] {
        step();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(7); });
    });
    return QCoreApplication::exec();
}

TEST(EventLoop, AnErrorLeavingAHandlerIsShownAndTheProgramGoesOn) {
    struct Case {
        const char* description;
        std::function<void()> handler;
        QString shown;
    };
    const Case cases[] = {
        {"a database error", [] { throw db::Error(QStringLiteral("数据库正被其它程序使用，请稍后再试。")); },
         QStringLiteral("数据库正被其它程序使用，请稍后再试。")},
        {"any other error", [] { throw std::runtime_error("bad state"); }, QStringLiteral("程序内部错误：bad state")},
    };
    for (const Case& c : cases) {
        ScriptedMessages messages;
        bool ranAfter = false;
        const int result = runInEventLoop([&] {
            QTimer::singleShot(0, qApp, c.handler);
            QTimer::singleShot(0, qApp, [&] { ranAfter = true; });
        });
        EXPECT_EQ(result, 7) << c.description << ": the loop ended normally";
        EXPECT_TRUE(ranAfter) << c.description << ": later events are still delivered";
        ASSERT_EQ(messages.shown().size(), 1) << c.description;
        EXPECT_EQ(messages.last().text, c.shown) << c.description;
        EXPECT_EQ(messages.last().kind, ui::MessageKind::Error) << c.description;
    }
}

// "Another program" writing the database: an exclusive lock held by a second
// connection, with the program's connection waiting only briefly.
class LockedDatabaseTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        addStaff("张三", "pw");
        db::mainADOC().close();
        db::mainADOC().setBusyTimeout(100);
    }
    void TearDown() override {
        unlock();
        db::mainADOC().setBusyTimeout(db::Connection::kDefaultBusyTimeout);
        ShellTest::TearDown();
    }
    void lock() {
        db::mainADOC().close();
        other_.open(os::databaseFile(), os::databasePassword());
        other_.exec("begin exclusive");
    }
    void unlock() {
        if (other_.isOpen()) other_.exec("rollback");
        other_.close();
    }
    static void click(QPushButton* button) {
        runInEventLoop([button] { QTest::mouseClick(button, Qt::LeftButton); });
    }
    static void choose(QComboBox* list, const QString& name) { list->setCurrentIndex(list->findText(name)); }

    db::Connection other_;
};

TEST_F(LockedDatabaseTest, TheLoginSaysTheDatabaseIsInUseAndStaysForAnotherTry) {
    LoginForm->FormCreate();
    LoginForm->show();
    choose(LoginForm->ComboBox1, "张三");
    LoginForm->ComboBox1Click();
    LoginForm->Edit1->setText("pw");
    lock();
    click(LoginForm->BitBtn1);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->last().text.startsWith("数据库正被其它程序使用")) << messages->last().text.toStdString();
    EXPECT_TRUE(LoginForm->isVisible());
    EXPECT_FALSE(mainForm->isVisible());

    unlock();
    messages->clear();
    click(LoginForm->BitBtn1);
    EXPECT_TRUE(messages->empty()) << messages->texts().join('/').toStdString();
    EXPECT_TRUE(mainForm->isVisible()) << "the same window logs in once the database is free";
    EXPECT_EQ(LoginForm->FOperatorName, "张三");
}

TEST_F(LockedDatabaseTest, TheShiftChangeSaysTheDatabaseIsInUseAndKeepsTheOperator) {
    LoginForm->FOperatorName = "超级用户";
    mainForm->Panel78Click();
    // Panel78Click shows the window modally through the test hook; show it for the clicks.
    reloginForm->show();
    choose(reloginForm->ComboBox1, "张三");
    reloginForm->Edit1->setText("pw");
    lock();
    messages->clear();
    click(reloginForm->BitBtn1);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->last().text.startsWith("数据库正被其它程序使用")) << messages->last().text.toStdString();
    EXPECT_TRUE(reloginForm->isVisible());
    EXPECT_EQ(LoginForm->FOperatorName, "超级用户");

    unlock();
    messages->clear();
    click(reloginForm->BitBtn1);
    EXPECT_TRUE(messages->empty()) << messages->texts().join('/').toStdString();
    EXPECT_FALSE(reloginForm->isVisible());
    EXPECT_EQ(LoginForm->FOperatorName, "张三");
}

}  // namespace

// This executable runs under the program's own application object.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app::Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
