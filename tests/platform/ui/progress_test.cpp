/*
 * Checks the small progress window that stands on the screen while a piece of work runs.
 * ShowProgress sets caption and text, shows the window, calls the work and closes the window
 * again, also when the work throws; ProgressScope does the same for a caller that wants to close
 * it early. Since the window is gone once the call returns, the tests read its state from inside
 * the work and compare afterwards. The longest test also requires that the window below keeps its
 * activation and focus throughout.
 */
#include "ui/colors.h"
#include "ui/panel.h"
#include "ui/progress.h"
#include "support/realloop.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ProgressFormTest, TheTwoWindowsAsDesigned) {
    ui::TtjgcForm statistics;
    ui::TysgcForm maintenance;
    EXPECT_EQ(statistics.windowTitle(), QStringLiteral("统计过程"));
    EXPECT_EQ(statistics.Panel1->text(), QStringLiteral("正在统计，请稍候......"));
    EXPECT_EQ(statistics.palette().color(QPalette::Window), ui::colors::green());
    EXPECT_EQ(maintenance.windowTitle(), QStringLiteral("压缩数据"));
    EXPECT_EQ(maintenance.Panel1->text(), QStringLiteral("正在压缩，请稍候......"));
    EXPECT_EQ(maintenance.palette().color(QPalette::Window), ui::colors::btnFace());

    for (ui::ProgressForm* w : {static_cast<ui::ProgressForm*>(&statistics), static_cast<ui::ProgressForm*>(&maintenance)}) {
        EXPECT_EQ(w->size(), QSize(292, 46));
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
        w->show();
        // Read after show(), when pending resizes and layouts have been applied.
        EXPECT_EQ(w->Panel1->geometry(), w->rect());
        EXPECT_EQ(w->Panel1->objectName(), QStringLiteral("Panel1"));
        EXPECT_EQ(w->Panel1->color(), QColor(192, 220, 192));
        EXPECT_EQ(w->Panel1->textColor(), QColor(0, 128, 0));
        // pixelSize() gives -1 for a font set in points, so this also proves that the size was set
        // in pixels.
        EXPECT_EQ(w->Panel1->font().pixelSize(), 20);
        // families() returns what was asked for, installed or not; QFontInfo below tells which
        // face was really found.
        EXPECT_EQ(w->Panel1->font().families().value(0), QStringLiteral("华文中宋"));
        // Without that face, a Chinese serif face stands in.
        EXPECT_TRUE(QFontInfo(w->Panel1->font()).family().contains(QStringLiteral("CJK")))
            << QFontInfo(w->Panel1->font()).family().toStdString();
        w->hide();
    }
}

TEST(ShowProgressTest, ShownDuringTheWorkAndClosedAfter) {
    ui::TtjgcForm window;
    bool visible = false;
    QString caption, text;
    QPoint centre;
    // The work runs before ShowProgress returns, so it may capture locals by reference and the
    // results are ready on the next line.
    ui::ShowProgress(window, QStringLiteral("查询过程"), QStringLiteral("正在查询，请稍候......"), [&] {
        visible = window.isVisible();
        caption = window.windowTitle();
        text = window.Panel1->text();
        centre = window.frameGeometry().center();
    });
    EXPECT_TRUE(visible);
    EXPECT_EQ(caption, QStringLiteral("查询过程"));
    EXPECT_EQ(text, QStringLiteral("正在查询，请稍候......"));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // QRect::center() rounds to whole pixels, so an even width or height can put the two centres
    // one pixel apart on each axis, together 2.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
    EXPECT_FALSE(window.isVisible());
    // The window keeps the last caption and text.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("查询过程"));
}

// The working window as the operator left it: its window active, the focus in its
// date field, and every focus change and (de)activation it goes through counted.
class WorkingWindow : public QDialog {
public:
    WorkingWindow() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(date);
        // Gives the focus a second place to go, so a return to the wrong field would show.
        layout->addWidget(new QLineEdit(this));
        resize(400, 300);
        // Focus events go to the field and activation events to the window, so both are watched.
        // One activation may be counted more than once, which does no harm because the test asks
        // for zero.
        date->installEventFilter(&counter);
        installEventFilter(&counter);
    }
    struct Counter : QObject {
        int focusChanges = 0, activations = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::FocusOut || e->type() == QEvent::FocusIn) ++focusChanges;
            if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) ++activations;
            return false;
        }
    } counter;
    QDateEdit* date = new QDateEdit(this);
};

// What the operator sees while the work runs, read from inside the work.
struct Seen {
    bool visible = false;
    QPoint centre;
    QImage picture;  // the window as the window system holds it
    QWindow* transientParent = nullptr;
    QWidget* activeWindow = nullptr;
    QWidget* focusWidget = nullptr;
};

Seen runUnderProgress(ui::TtjgcForm& window) {
    Seen seen;
    ui::ShowProgress(window, QStringLiteral("查询过程"), QStringLiteral("正在查询，请稍候......"), [&] {
        seen.visible = window.isVisible();
        seen.centre = window.frameGeometry().center();
        // Takes the pixels from the screen. QWidget::grab() would paint the window itself and so
        // hide that nothing had been painted before the work began.
        seen.picture = window.screen()->grabWindow(window.winId()).toImage();
        seen.transientParent = window.windowHandle()->transientParent();
        seen.activeWindow = QApplication::activeWindow();
        seen.focusWidget = QApplication::focusWidget();
    });
    return seen;
}

// Painted before the work: the panel's money green with the green text on it, as
// the panel paints itself.
void expectPaintedWithItsText(const QImage& picture, const ui::Panel& panel) {
    // ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_EQ(picture.size(), QSize(292, 46)) << "nothing painted before the work";
    int green = 0, text = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Smoothed glyph edges blend text and face, so text is recognised by how far green
            // stands out. Pure text (0, 128, 0) leads by 128, and a half blend (96, 174, 96) by
            // 78, while the face (192, 220, 192) leads by only 28.
            if (c == ui::colors::moneyGreen()) ++green;
            else if (c.green() - c.red() > 60 && c.green() - c.blue() > 60) ++text;
        }
    EXPECT_GT(green, picture.width() * picture.height() / 2);
    EXPECT_GT(text, 100);
    // A second panel with the same text, colours, font and size serves as the reference. QImage
    // compares unequal when the formats differ, hence the conversion of both pictures to RGB32.
    ui::Panel anew(panel.text());
    anew.setColor(panel.color());
    anew.setTextColor(panel.textColor());
    anew.setFont(panel.font());
    anew.resize(panel.size());
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), anew.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The progress window stands over the working window, a modal condition window run by
// its real loop or a modeless window, painted, centred on the screen, and leaves the
// working window active with the focus where it was: neither a focus change nor a
// (de)activation reaches it. One window serves both, and keeps its native window.
TEST(ShowProgressTest, ShownOverTheWorkingWindowWithoutTakingItsFocus) {
    ui::TtjgcForm window;
    QWindow* native = nullptr;
    for (const bool modal : {true, false}) {
        SCOPED_TRACE(modal ? "modal condition window" : "modeless window");
        WorkingWindow opener;
        Seen seen;
        // An ASSERT inside the lambda leaves only the lambda. With -1 as the start value, the
        // checks for 0 below then fail instead of passing on counts that were never taken.
        int focusChanges = -1, activations = -1;
        QWidget* activeAfter = nullptr;
        QWidget* focusAfter = nullptr;
        const auto steps = [&] {
            opener.date->setFocus();
            // Delivers the focus and activation events of the setup before the counters are
            // cleared, so they are not charged to the progress window.
            QCoreApplication::processEvents();
            ASSERT_EQ(QApplication::activeWindow(), &opener);
            ASSERT_EQ(QApplication::focusWidget(), opener.date);
            opener.counter.focusChanges = opener.counter.activations = 0;
            seen = runUnderProgress(window);
            QCoreApplication::processEvents();  // what the closing leaves behind arrives too
            focusChanges = opener.counter.focusChanges;
            activations = opener.counter.activations;
            activeAfter = QApplication::activeWindow();
            focusAfter = QApplication::focusWidget();
        };
        if (modal) {
            // exec() blocks until the dialog closes, so the steps have to be run from inside its
            // loop.
            EXPECT_TRUE(testing_support::runInsideModalLoop([&](QDialog*) { steps(); }, [&] { opener.exec(); }));
        } else {
            opener.show();
            opener.activateWindow();
            // The window system activates a window some time after the request; without the wait,
            // the first checks in the steps could fail.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
            steps();
        }

        EXPECT_TRUE(seen.visible);
        expectPaintedWithItsText(seen.picture, *window.Panel1);
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        EXPECT_LE((seen.centre - screenCentre).manhattanLength(), 2);
        EXPECT_EQ(seen.transientParent, opener.windowHandle());
        EXPECT_EQ(seen.activeWindow, &opener);
        EXPECT_EQ(seen.focusWidget, opener.date);
        EXPECT_EQ(focusChanges, 0);
        EXPECT_EQ(activations, 0);
        EXPECT_FALSE(window.isVisible());
        // The progress window must be detached again, because this opener is destroyed at the end
        // of the pass. A parent deletes its children, and the window is a local that has to serve
        // the next pass too.
        EXPECT_EQ(window.parentWidget(), nullptr);
        EXPECT_EQ(window.windowHandle()->transientParent(), nullptr);
        EXPECT_EQ(activeAfter, &opener);
        EXPECT_EQ(focusAfter, opener.date);
        // The first pass stores the handle and the second compares with it. Reparenting a widget
        // can recreate its native window, which would show as another pointer.
        if (!native) native = window.windowHandle();
        EXPECT_EQ(window.windowHandle(), native);
        opener.hide();
    }
}

// The exception must reach the caller unchanged in type, with the window already closed by then.
TEST(ShowProgressTest, ClosedAlsoWhenTheWorkThrows) {
    ui::TysgcForm window;
    EXPECT_THROW(ui::ShowProgress(window, QStringLiteral("清理数据"), QStringLiteral("正在清理，请稍候......"),
                                  [] { throw std::runtime_error("disk full"); }),
                 std::runtime_error);
    EXPECT_FALSE(window.isVisible());
}

TEST(ShowProgressTest, AScopeCanCloseEarly) {
    ui::TtjgcForm window;
    ui::ProgressScope progress(window, QStringLiteral("统计过程"), QStringLiteral("正在统计，请稍候......"));
    EXPECT_TRUE(window.isVisible());
    progress.close();  // before the caller's own message box
    // The scope object is still alive here, so it was close() and not the destructor that hid the
    // window.
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
