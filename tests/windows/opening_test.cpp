// The windows in their real modal loops: who owns a dialog, where the focus starts, and
// that a preview asked for by a modal window takes input while that window stays open.
#include "../stock/stock_fixture.h"

#include "masterfiles/addjhhrform.h"
#include "masterfiles/ckszsingleform.h"
#include "masterfiles/fylxform.h"
#include "masterfiles/gzrysingleform.h"
#include "masterfiles/teditlbform.h"
#include "masterfiles/thpdasingleform.h"
#include "masterfiles/tqckcsingleform.h"
#include "masterfiles/wldwform.h"
#include "masterfiles/wldwreportform.h"
#include "masterfiles/wldwsingleform.h"
#include "report/preview.h"
#include "shell/mainform.h"
#include "shell/srfform.h"
#include "shell/userinfoform.h"
#include "stock/thprkform.h"
#include "stock/thprkreportform.h"
#include "stock/txsddsingleform.h"
#include "support/realloop.h"
#include "trade/tbjdsingleform.h"
#include "trade/tfkdjform.h"
#include "ui/dateedit.h"
#include "trade/tqllrform1.h"
#include "trade/tqllrform2.h"
#include "trade/txssksingleform.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::clickThroughWindow;
using testing_support::runInsideModalLoop;
using testing_support::typeThroughWindow;

// The program's windows with real modal loops; message boxes stay scripted.
class RealLoopTest : public testing_support::StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        modal.reset();
        loginSuperuser();
    }
    // Previews are windows of their own and can outlast the modal window that opened them, so they
    // are closed here, while the fixture below still stands. StockTest::TearDown comes last for
    // that reason.
    void TearDown() override {
        // topLevelWidgets() returns a list by value, so closing a preview does not disturb the
        // iteration.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<report::TVornPreview*>(w)) w->close();
        // Deferred deletions normally wait for an event loop, and none runs between two tests. A
        // null receiver delivers them for every object now, so nothing left from this test is
        // destroyed in the middle of the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StockTest::TearDown();
    }
};

// A modal window that prints: how it is opened, its print and exit buttons, its report
// and a field to type into (none for a list).
struct PrintingWindow {
    const char* name;
    const char* opener;
    // The windows are reached through functions because the parameters are built before any test
    // has run SetUp. A pointer stored here would be read too early.
    std::function<ui::Form*()> window;
    std::function<QWidget*()> print;
    std::function<QWidget*()> exit;
    std::function<const report::Report&()> report;
    // Left empty for a list. The test checks it before use, since calling an empty std::function
    // throws.
    std::function<QLineEdit*()> field;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. A failing case then shows its name instead of raw bytes.
void PrintTo(const PrintingWindow& w, std::ostream* out) { *out << w.name; }

class PreviewFromAModalWindow : public RealLoopTest, public ::testing::WithParamInterface<PrintingWindow> {};

// The first lambda runs while the opener is blocked in the window's modal loop. It only collects
// values, which are judged after the loop has ended. The starting values (0, false, null) differ
// from the expected ones, so a lambda that stops halfway cannot pass.
TEST_P(PreviewFromAModalWindow, ThePreviewTakesAClickAndTheWindowItsExit) {
    const PrintingWindow& p = GetParam();
    int zoomBefore = 0, zoomAfter = 0, pageAfter = 0;
    QWidget* owner = nullptr;
    bool stillModal = false, closedByItsExit = false;
    QString typed;
    const bool ran = runInsideModalLoop(
        [&](QDialog* window) {
            // An ASSERT in here leaves only the lambda, not the test.
            ASSERT_EQ(window, p.window());
            clickThroughWindow(p.print());  // the receipt prints before it is saved
            report::TVornPreview* preview = report::previewOf(p.report());
            ASSERT_NE(preview, nullptr);
            // The clicks go through the window system's path, so the preview has to be on screen
            // before the first one is sent.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
            // Qt withholds input from other windows while a modal one is active, except from that
            // window's own children. Having the modal window as parent is what lets the preview
            // take the clicks below.
            owner = preview->parentWidget();
            zoomBefore = preview->QRPreview1->zoom();
            clickThroughWindow(preview->ToolButton3);
            clickThroughWindow(preview->ToolButton8);
            // Read after both clicks: a blocked preview would still be at 66, while one that took
            // them is at 100.
            zoomAfter = preview->QRPreview1->zoom();
            pageAfter = preview->QRPreview1->pageNumber();
            // Visibility alone is not enough: the window must also still be the active modal one,
            // so a preview that became modal itself would fail here.
            stillModal = p.window()->isVisible() && QApplication::activeModalWidget() == p.window();
            // Back in the window, which still takes the mouse and the keys.
            if (p.field) {
                clickThroughWindow(p.field());
                typeThroughWindow(p.window(), QStringLiteral("wang"));
                typed = p.field()->text();
            }
            // The exit is clicked inside the lambda because RunOpener returns only when the modal
            // loop ends. Visibility is read straight after, before anything else could hide the
            // window.
            clickThroughWindow(p.exit());
            closedByItsExit = !p.window()->isVisible();
        },
        [&] { mainForm->RunOpener(QString::fromLatin1(p.opener)); });
    ASSERT_TRUE(ran);
    EXPECT_EQ(owner, p.window());
    EXPECT_EQ(zoomBefore, 66);
    EXPECT_EQ(zoomAfter, 100);
    EXPECT_EQ(pageAfter, 1);  // one page: 最后一页 stays on it
    EXPECT_TRUE(stillModal);
    if (p.field) EXPECT_EQ(typed, "wang");
    EXPECT_TRUE(closedByItsExit);
}

// The two cases cover both shapes: a window with a field to type into, and a list whose empty last
// member skips the typing. The names become part of the test names, so they must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Callers, PreviewFromAModalWindow,
    ::testing::Values(
        PrintingWindow{"goods_receipt", "BitBtn22Click", [] { return static_cast<ui::Form*>(hprkForm); },
                       [] { return static_cast<QWidget*>(hprkForm->BitBtn4); },
                       [] { return static_cast<QWidget*>(hprkForm->BitBtn6); },
                       []() -> const report::Report& { return hprkreportForm->QuickRep1; },
                       [] { return hprkForm->Edit8; }},
        PrintingWindow{"partner_list", "BitBtn1Click", [] { return static_cast<ui::Form*>(wldwForm); },
                       [] { return static_cast<QWidget*>(wldwForm->BitBtn5); },
                       [] { return static_cast<QWidget*>(wldwForm->BitBtn6); },
                       []() -> const report::Report& { return wldwreportForm->QuickRep1; },
                       {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealLoopTest, ADialogIsOwnedByTheListThatOpensIt) {
    QWidget* listOwner = nullptr;
    QWidget* dialogOwner = nullptr;
    // Null is the expected result, so the start value must be something else, or the check would
    // pass without the lambda having run. The pointer is only compared, never dereferenced.
    QWidget* ownerAfter = reinterpret_cast<QWidget*>(1);
    mainForm->showMaximized();
    mainForm->activateWindow();
    // The main window is the expected owner of the list, so it is shown and active before the
    // opener runs.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm));
    const bool ran = runInsideModalLoop(
        [&](QDialog* list) {
            ASSERT_EQ(list, wldwForm);
            listOwner = wldwForm->parentWidget();
            // A second modal loop nested in the list's: the click blocks until the entry dialog is
            // done. The result is not checked here, because a dialog that never opened leaves
            // dialogOwner null and fails the comparison at the end.
            runInsideModalLoop([&](QDialog*) { dialogOwner = wldwsingleForm->parentWidget(); },
                               [] { clickThroughWindow(wldwForm->BitBtn1); });  // 增加
            // Read once the inner loop is over: the list owns the dialog only while it is open. A
            // lasting parent would also destroy the dialog along with the list.
            ownerAfter = wldwsingleForm->parentWidget();
            // Ends the outer loop, without which RunOpener would not return.
            wldwForm->closeFromCode();
        },
        [] { mainForm->RunOpener(QStringLiteral("BitBtn1Click")); });
    ASSERT_TRUE(ran);
    EXPECT_EQ(listOwner, mainForm);
    EXPECT_EQ(dialogOwner, wldwForm);
    EXPECT_EQ(ownerAfter, nullptr);
}

// An entry dialog, its first entry field and its cancel button.
struct EntryDialog {
    const char* name;
    std::function<ui::Form*()> window;
    std::function<QWidget*()> firstField;
    std::function<QAbstractButton*()> cancel;
};

void PrintTo(const EntryDialog& d, std::ostream* out) { *out << d.name; }

class FirstFieldOnOpening : public RealLoopTest, public ::testing::WithParamInterface<EntryDialog> {};

// The second opening is the real test. The same window object is shown again after 取消 held the
// focus, so a dialog that merely kept its last focus would pass the first round and fail the
// second.
TEST_P(FirstFieldOnOpening, OpenCancelOpenAgain) {
    const EntryDialog& d = GetParam();
    for (int opening = 1; opening <= 2; ++opening) {
        QWidget* focused = nullptr;
        const bool ran = runInsideModalLoop(
            [&](QDialog* window) {
                ASSERT_EQ(window, d.window());
                // Taken before the focus is moved to 取消, otherwise the button itself would be
                // recorded.
                focused = QApplication::focusWidget();
                // The operator leaves through 取消, which takes the focus as it is clicked.
                d.cancel()->setFocus();
                clickThroughWindow(d.cancel());
            },
            [&] { d.window()->ShowModal(); });
        ASSERT_TRUE(ran);
        EXPECT_EQ(focused, d.firstField()) << "opening " << opening << ": focus on "
                                           << (focused ? focused->objectName().toStdString() : "nothing");
        EXPECT_FALSE(d.window()->isVisible()) << "取消 closes the dialog";
    }
}

// The window, its first field and its 取消, looked up when the case runs (the windows
// are made afresh for every test). The expense-type window shows 科目编号 first.
#define ENTRY(name, window, field) \
    EntryDialog { name, [] { return static_cast<ui::Form*>(window); }, [] { return static_cast<QWidget*>(window->field); }, \
                  [] { return static_cast<QAbstractButton*>(window->BitBtn2); } }

// Each of the sixteen dialogs goes through both openings, and all of them cancel through BitBtn2.
// Most start in Edit1; the quotation line starts in Edit4, the payment in its date field and the
// input method in its combo box.
INSTANTIATE_TEST_SUITE_P(
    EntryDialogs, FirstFieldOnOpening,
    ::testing::Values(
        ENTRY("partner", wldwsingleForm, Edit1),
        ENTRY("goods", hpdasingleForm, Edit1),
        ENTRY("warehouse", ckszsingleForm, Edit1),
        ENTRY("staff", gzrysingleForm, Edit1),
        ENTRY("borrower", AddJhhrForm, Edit1),
        ENTRY("opening_stock", qckcsingleForm, Edit1),
        ENTRY("expense_type", fylxForm, Edit2),
        ENTRY("category", editlbForm, Edit1),
        ENTRY("goods_line", xsddsingleForm, Edit1),
        ENTRY("collection_line", xssksingleForm, Edit1),
        ENTRY("quotation_line", bjdsingleForm, Edit4),
        ENTRY("money_line", qllrForm1, Edit1),
        ENTRY("money_amounts", qllrForm2, Edit1),
        ENTRY("payment", fkdjForm, DateEdit1),
        ENTRY("company", userinfoForm, Edit1),
        ENTRY("input_method", srfForm, ComboBox1)),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
