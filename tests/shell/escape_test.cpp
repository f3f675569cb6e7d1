// Escape presses 取消 in the windows whose cancel button it is.
#include "shell_fixture.h"

#include "browse/tdjxgform.h"
#include "masterfiles/ckszsingleform.h"
#include "queries/kctjcxtjform.h"
#include "reports/stockjournalfilter.h"
#include "shell/backselectform.h"
#include "shell/reloginform.h"
#include "shell/srfform.h"
#include "ui/form.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using testing_support::ShellTest;

// Checks one rule over seven windows: Escape must work as a press of the cancel button. Each case
// names a window and carries two functions that fetch its form and its button. The test body shows
// the form, sends the key, then expects one click and a hidden window.
struct EscapeCase {
    const char* window;
    // Functions rather than pointers, because gtest builds the parameter values before a fixture's
    // SetUp runs; a pointer stored here would keep whatever the global held then.
    std::function<ui::Form*()> form;
    std::function<QPushButton*()> cancel;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.window; }

class EscapeTest : public ShellTest, public testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, EscapePressesCancelAndTheWindowCloses) {
    ui::Form* form = GetParam().form();
    QPushButton* cancel = GetParam().cancel();
    ASSERT_EQ(cancel->text(), "取消");
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    // The spy must listen before the key is sent. A window that closed on Escape without pressing
    // the button would leave the count at 0.
    QSignalSpy clicked(cancel, &QPushButton::clicked);
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(form->isVisible());
}

// The last argument turns the window name into the test's suffix, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Windows, EscapeTest,
    testing::Values(EscapeCase{"ShiftChange", [] { return reloginForm; }, [] { return reloginForm->BitBtn2; }},
                    EscapeCase{"Background", [] { return BackSelectForm; }, [] { return BackSelectForm->BitBtn2; }},
                    EscapeCase{"InputMethod", [] { return srfForm; }, [] { return srfForm->BitBtn2; }},
                    EscapeCase{"Warehouse", [] { return ckszsingleForm; }, [] { return ckszsingleForm->BitBtn2; }},
                    EscapeCase{"LineModification", [] { return djxgForm; }, [] { return djxgForm->BitBtn2; }},
                    EscapeCase{"StockQueryConditions", [] { return kctjcxtjForm; }, [] { return kctjcxtjForm->BitBtn2; }},
                    EscapeCase{"StockJournalFilter", [] { return kccxForm; }, [] { return kccxForm->BitBtn2; }}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.window); });

}  // namespace
