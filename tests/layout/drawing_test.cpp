// What the shared controls draw, read back from their pixels: the caption lines of a
// panel and the current cell of a grid.
#include "data/query.h"
#include "support/programfixture.h"
#include "ui/colors.h"
#include "ui/datagrid.h"
#include "ui/panel.h"

#include <QImage>

namespace {

// The bounding box of the pixels of one colour.
QRect inkOf(const QImage& image, const std::function<bool(QColor)>& isInk) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(PanelDrawingTest, ACaptionWithALineBreakTakesTwoLines) {
    struct Case {
        QString caption;
        int lines;
    };
    for (const Case& c : {Case{"修改\n数据", 2}, Case{"修改数据", 1}}) {
        SCOPED_TRACE(c.caption.toStdString());
        ui::Panel panel(c.caption);
        panel.setColor(Qt::white);
        panel.setTextColor(Qt::black);
        panel.setBevelOuter(ui::Bevel::None);
        panel.resize(80, 60);
        const QImage image = panel.grab().toImage();
        const QRect ink = inkOf(image, [](QColor p) { return p.lightness() < 128; });
        const int line = panel.fontMetrics().height();
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_EQ(ink.height() > line, c.lines > 1) << ink.height() << " px of ink, one line is " << line;
        EXPECT_EQ(ink.width() < panel.fontMetrics().horizontalAdvance(QStringLiteral("修改数据")) * 3 / 4, c.lines > 1);
    }
}

class GridDrawingTest : public testing_support::DatabaseTest {};

TEST_F(GridDrawingTest, TheCurrentCellKeepsItsColumnsAlignment) {
    db::Query q("select 12.5 as [数量], 'ab' as [名称]");
    q.open();
    ui::DataGrid grid;
    grid.resize(300, 100);
    grid.setQuery(&q);
    grid.setColumnWidth(0, 120);
    grid.setColumnWidth(1, 120);
    struct Case {
        int column;
        bool right;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.column);
        grid.setCurrentIndex(grid.model()->index(0, c.column));
        const QRect cell = grid.visualRect(grid.model()->index(0, c.column));
        const QImage image = grid.viewport()->grab(cell).toImage();
        const QColor red = ui::colors::selectedText();
        const QRect ink = inkOf(image, [&](QColor p) {
            return std::abs(p.red() - red.red()) + std::abs(p.green() - red.green()) + std::abs(p.blue() - red.blue()) < 90;
        });
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_EQ(ink.left() > cell.width() / 2, c.right) << "ink from " << ink.left() << " in a cell of " << cell.width();
    }
}

}  // namespace
