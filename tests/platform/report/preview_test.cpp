/*
 * Exercises the preview window of a report from opening to printing. PrintWithTitle() fills the
 * labels, binds the rows and opens a TVornPreview, previewOf() finds the one open for a report,
 * and the toolbar controls drive its QRPreview1 page view. The company name provider and the print
 * and page setup hooks are set outside any window, so the fixture resets them after each test. A
 * closed preview is freed by a deferred delete, so tests flush those events before checking that
 * it is gone. Several tests need a window system that can activate windows.
 */
#include "report/painter.h"
#include "report/preview.h"
#include "report/reportform.h"
#include "support/programfixture.h"
#include "support/realloop.h"
#include "support/scriptedui.h"
#include "platform/report/samplereport.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <QPointer>
#include <QSet>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using namespace report;
using namespace report_testing;

// A report window as the windows that print use it: the list report over a line data set.
class SampleReportForm : public ReportForm {
public:
    // QRLabel12 names the label that receives the title, and buildListReport() has to create it in
    // QuickRep1 before anything is printed.
    SampleReportForm() : ReportForm("货品入库单", "QRLabel12") { buildListReport(QuickRep1); }
};

// A plain processEvents() does not carry out deleteLater(), and these tests mostly run without an
// event loop of their own, so the delete events are sent explicitly.
void processDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Counts only visible windows, so a preview that is closed but not yet deleted is left out.
// Previews owned by another window are still listed as top-level widgets.
int openPreviewWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TVornPreview*>(w) && w->isVisible()) ++n;
    return n;
}

// Runs a poppler tool; empty when it is not installed.
QString poppler(const QString& tool) { return QStandardPaths::findExecutable(tool); }

// Gives each test 120 rows, which make a 4-page list, and a fixed company name that
// PrintWithTitle() puts in front of the title.
class PreviewTest : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Needs the database, so it comes after the base class set-up.
        rows_ = makeRows(120);
        setCompanyNameProvider([] { return QStringLiteral("华泰商贸"); });
    }
    // Undoes SetUp() from the outside in: previews are closed and deleted first, then the hooks
    // are cleared, then the query is released, and the database goes last because the query
    // depends on it.
    void TearDown() override {
        // topLevelWidgets() returns a list of its own, so closing windows inside the loop does not
        // disturb the iteration.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TVornPreview*>(w)) w->close();
        processDeferredDeletes();
        // An empty function removes the hook. The print and page setup lambdas capture locals of
        // the finished test by reference, so they must not stay installed.
        setCompanyNameProvider({});
        setPrintDialogHook({});
        setPageSetupHook({});
        rows_.reset();
        DatabaseTest::TearDown();
    }
    // Prints the shared rows under a fixed title and date and returns the open preview, or null
    // when none was opened, which is why callers check it first.
    TVornPreview* print(SampleReportForm& form) {
        PrintWithTitle(form, "货品档案", {{"QRLabel18", "2025-01-15"}}, rows_.get());
        return previewOf(form.QuickRep1);
    }

    std::unique_ptr<db::Query> rows_;
};

TEST_F(PreviewTest, PrintWithTitleFillsLabelsBindsAndPreviews) {
    SampleReportForm form;
    TVornPreview* preview = print(form);
    ASSERT_NE(preview, nullptr);
    // The caption is the company name followed directly by the title, with no separator.
    EXPECT_EQ(form.titleLabel()->caption(), "华泰商贸货品档案");
    EXPECT_EQ(form.QuickRep1.dataSet(), rows_.get());
    EXPECT_EQ(form.QuickRep1.dataField("QRDBText5")->dataSet(), rows_.get());

    const Document& d = preview->QRPreview1->document();
    ASSERT_EQ(d.pageCount(), 4);
    EXPECT_EQ(d.pages[0].find("QRLabel12")->text, "华泰商贸货品档案");
    EXPECT_EQ(d.pages[0].find("QRLabel18")->text, "2025-01-15");
    EXPECT_EQ(d.pages[3].find("QRExpr2")->text, "73507.50");

    // A window serving one list only prints without rebinding.
    SampleReportForm single;
    // Bound by hand once; the call below passes no data set. The four pages show that this leaves
    // the existing binding alone instead of clearing it.
    single.QuickRep1.bindDataSet(rows_.get());
    PrintWithTitle(single, "往来单位");
    ASSERT_NE(previewOf(single.QuickRep1), nullptr);
    EXPECT_EQ(previewOf(single.QuickRep1)->QRPreview1->document().pageCount(), 4);

    // A misspelt header label fails loudly and previews nothing.
    SampleReportForm third;
    // The exception has to come before the preview is opened, otherwise the operator would see a
    // report with a header missing.
    EXPECT_THROW(PrintWithTitle(third, "x", {{"QRLabel99", "?"}}), std::invalid_argument);
    EXPECT_EQ(previewOf(third.QuickRep1), nullptr);
}

TEST_F(PreviewTest, OnePreviewPerReportUntilItCloses) {
    SampleReportForm a;
    SampleReportForm b;
    // QPointer turns null when the window is deleted, so the test can observe the deletion; a
    // plain pointer would dangle.
    QPointer<TVornPreview> first = a.QuickRep1Preview();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), "打印预览");
    // The preview is opened straight from the test and not from a window's button, so it has no
    // owner.
    EXPECT_EQ(first->parentWidget(), nullptr);

    // Asked again while open: nothing new.
    EXPECT_EQ(a.QuickRep1Preview(), nullptr);
    EXPECT_EQ(openPreviewWindows(), 1);

    // Another report previews at the same time.
    QPointer<TVornPreview> second = b.QuickRep1Preview();
    ASSERT_TRUE(second);
    EXPECT_EQ(openPreviewWindows(), 2);

    // Closing one frees only that one; its report can be previewed again.
    first->BitBtn1->click();
    processDeferredDeletes();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(previewOf(a.QuickRep1), nullptr);
    EXPECT_EQ(previewOf(b.QuickRep1), second.data());
    QPointer<TVornPreview> again = a.QuickRep1Preview();
    EXPECT_TRUE(again);

    // The close box frees the window as well.
    second->close();
    processDeferredDeletes();
    EXPECT_FALSE(second);
    // The one left is the second preview of report a.
    EXPECT_EQ(openPreviewWindows(), 1);
}

TEST_F(PreviewTest, ToolbarControlsCarryTheirHints) {
    SampleReportForm form;
    TVornPreview* preview = print(form);
    ASSERT_NE(preview, nullptr);
    const std::pair<const char*, const char*> hints[] = {
        {"ToolButton1", "按页面高度显示"}, {"ToolButton2", "按页面宽度显示"}, {"ToolButton3", "按实际大小显示"},
        {"TrackBar1", "任意比例调节"},     {"ToolButton5", "第一页"},         {"ToolButton6", "前一页"},
        {"ToolButton7", "后一页"},         {"ToolButton8", "最后一页"},       {"ToolButton10", "打印机和页面设置"},
        {"ToolButton11", "打印"}};
    // Controls are looked up by object name, so the names are part of what is tested. The icon
    // check skips TrackBar1, which is a slider and not a tool button.
    for (const auto& [name, hint] : hints) {
        auto* control = preview->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(hint)) << name;
        if (auto* button = qobject_cast<QToolButton*>(control)) {
            EXPECT_FALSE(button->icon().isNull()) << name;
        }
    }
    EXPECT_EQ(preview->BitBtn1->text(), "关闭");
    EXPECT_EQ(preview->TrackBar1->minimum(), 0);
    EXPECT_EQ(preview->TrackBar1->maximum(), 100);
    EXPECT_EQ(preview->TrackBar1->singleStep(), 1);
    EXPECT_EQ(preview->TrackBar1->tickPosition(), QSlider::TicksBelow);
}

// A document window as the operator has it: a field and a print button, shown modally.
class CallerForm : public ui::Form {
public:
    // The form is the context object of the connection, so the callback is disconnected when the
    // form is destroyed. The callback usually refers to a report outside the form, which therefore
    // has to outlive it.
    explicit CallerForm(const std::function<void()>& print) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Edit1);
        layout->addWidget(BitBtn4);
        connect(BitBtn4, &QPushButton::clicked, this, print);
        resize(300, 120);
    }
    // Created by member initialisers, which run before the constructor body, so the layout code
    // there can already use both widgets. The form owns them as their parent.
    QLineEdit* Edit1 = new QLineEdit(this);
    QPushButton* BitBtn4 = new QPushButton(QStringLiteral("打印"), this);
};

// The caller made the active window, then its 打印 clicked; false when it never became
// active.
[[nodiscard]] bool printFromActive(CallerForm& caller) {
    caller.show();
    caller.activateWindow();
    if (!QTest::qWaitForWindowActive(&caller)) return false;
    caller.BitBtn4->click();
    return true;
}

TEST_F(PreviewTest, APreviewAskedForByAModalWindowTakesInputAndSoDoesTheCaller) {
    SampleReportForm report;
    // Declared after the report it captures, so it is destroyed first.
    CallerForm caller([&] { print(report); });
    // Results are stored here and checked after the loop. An ASSERT inside the lambda leaves only
    // the lambda, so the values start out different from the expected ones and a script that stops
    // early still fails the test.
    int zoomBefore = 0, zoomAfter = 0, pageAfter = 0;
    QWidget* owner = nullptr;
    QString typed;
    bool callerOpen = false;
    const bool ran = testing_support::runInsideModalLoop(
        [&](QDialog* modal) {
            ASSERT_EQ(modal, &caller);
            testing_support::clickThroughWindow(caller.BitBtn4);
            TVornPreview* preview = previewOf(report.QuickRep1);
            ASSERT_NE(preview, nullptr);
            // Mouse input needs the window on screen, so the test waits for it before clicking.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
            owner = preview->parentWidget();
            zoomBefore = preview->QRPreview1->zoom();
            // The clicks go through the window on purpose: calling click() on a button works even
            // when a modal window blocks its window, and would hide the very problem tested here.
            testing_support::clickThroughWindow(preview->ToolButton3);
            testing_support::clickThroughWindow(preview->ToolButton7);
            zoomAfter = preview->QRPreview1->zoom();
            pageAfter = preview->QRPreview1->pageNumber();
            // The caller must still be the active modal window, which shows that the preview did
            // not get past the block by becoming modal itself.
            callerOpen = caller.isVisible() && QApplication::activeModalWidget() == &caller;

            // Back in the caller, which still takes the mouse and the keys.
            testing_support::clickThroughWindow(caller.Edit1);
            testing_support::typeThroughWindow(&caller, QStringLiteral("ab"));
            typed = caller.Edit1->text();
            testing_support::clickThroughWindow(preview->BitBtn1);
        },
        [&] { caller.ShowModal(); });
    ASSERT_TRUE(ran);
    // Qt lets input through to windows that are children of the modal window, so this ownership is
    // what keeps the preview usable.
    EXPECT_EQ(owner, &caller);
    EXPECT_EQ(zoomBefore, 66);
    EXPECT_EQ(zoomAfter, 100);
    EXPECT_EQ(pageAfter, 2);
    EXPECT_TRUE(callerOpen);
    EXPECT_EQ(typed, "ab");
    processDeferredDeletes();
    EXPECT_EQ(previewOf(report.QuickRep1), nullptr);
}

// The window system keeps a window above its owner only when it hears of the owner,
// which X11 window managers do for dialog-type windows alone: a plain top-level
// preview falls behind the main window at the first switch of windows.
TEST_F(PreviewTest, APreviewStaysAboveTheWindowThatAskedForIt) {
    SampleReportForm report;
    CallerForm caller([&] { print(report); });
    ASSERT_TRUE(printFromActive(caller));
    TVornPreview* preview = previewOf(report.QuickRep1);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->parentWidget(), &caller);
    EXPECT_EQ(preview->windowType(), Qt::Dialog);
    // The native window exists only once the preview has been shown, and the owner known to the
    // window system is set on that handle, separately from the widget's parent.
    ASSERT_NE(preview->windowHandle(), nullptr);
    EXPECT_EQ(preview->windowHandle()->transientParent(), caller.windowHandle());
    // A dialog-type window is not sure to get a maximise button by default, so the hint is checked
    // along with the type.
    EXPECT_TRUE(preview->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
}

// 打印 again while the report's preview is open: still one preview, and that one is
// in front of the operator (restored when it was minimised), not left behind.
TEST_F(PreviewTest, AskingAgainBringsTheOpenPreviewToTheFront) {
    SampleReportForm report;
    CallerForm caller([&] { print(report); });
    ASSERT_TRUE(printFromActive(caller));
    QPointer<TVornPreview> preview = previewOf(report.QuickRep1);
    ASSERT_TRUE(preview);
    // The preview has to be up before the caller is activated again, or the second request would
    // race with its first appearance.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));

    ASSERT_TRUE(printFromActive(caller));
    // The same object, not a replacement: a new preview would lose the page and zoom the operator
    // had chosen.
    EXPECT_EQ(previewOf(report.QuickRep1), preview.data());
    EXPECT_EQ(openPreviewWindows(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(preview)) << "the open preview is activated";

    preview->showMinimized();
    ASSERT_TRUE(printFromActive(caller));
    // Activating a minimised window does not restore it by itself, so the minimised state has to
    // be cleared as well.
    EXPECT_FALSE(preview->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(preview));
}

// The report's preview was opened from one window; a modal window asking for it later
// takes it over, or the preview would stay blocked behind the modal window.
TEST_F(PreviewTest, AModalWindowAskingForAnOpenPreviewGetsAPreviewThatTakesClicks) {
    SampleReportForm report;
    // Shown without a modal loop, so the preview starts out owned by an ordinary window.
    CallerForm first([&] { print(report); });
    ASSERT_TRUE(printFromActive(first));
    QPointer<TVornPreview> preview = previewOf(report.QuickRep1);
    ASSERT_TRUE(preview);

    CallerForm second([&] { print(report); });
    QWidget* owner = nullptr;
    int zoom = 0;
    const bool ran = testing_support::runInsideModalLoop(
        [&](QDialog*) {
            testing_support::clickThroughWindow(second.BitBtn4);
            // The preview is handed over, not closed and opened again, so the pointer taken before
            // the loop must still be the current one.
            ASSERT_EQ(previewOf(report.QuickRep1), preview.data()) << "still the one preview";
            ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
            // Read inside the loop, while the preview still exists; it is closed a few lines
            // further on.
            owner = preview->parentWidget();
            testing_support::clickThroughWindow(preview->ToolButton3);
            zoom = preview->QRPreview1->zoom();
            testing_support::clickThroughWindow(preview->BitBtn1);
        },
        [&] { second.ShowModal(); });
    ASSERT_TRUE(ran);
    EXPECT_EQ(owner, &second);
    EXPECT_EQ(zoom, 100) << "the preview took the click";
}

TEST_F(PreviewTest, EveryPreviewSharesTheToolbarPictures) {
    SampleReportForm a, b;
    TVornPreview* first = a.QuickRep1Preview();
    TVornPreview* second = b.QuickRep1Preview();
    ASSERT_TRUE(first && second);
    auto buttons = [](TVornPreview* p) {
        return QList<QToolButton*>{p->ToolButton1, p->ToolButton2, p->ToolButton3, p->ToolButton5, p->ToolButton6,
                                   p->ToolButton7, p->ToolButton8, p->ToolButton10, p->ToolButton11};
    };
    const QList<QToolButton*> mine = buttons(first), theirs = buttons(second);
    QSet<qint64> pictures;
    for (qsizetype i = 0; i < mine.size(); ++i) {
        // Copies of one QIcon share a cache key, while icons loaded separately get different ones.
        // Equal keys therefore mean that the picture was loaded once and reused.
        EXPECT_EQ(theirs[i]->icon().cacheKey(), mine[i]->icon().cacheKey()) << mine[i]->objectName().toStdString();
        pictures.insert(mine[i]->icon().cacheKey());
    }
    // A set drops duplicates, so nine entries for nine buttons prove that no two buttons show the
    // same picture.
    EXPECT_EQ(pictures.size(), 9) << "each button its own picture";
}

// Page and zoom after a sequence of toolbar actions on the 4-page list.
struct ToolbarCase {
    const char* name;
    // Steps run in order on one preview, so a case can first move to another page or zoom and then
    // test a button from there.
    std::vector<const char*> clicks;  // button names, or "slider=N"
    int page;
    int zoom;
};

// Prints the case name in failure messages instead of the raw bytes of the struct.
void PrintTo(const ToolbarCase& c, std::ostream* out) { *out << c.name; }

class PreviewToolbar : public PreviewTest, public ::testing::WithParamInterface<ToolbarCase> {};

TEST_P(PreviewToolbar, PagesAndZoom) {
    SampleReportForm form;
    TVornPreview* preview = print(form);
    ASSERT_NE(preview, nullptr);
    for (const char* step : GetParam().clicks) {
        const QString s = QString::fromLatin1(step);
        // The number starts after the seven characters of "slider=". Other steps are the object
        // name of a tool button.
        if (s.startsWith("slider="))
            preview->TrackBar1->setValue(s.mid(7).toInt());
        else
            preview->findChild<QToolButton*>(s)->click();
    }
    EXPECT_EQ(preview->QRPreview1->pageNumber(), GetParam().page);
    EXPECT_EQ(preview->QRPreview1->zoom(), GetParam().zoom);
}

// The slider sets the zoom to twice its position: 1 gives 2 %, 50 gives 100 % and 100 gives 200 %.
// Position 0 would mean no zoom at all and is ignored. Page buttons stop at pages 1 and 4 instead
// of wrapping round. The generator at the end turns each case name into part of the test name, so
// names have to be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewToolbar,
    ::testing::Values(ToolbarCase{"created_at_page_1_zoom_66", {}, 1, 66},
                      ToolbarCase{"actual_size", {"ToolButton3"}, 1, 100},
                      ToolbarCase{"next", {"ToolButton7"}, 2, 66},
                      ToolbarCase{"previous_on_first_stays", {"ToolButton6"}, 1, 66},
                      ToolbarCase{"last", {"ToolButton8"}, 4, 66},
                      ToolbarCase{"next_on_last_stays", {"ToolButton8", "ToolButton7"}, 4, 66},
                      ToolbarCase{"previous", {"ToolButton8", "ToolButton6"}, 3, 66},
                      ToolbarCase{"first", {"ToolButton7", "ToolButton7", "ToolButton5"}, 1, 66},
                      ToolbarCase{"slider_1", {"slider=1"}, 1, 2},
                      ToolbarCase{"slider_100", {"slider=100"}, 1, 200},
                      ToolbarCase{"slider_0_leaves_zoom", {"ToolButton3", "slider=0"}, 1, 100},
                      ToolbarCase{"slider_50", {"slider=50"}, 1, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewTest, FitButtonsFitThePage) {
    SampleReportForm form;
    TVornPreview* preview = print(form);
    ASSERT_NE(preview, nullptr);
    preview->resize(1000, 700);
    // Lets the new size reach the viewport, which the fit buttons measure.
    QApplication::processEvents();
    PagePreview* control = preview->QRPreview1;

    // The upper bounds show that the page fits, and the 0.9 bound that it is not simply very
    // small. Height is the limiting side, because a portrait page is taller than it is wide and
    // the window is wider than it is high.
    preview->ToolButton1->click();  // the whole page
    const QSize whole = control->pageSizeOnScreen();
    EXPECT_LE(whole.height(), control->viewport()->height());
    EXPECT_LE(whole.width(), control->viewport()->width());
    EXPECT_GT(whole.height(), control->viewport()->height() * 0.9);

    preview->ToolButton2->click();  // the width
    const QSize wide = control->pageSizeOnScreen();
    EXPECT_LE(wide.width(), control->viewport()->width());
    EXPECT_GT(wide.width(), control->viewport()->width() * 0.9);
    // Fitting the width has to enlarge the page, so its height may now exceed the viewport and
    // need scrolling.
    EXPECT_GT(wide.width(), whole.width());

    // Zoom bounds of the control itself.
    const int before = control->zoom();
    control->setZoom(1);
    control->setZoom(2001);
    EXPECT_EQ(control->zoom(), before);
    control->setZoom(2000);
    EXPECT_EQ(control->zoom(), 2000);
    control->setPageNumber(0);
    control->setPageNumber(5);
    EXPECT_EQ(control->pageNumber(), 1);
}

TEST_F(PreviewTest, PrinterThatCannotStartIsToldToTheOperator) {
    SampleReportForm form;
    TVornPreview* preview = print(form);
    ASSERT_NE(preview, nullptr);
    // The hook takes the place of the print dialog and returning true means the operator
    // confirmed. The folder does not exist, so the printer cannot create its output file.
    setPrintDialogHook([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName("/nonexistent-folder/print.pdf");
        return true;
    });
    // Has to exist before the click so that it receives the message; a real message box would wait
    // for an operator.
    testing_support::ScriptedMessages messages;
    preview->ToolButton11->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.last().kind, ui::MessageKind::Error);
    setPrintDialogHook({});
}

TEST_F(PreviewTest, PageSetupAndPrintGoThroughTheirHooks) {
    SampleReportForm form;
    TVornPreview* preview = print(form);
    ASSERT_NE(preview, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("print.pdf");

    QPrinter* setUp = nullptr;
    // The hook only records the printer and returns; the comparison after the click shows that
    // page setup changes the preview's own printer, the one its print button uses.
    setPageSetupHook([&](QPrinter& printer, QWidget* parent) {
        setUp = &printer;
        EXPECT_EQ(parent, preview);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        return true;
    });
    preview->ToolButton10->click();
    EXPECT_EQ(setUp, &preview->printer());

    // Cancelled: nothing printed.
    setPrintDialogHook([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    });
    preview->ToolButton11->click();
    EXPECT_FALSE(QFile::exists(pdf));

    setPrintDialogHook([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    preview->ToolButton11->click();
    ASSERT_TRUE(QFile::exists(pdf));
    // Skipped only after the file's existence has been checked, so that part of the test counts on
    // machines without the tool too.
    if (poppler("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QProcess text;
    // The last argument sends the text to standard output, where the test reads it.
    text.start(poppler("pdftotext"), {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("华泰商贸货品档案")) << printed.left(400).toStdString();
    // pdftotext drops the blanks between CJK glyphs.
    EXPECT_TRUE(QString(printed).remove(QChar(' ')).contains("第4页共4页")) << printed.right(300).toStdString();
    // pdftotext ends each page with a form feed, so the count equals the number of pages.
    EXPECT_EQ(printed.count(QChar('\f')), 4);  // four pages
}

TEST_F(PreviewTest, PdfShowsTheChineseTitle) {
    SampleReportForm form;
    PrintWithTitle(form, "货品档案", {}, rows_.get());
    // Laid out afresh from the report, without the preview's document. The result is also kept for
    // the title's rectangle used at the end.
    const Document d = layout(form.QuickRep1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("list.pdf");
    ASSERT_TRUE(writePdf(d, pdf));

    if (poppler("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QProcess text;
    text.start(poppler("pdftotext"), {"-f", "1", "-l", "1", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString firstPage = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(firstPage.contains("华泰商贸货品档案"));
    EXPECT_TRUE(firstPage.contains("商品名称"));
    // Page 1 holds 32 rows, so this is the last one on it and shows that the page was written down
    // to its end.
    EXPECT_TRUE(firstPage.contains("货品32"));

    if (poppler("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    // At 72 dots per inch a pixel is one PDF point: the 210 mm page is 210 / 25.4 × 72 ≈ 595
    // pixels wide. The check allows 2 pixels for rounding.
    constexpr int dpi = 72;
    QProcess raster;
    // With -singlefile the tool adds no page number to the name, so the output is exactly
    // page.png.
    raster.start(poppler("pdftoppm"), {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-png", "-singlefile", pdf,
                                       dir.filePath("page")});
    ASSERT_TRUE(raster.waitForFinished(20000));
    const QImage image(dir.filePath("page.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), 210 / 25.4 * dpi, 2);

    // Dark pixels inside the title's rect: the glyphs were drawn there.
    auto darkIn = [&](const QRectF& mm) {
        const QRect r = QRectF(mm.topLeft() * dpi / 25.4, mm.size() * dpi / 25.4).toAlignedRect() & image.rect();
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) ++dark;
        return dark;
    };
    // Text extraction succeeds even when a font draws nothing visible, so the pixels are checked
    // as well. The blank strip is the counter-check: it would fail if the page were dark all over
    // or the text had moved up.
    EXPECT_GT(darkIn(d.pages[0].find("QRLabel12")->rect), 100);
    EXPECT_EQ(darkIn(QRectF(0, 0, 210, 10)), 0);  // the top margin stays blank
}

}  // namespace
