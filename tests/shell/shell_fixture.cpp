/*
 * Sets up the scripted message boxes, modal shows and windows on top of the database fixture, and
 * gives tests helpers to add staff and rights, open a window and log in. The helpers act through
 * the real forms and tables, so SetUp must have run before them.
 */
#include "shell_fixture.h"

#include "common/passwords.h"
#include "data/query.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "ui/filedialogs.h"
#include "ui/shellopen.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace testing_support {

void ShellTest::SetUp() {
    DatabaseTest::SetUp();
    messages = std::make_unique<ScriptedMessages>();
    modal = std::make_unique<ModalHook>();
    windows = std::make_unique<app::WindowRegistry>();
}

void ShellTest::TearDown() {
    // The reverse of SetUp: the windows go first, while the message and modal scripts still exist.
    windows.reset();
    modal.reset();
    messages.reset();
    DatabaseTest::TearDown();
}

void EveryWindowTest::SetUp() {
    ShellTest::SetUp();
    ui::setOpenFileHook([](const QString&, const QString&) { return QString(); });
    ui::setShellOpenHook([](const QString&) { return true; });
}

void EveryWindowTest::TearDown() {
    ui::setShellOpenHook({});
    ui::setOpenFileHook({});
    ShellTest::TearDown();
}

void ShellTest::addStaff(const QString& name, const QVariant& password) {
    db::Query q("insert into [工作人员] ([职员姓名],[操作密码]) values(:zyxm,:czmm)");
    q.setParam("zyxm", name);
    // A null password is stored as null instead of being hashed.
    q.setParam("czmm", password.isNull() ? QVariant() : QVariant(HashPassword(password.toString())));
    q.execSQL();
}

void ShellTest::addRight(const QString& name, const QString& right, const QVariant& value) {
    // The values are positional, so they depend on the table's column order; the category is left
    // empty.
    db::Query q("insert into [工作人员操作权限] values(:gzry,'',:mc,:qx)");
    q.setParam("gzry", name);
    q.setParam("mc", right);
    q.setParam("qx", value);
    q.execSQL();
}

void ShellTest::openThrough(const QString& handler, QDialog* window, const std::function<void()>& steps) {
    bool shown = false;
    // Steps run for the expected window alone; another dialog is answered with 0 and does not
    // count as shown.
    modal->setCallback([&](QDialog* dialog) {
        if (dialog == window) {
            shown = true;
            steps();
        }
        return 0;
    });
    mainForm->RunOpener(handler);
    EXPECT_TRUE(shown) << handler.toStdString();
}

bool ShellTest::login(const QString& name, const QString& password) {
    // Hidden first, so that its visibility at the end reports this attempt and not an earlier
    // login.
    mainForm->hide();
    LoginForm->FormCreate();  // the list as the window shows it after the staff added
    const int index = LoginForm->ComboBox1->findText(name);
    // An unknown name leaves the selection alone, and the login is still tried with the given
    // password.
    if (index >= 0) {
        LoginForm->ComboBox1->setCurrentIndex(index);
        LoginForm->ComboBox1Click();
    }
    LoginForm->Edit1->setText(password);
    LoginForm->BitBtn1->click();
    return mainForm->isVisible();
}

}  // namespace testing_support
