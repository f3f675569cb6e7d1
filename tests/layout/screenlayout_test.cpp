// Every window the program creates, as the operator sees it with the installed fonts:
// captions fit, controls stay inside their window and off each other, voucher numbers
// fit their grid columns.
#include "screenlayout.h"

#include "../shell/shell_fixture.h"
#include "queries/cgzhcxform.h"
#include "queries/hwjczhcxform.h"
#include "queries/qlcxtjform.h"
#include "queries/xscxtjform.h"
#include "queries/xszhcxform.h"
#include "shell/mainform.h"
#include "ui/filedialogs.h"
#include "ui/form.h"
#include "ui/shellopen.h"

#include <QApplication>
#include <QMainWindow>

namespace {

using testing_support::layoutFaults;

class ScreenLayoutTest : public testing_support::EveryWindowTest {
protected:
    static QList<QWidget*> programWindows() {
        QList<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ui::Form*>(w) || qobject_cast<QMainWindow*>(w)) windows << w;
        return windows;
    }

    // Records the faults of a window under what showed it.
    void record(const QString& how, QWidget* window) {
        const QStringList faults = layoutFaults(window);
        if (!faults.isEmpty()) found_ << how + " → " + faults.join("\n    ");
    }
    QStringList found_;
};

TEST_F(ScreenLayoutTest, EveryWindowAsCreatedReadsWell) {
    for (QWidget* window : programWindows()) record(QStringLiteral("created"), window);
    EXPECT_TRUE(found_.isEmpty()) << found_.join('\n').toStdString();
}

TEST_F(ScreenLayoutTest, EveryWindowAsItsOpenerShowsItReadsWell) {
    ASSERT_TRUE(login("超级用户", "8888"));
    record(QStringLiteral("main window"), mainForm);
    QString opener;
    modal->setCallback([&](QDialog* dialog) {
        record(opener, dialog);
        return int(QDialog::Rejected);
    });
    for (const TmainForm::Navigation& n : TmainForm::NavigationTable()) {
        // Leaving the program or the shift is not a window of its own.
        if (!TmainForm::FindOpener(n.handler) || n.handler == "Panel10Click") continue;
        opener = n.handler + " (" + n.caption + n.menuCaption + ")";
        mainForm->RunOpener(n.handler);
        for (QWidget* window : programWindows())
            if (window != mainForm && window->isVisible()) {
                record(opener, window);
                window->hide();
            }
    }
    EXPECT_TRUE(found_.isEmpty()) << found_.join('\n').toStdString();
}

// The condition windows that their query windows prepare for one mode or tab before
// showing them.
TEST_F(ScreenLayoutTest, EveryConditionWindowReadsWellInEachMode) {
    ASSERT_TRUE(login("超级用户", "8888"));
    for (int tab = 1; tab <= 6; ++tab) {
        qlcxtjForm->PrepareMoneyConditionForm(tab);
        record(QStringLiteral("money conditions, tab %1").arg(tab), qlcxtjForm);
    }
    struct Caller {
        CombinedQueryForm* window;
        int firstMode, lastMode;
    };
    for (const Caller& c : {Caller{xszhcxForm, 1, 3}, Caller{hwjczhcxForm, 4, 10}, Caller{cgzhcxForm, 11, 13}})
        for (int mode = c.firstMode; mode <= c.lastMode; ++mode) {
            xscxtjForm->PrepareConditionForm(*c.window, mode);
            record(QStringLiteral("conditions, mode %1").arg(mode), xscxtjForm);
        }
    EXPECT_TRUE(found_.isEmpty()) << found_.join('\n').toStdString();
}

}  // namespace
