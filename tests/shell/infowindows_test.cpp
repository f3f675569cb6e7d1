// Information windows: reached without a rights check from every control that opens
// them; links go through the shell; the getting-started icon blinks.
#include "shell_fixture.h"

#include "shell/backselectform.h"
#include "shell/bqxxform.h"
#include "shell/howtobeginform.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/srfform.h"
#include "shell/xtjsform.h"
#include "ui/shellopen.h"
#include "ui/togglepanel.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using testing_support::ShellTest;

// Drives the information windows through the main window's own controls and handlers, with the
// modal hook standing in for a blocking dialog. The hook records which dialog was shown and can
// run a callback while it is up, which is where links and close buttons are clicked. Opened links
// are caught by a separate hook, so the test sees the targets in click order. The blink test needs
// no open window and calls the timer's handler directly.
class InfoWindowsTest : public ShellTest {};

TEST_F(InfoWindowsTest, EveryControlOpensItsWindowWithoutARightsCheck) {
    addStaff("张一", "1");  // no rights rows at all: every checked function would refuse
    LoginForm->FOperatorName = "张一";
    struct Case {
        const char* control;  // a control of the main window or a menu item
        QDialog* window;
    };
    const Case cases[] = {
        {"BitBtn18", bqxxForm},       {"Panel13", bqxxForm},       {"N52", bqxxForm},
        {"BitBtn20", xtjsForm},       {"Panel17", xtjsForm},       {"N54", xtjsForm},
        {"BitBtn21", HowToBeginForm}, {"Panel59", HowToBeginForm}, {"N55", HowToBeginForm},
        {"Panel16", BackSelectForm},  {"N84", srfForm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // The hook's list grows over the whole test, so each case is judged by its own increase of
        // one.
        const qsizetype before = modal->shown().size();
        const QString name = c.control;
        // A name is looked up as a menu item first, then as a button, then as a panel; value()
        // gives null for an absent name, which passes the search on.
        if (QAction* item = mainForm->menuItems.value(name)) {
            ASSERT_TRUE(item->isEnabled());
            item->trigger();
        } else if (auto* button = qobject_cast<QPushButton*>(mainForm->controls.value(name))) {
            // A click on a disabled button does nothing, so this is checked first to tell a
            // disabled control from one that opens no window.
            ASSERT_TRUE(button->isEnabled());
            button->click();
        } else {
            auto* panel = qobject_cast<ui::TogglePanel*>(mainForm->controls.value(name));
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(panel->isEnabled());
            QTest::mouseClick(panel, Qt::LeftButton);
        }
        ASSERT_EQ(modal->shown().size(), before + 1);
        EXPECT_EQ(modal->shown().last(), c.window);
    }
    EXPECT_TRUE(messages->empty()) << messages->texts().join(",").toStdString();
}

TEST_F(InfoWindowsTest, LinksOpenThroughTheShell) {
    QStringList opened;
    ui::setShellOpenHook([&](const QString& target) {
        opened << target;
        return false;  // the result is ignored
    });
    modal->setCallback([&](QDialog*) {
        EXPECT_EQ(bqxxForm->LinkLabels.size(), 5);
        // The callback returns an int, so it can only use EXPECT checks: a failing ASSERT returns
        // without a value.
        for (QLabel* link : bqxxForm->LinkLabels) {
            EXPECT_TRUE(link->font().underline());
            EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::red));
            QTest::mouseClick(link, Qt::LeftButton);
        }
        return 0;
    });
    mainForm->RunOpener("BitBtn18Click");
    // The hook holds a reference to the local list and must be removed before the test returns.
    ui::setShellOpenHook({});
    // Stops here on a wrong count, since the lines below index entries 0 to 4.
    ASSERT_EQ(opened.size(), 5);
    EXPECT_TRUE(opened[0].startsWith("http://"));
    // Link 0 is a web address opened exactly as its label reads; links 1 to 4 are mail addresses
    // that gain the mailto: prefix.
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(opened[i], "mailto:" + bqxxForm->LinkLabels[i]->text());
        EXPECT_TRUE(opened[i].contains('@'));
    }
    EXPECT_EQ(opened[0], bqxxForm->LinkLabels[0]->text());
    EXPECT_TRUE(messages->empty());
}

TEST_F(InfoWindowsTest, GettingStartedIconBlinksEvery400msAlsoWhileHidden) {
    EXPECT_TRUE(HowToBeginForm->Timer1->isActive()) << "running from the start";
    EXPECT_EQ(HowToBeginForm->Timer1->interval(), 400);
    ASSERT_FALSE(HowToBeginForm->isVisible());
    // isHidden() reads the icon's own flag; isVisible() would be false in both states while the
    // window is closed.
    const bool hidden = HowToBeginForm->Image1->isHidden();
    HowToBeginForm->Timer1Timer();
    EXPECT_EQ(HowToBeginForm->Image1->isHidden(), !hidden);
    // The second toggle brings the icon back to its first state, which also proves that the signal
    // is connected to the handler.
    QMetaObject::invokeMethod(HowToBeginForm->Timer1, "timeout");  // what the timer runs when it fires
    EXPECT_EQ(HowToBeginForm->Image1->isHidden(), hidden);
}

TEST_F(InfoWindowsTest, CloseButtonsCloseTheirWindows) {
    struct Case {
        const char* handler;
        QDialog* window;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"BitBtn20Click", xtjsForm, [] { xtjsForm->BitBtn1->click(); }},
        {"BitBtn21Click", HowToBeginForm, [] { HowToBeginForm->Button1->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        modal->setCallback([&](QDialog* dialog) {
            EXPECT_TRUE(dialog->isVisible());
            c.close();
            // Checked inside the callback, so it is the click itself that must close the window.
            EXPECT_FALSE(dialog->isVisible());
            return 0;
        });
        mainForm->RunOpener(c.handler);
    }
}

}  // namespace
