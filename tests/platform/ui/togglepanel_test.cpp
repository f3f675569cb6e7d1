/*
 * Checks panels that act as buttons: groups in which one panel is chosen at a time, and single
 * panels that look chosen only while pressed. A click on a group member stores its value in the
 * mode field, repaints the looks and then runs the effect; setMode does the same without the
 * effect. The last test looks at the pixels that a look produces.
 */
#include "ui/colors.h"
#include "ui/togglepanel.h"

#include <QHBoxLayout>
#include <QImage>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using ui::Bevel;
using ui::PanelLook;
using ui::ToggleGroup;

// Three panels over a window's mode field, recording what the handler's effect ran.
class ToggleGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QHBoxLayout(&window);
        for (int i = 0; i < 3; ++i) {
            // The window owns the panels; the array and the group merely point to them.
            panels[i] = new ui::TogglePanel(QStringLiteral("选项%1").arg(i + 1), &window);
            panels[i]->setMinimumSize(60, 24);
            layout->addWidget(panels[i]);
            group.add(panels[i], i + 1);
        }
        // Set before setMode(), so an effect run by the setup would be recorded too and break the
        // tests that expect none.
        group.setEffect([this](int value) { effects.push_back(value); });
        group.setMode(1);
        window.show();
    }
    // Values run from 1 and the array from 0, so value 2 is panels[1].
    void click(int value) { QTest::mouseClick(panels[value - 1], Qt::LeftButton); }
    // Goes through all three panels, so a previously chosen one that was not reset fails here as
    // well.
    void expectChosen(int value, const QColor& face = ui::colors::btnFace()) {
        for (int i = 0; i < 3; ++i) {
            const PanelLook expected = i + 1 == value ? ui::chosenLook() : ui::normalLook(face);
            EXPECT_EQ(ui::lookOf(*panels[i]), expected) << "panel " << i + 1;
        }
    }

    QWidget window;
    ui::TogglePanel* panels[3] = {};
    int FPriceBasis = 0;
    // The group writes through this pointer, so the tests can read the mode straight from the
    // field. Declared after the field and the window, it is also destroyed before them.
    ToggleGroup group{&FPriceBasis};
    std::vector<int> effects;
};

// A look lists face colour, text colour, inner bevel and outer bevel, in this order.
TEST_F(ToggleGroupTest, TheLooksAreTheSystemColours) {
    EXPECT_EQ(ui::chosenLook(), (PanelLook{QColor(255, 255, 0), QColor(255, 0, 0), Bevel::Lowered, Bevel::None}));
    EXPECT_EQ(ui::normalLook(QColor(1, 2, 3)), (PanelLook{QColor(1, 2, 3), QColor(0, 0, 0), Bevel::None, Bevel::Raised}));
}

TEST_F(ToggleGroupTest, AClickSetsTheModeTheLooksAndThenRunsTheEffect) {
    std::vector<int> modeSeenByEffect;
    // Replaces the effect of the fixture, so the values have to be recorded here again. The mode
    // is captured during the call, since a later read could not tell whether it was set before or
    // after the effect.
    group.setEffect([&](int value) {
        effects.push_back(value);
        modeSeenByEffect.push_back(FPriceBasis);
        EXPECT_EQ(ui::lookOf(*panels[value - 1]), ui::chosenLook());  // looks come first
    });
    click(2);
    EXPECT_EQ(FPriceBasis, 2);
    EXPECT_EQ(effects, std::vector<int>{2});
    EXPECT_EQ(modeSeenByEffect, std::vector<int>{2});
    expectChosen(2);
    click(3);
    EXPECT_EQ(FPriceBasis, 3);
    expectChosen(3);
}

TEST_F(ToggleGroupTest, ClickingTheChosenPanelChangesAndRunsNothing) {
    click(2);
    // Drops the entry of the first click, so what is left could only come from the second.
    effects.clear();
    click(2);
    EXPECT_TRUE(effects.empty());
    EXPECT_EQ(FPriceBasis, 2);
    expectChosen(2);
}

TEST_F(ToggleGroupTest, AReapplyingGroupRunsTheEffectAgain) {
    group.setReclick(ToggleGroup::Reclick::Reapply);
    click(2);
    click(2);
    EXPECT_EQ(effects, (std::vector<int>{2, 2}));
    expectChosen(2);
}

TEST_F(ToggleGroupTest, SetModeChangesLooksWithoutTheEffect) {
    // The face colour applies to the panels that are not chosen; the chosen one keeps its own.
    group.setFaceColor(ui::colors::light3D());
    group.setMode(3);
    EXPECT_EQ(FPriceBasis, 3);
    EXPECT_TRUE(effects.empty());
    expectChosen(3, ui::colors::light3D());
}

TEST_F(ToggleGroupTest, OuterOnlyStyleChangesTheOuterBevelAndKeepsTheInner) {
    group.setStyle(ToggleGroup::Style::OuterOnly);
    // Raised occurs as inner bevel in neither look (Lowered when chosen, None otherwise), so any
    // write to it would be noticed. Panel 1 is the telling one: the setup left it chosen with no
    // outer bevel, and the click on 2 must give it a raised one.
    for (auto* p : panels) p->setBevelInner(Bevel::Raised);
    click(2);
    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == 1;
        EXPECT_EQ(panels[i]->color(), chosen ? QColor(255, 255, 0) : ui::colors::btnFace());
        EXPECT_EQ(panels[i]->textColor(), chosen ? QColor(255, 0, 0) : QColor(0, 0, 0));
        EXPECT_EQ(panels[i]->bevelOuter(), chosen ? Bevel::Lowered : Bevel::Raised);
        EXPECT_EQ(panels[i]->bevelInner(), Bevel::Raised);
    }
}

// Without a field to point to, the group keeps the mode itself and mode() returns it. Here click()
// is called directly, without a mouse event.
TEST_F(ToggleGroupTest, AGroupWithoutAModeFieldAppliesEveryClick) {
    ToggleGroup categories;
    categories.setReclick(ToggleGroup::Reclick::Reapply);
    int runs = 0;
    ui::TogglePanel a, b;
    categories.add(&a, 1);
    categories.add(&b, 2);
    categories.setEffect([&](int) { ++runs; });
    categories.click(1);
    categories.click(1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(categories.mode(), 1);
    EXPECT_EQ(ui::lookOf(a), ui::chosenLook());
    EXPECT_EQ(ui::lookOf(b), ui::normalLook(ui::colors::btnFace()));
}

TEST(PressPanelTest, ChosenWhileTheButtonIsDownAndClickedOnRelease) {
    ui::TogglePanel panel(QStringLiteral("公司网站"));
    panel.resize(80, 24);
    panel.show();
    ui::makePressPanel(&panel);
    QSignalSpy clicks(&panel, &ui::TogglePanel::clicked);
    const PanelLook normal = ui::normalLook(ui::colors::light3D());
    EXPECT_EQ(ui::lookOf(panel), normal);

    QTest::mousePress(&panel, Qt::LeftButton);
    EXPECT_EQ(ui::lookOf(panel), ui::chosenLook());
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseRelease(&panel, Qt::LeftButton);
    EXPECT_EQ(ui::lookOf(panel), normal);
    EXPECT_EQ(clicks.count(), 1);

    // Released away from the panel: back to normal, no click.
    QTest::mousePress(&panel, Qt::LeftButton);
    // The panel measures 80 by 24, so (200, 200) is well outside.
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(ui::lookOf(panel), normal);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(PanelPaintTest, ColourAndBevelsArePainted) {
    ui::Panel panel(QStringLiteral("x"));
    panel.resize(40, 20);
    const QRgb light = panel.palette().color(QPalette::Light).rgb();
    const QRgb dark = panel.palette().color(QPalette::Dark).rgb();

    ui::applyLook(panel, ui::chosenLook());  // inner lowered, no outer
    QImage chosen = panel.grab().toImage();
    // In a 40 by 20 panel (0, 0) and (39, 19) are opposite corners. A lowered edge is dark at the
    // top left and light at the bottom right, a raised edge the reverse; (3, 10) lies inside the
    // edge and shows the face colour.
    EXPECT_EQ(chosen.pixel(0, 0), dark);
    EXPECT_EQ(chosen.pixel(39, 19), light);
    EXPECT_EQ(chosen.pixel(3, 10), QColor(255, 255, 0).rgb());

    ui::applyLook(panel, ui::normalLook(QColor(10, 20, 30)));  // outer raised
    QImage normal = panel.grab().toImage();
    EXPECT_EQ(normal.pixel(0, 0), light);
    EXPECT_EQ(normal.pixel(39, 19), dark);
    EXPECT_EQ(normal.pixel(3, 10), QColor(10, 20, 30).rgb());
}

}  // namespace
