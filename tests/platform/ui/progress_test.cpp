#include "ui/colors.h"
#include "ui/panel.h"
#include "ui/progress.h"
#include "support/realloop.h"

#include <QDialog>
#include <QtTest/QTest>

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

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
        EXPECT_EQ(w->Panel1->geometry(), w->rect());
        EXPECT_EQ(w->Panel1->objectName(), QStringLiteral("Panel1"));
        EXPECT_EQ(w->Panel1->color(), QColor(192, 220, 192));
        EXPECT_EQ(w->Panel1->textColor(), QColor(0, 128, 0));
        EXPECT_EQ(w->Panel1->font().pixelSize(), 20);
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
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
    EXPECT_FALSE(window.isVisible());
    // The window keeps the last caption and text.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("查询过程"));
}

TEST(ShowProgressTest, OwnedByTheWindowThatIsWorkingWhileShown) {
    ui::TtjgcForm window;
    QDialog query;  // a modal query window that computes
    QWidget* owner = nullptr;
    EXPECT_TRUE(testing_support::runInsideModalLoop(
        [&](QDialog*) {
            ui::ShowProgress(window, QStringLiteral("查询过程"), QStringLiteral("正在查询，请稍候......"),
                             [&] { owner = window.parentWidget(); });
        },
        [&] { query.exec(); }));
    EXPECT_EQ(owner, &query);
    EXPECT_EQ(window.parentWidget(), nullptr);
    EXPECT_FALSE(window.isVisible());
}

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
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
