// What the shared controls draw, read back from their pixels: the caption lines of a
// panel and the current cell of a grid.
#include "data/query.h"
#include "support/programfixture.h"
#include "ui/colors.h"
#include "ui/datagrid.h"
#include "ui/panel.h"
#include "ui/querymodel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QImage>
#include <QScrollBar>

#include <functional>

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

// A panel that keeps its picture looks as one that paints itself, also after each
// change of its looks, and is painted again after each (the kept picture is dropped).
TEST(PanelDrawingTest, AKeptPictureLooksAsThePanelPaintedAnew) {
    const auto lookAlike = [](ui::Panel& p) {
        p.setColor(ui::colors::moneyGreen());
        p.setTextColor(ui::colors::green());
        QFont font = p.font();
        font.setFamilies({QStringLiteral("Noto Serif CJK SC")});
        font.setPixelSize(20);
        p.setFont(font);
        p.resize(292, 46);
    };
    ui::Panel kept(QStringLiteral("正在查询，请稍候......"));
    ui::Panel anew(kept.text());
    lookAlike(kept);
    lookAlike(anew);
    kept.setKeepsPicture(true);
    struct Change {
        const char* what;
        std::function<void(ui::Panel&)> apply;
    };
    const Change changes[] = {
        {"as set up", [](ui::Panel&) {}},
        {"another text", [](ui::Panel& p) { p.setText(QStringLiteral("正在统计，请稍候......")); }},
        {"another colour", [](ui::Panel& p) { p.setColor(ui::colors::btnFace()); }},
        {"another text colour", [](ui::Panel& p) { p.setTextColor(Qt::black); }},
        {"another font", [](ui::Panel& p) {
             QFont font = p.font();
             font.setPixelSize(14);
             p.setFont(font);
         }},
        {"another size", [](ui::Panel& p) { p.resize(200, 60); }},
        {"lowered inside", [](ui::Panel& p) { p.setBevelInner(ui::Bevel::Lowered); }},
        {"no outer bevel", [](ui::Panel& p) { p.setBevelOuter(ui::Bevel::None); }},
        {"aligned left", [](ui::Panel& p) { p.setAlignment(Qt::AlignLeft | Qt::AlignVCenter); }},
        {"another light", [](ui::Panel& p) {
             QPalette pal = p.palette();
             pal.setColor(QPalette::Light, Qt::red);
             p.setPalette(pal);
         }},
        {"disabled", [](ui::Panel& p) { p.setEnabled(false); }},
        {"see-through", [](ui::Panel& p) { p.setColor(QColor(255, 0, 0, 128)); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply(kept);
        c.apply(anew);
        const QImage expected = anew.grab().toImage();
        EXPECT_EQ(kept.grab().toImage(), expected);
        EXPECT_EQ(kept.grab().toImage(), expected) << "painted again from the kept picture";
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

// The grid's own drawing against the style's and the cells' own lines (the same rows
// seen through a proxy are left to the style, and a plain view has each cell draw its
// lines): figures and texts, empty cells, texts that do not fit, a column colour,
// another font, an unstriped and a right-to-left grid; the lines beside a current cell,
// of the last row and column in view, of a grid scrolled by rows and by pixels, and of
// a hidden column; the background beside and below the cells; a grid whose style sheet
// wraps its style; a current row whose texts fit and do not, and rows too low for a
// line, whose texts the style clips to their cells.
TEST_F(GridDrawingTest, CellsReadAsTheStyleLaysThemOut) {
    QString sql;
    for (int i = 0; i < 6; ++i)
        sql += QStringLiteral(
                   "%1select 12.5 as [数量], '宋体的货品名称很长很长很长很长' as [名称], 'ab' as [代码], -3 as [欠款], '' as [空] "
                   "union all select 1234567.25, 'Mixed 名称 text', '甲乙', %2, null ")
                   .arg(i == 0 ? QString() : QStringLiteral("union all "))
                   .arg(i);
    db::Query q(sql);
    q.open();
    ui::DataGrid grid;
    grid.resize(260, 150);
    grid.setQuery(&q);
    ui::ShowFigures(&grid, {});
    for (const auto& [column, width] : {std::pair(0, 40), std::pair(1, 90), std::pair(2, 70), std::pair(3, 61), std::pair(4, 30)})
        grid.setColumnWidth(column, width);
    QIdentityProxyModel rows;
    rows.setSourceModel(grid.model());
    QTableView reference;
    reference.setModel(&rows);
    reference.setItemDelegate(new ui::StripedGridDelegate(ui::GridStyle::Striped, &reference));
    reference.setShowGrid(false);
    reference.verticalHeader()->hide();
    reference.verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
    reference.resize(grid.size());
    for (int c = 0; c < 5; ++c) reference.setColumnWidth(c, grid.columnWidth(c));
    grid.queryModel()->setColumnColor(QStringLiteral("代码"), QColor(166, 202, 240));
    struct Case {
        Qt::LayoutDirection direction;
        Qt::TextElideMode mode;
        ui::GridStyle style;
        int points;
        QPoint current{-1, -1};  // column, row
        QPoint scrolled{0, 0};   // pixels across, rows down
        int hidden = -1;
        bool oneRow = false;  // the viewport's background below and beside the cells
        QString sheet;        // a style sheet of the grid's, which wraps its style
        bool rowSelect = false;
        int rowHeight = 0;  // 0: the grid's own
    };
    const int rowHeight = grid.verticalHeader()->defaultSectionSize();
    for (const Case& c : {Case{Qt::LeftToRight, Qt::ElideRight, ui::GridStyle::Striped, 9},
                          Case{Qt::LeftToRight, Qt::ElideMiddle, ui::GridStyle::Unstriped, 9},
                          Case{Qt::LeftToRight, Qt::ElideRight, ui::GridStyle::Striped, 12},  // a new font
                          Case{Qt::RightToLeft, Qt::ElideRight, ui::GridStyle::Striped, 9},
                          Case{Qt::LeftToRight, Qt::ElideRight, ui::GridStyle::Striped, 9, {2, 1}},  // a text
                          Case{Qt::LeftToRight, Qt::ElideRight, ui::GridStyle::Unstriped, 9, {3, 4}, {40, 0}},  // a number
                          Case{Qt::RightToLeft, Qt::ElideRight, ui::GridStyle::Striped, 9, {2, 3}},
                          Case{Qt::LeftToRight, Qt::ElideRight, ui::GridStyle::Striped, 9, {3, 5}, {17, 3}},
                          Case{Qt::LeftToRight, Qt::ElideRight, ui::GridStyle::Striped, 9, {-1, -1}, {0, 0}, 1},
                          Case{Qt::LeftToRight, Qt::ElideRight, ui::GridStyle::Striped, 9, {0, 2}, {0, 4}, 4},
                          Case{Qt::LeftToRight, Qt::ElideRight, ui::GridStyle::Striped, 9, {-1, -1}, {0, 0}, 2, true},
                          Case{Qt::RightToLeft, Qt::ElideRight, ui::GridStyle::Unstriped, 9, {0, 0}, {0, 0}, 1, true},
                          Case{Qt::LeftToRight, Qt::ElideRight, ui::GridStyle::Striped, 9, {1, 2}, {0, 0}, -1, false,
                               QStringLiteral("QTableView { color: blue; }")},
                          Case{Qt::LeftToRight, Qt::ElideRight, ui::GridStyle::Striped, 9, {1, 1}, {0, 0}, -1, false, {}, true},
                          Case{Qt::LeftToRight, Qt::ElideRight, ui::GridStyle::Unstriped, 9, {2, 2}, {40, 0}, 4, false, {}, true},
                          Case{Qt::LeftToRight, Qt::ElideRight, ui::GridStyle::Striped, 9, {0, 11}, {0, 0}, -1, false, {}, true, 7},
                          Case{Qt::LeftToRight, Qt::ElideRight, ui::GridStyle::Striped, 9, {-1, -1}, {0, 0}, -1, false, {}, false, 7}}) {
        SCOPED_TRACE(testing::Message() << c.direction << " " << c.mode << " " << int(c.style) << " " << c.points
                                        << " current " << c.current.x() << "," << c.current.y() << " scrolled "
                                        << c.scrolled.x() << "," << c.scrolled.y() << " hidden " << c.hidden
                                        << (c.oneRow ? " one row" : "") << " sheet " << c.sheet.toStdString()
                                        << (c.rowSelect ? " rows" : "") << " row height " << c.rowHeight);
        q.setFilter(db::Filter().equals(QStringLiteral("欠款"), QStringLiteral("0")));
        q.setFiltered(c.oneRow);
        ASSERT_EQ(grid.model()->rowCount(), c.oneRow ? 1 : 12);
        grid.setFont(QFont(QStringLiteral("宋体"), c.points));
        reference.setFont(grid.font());
        grid.setLayoutDirection(c.direction);
        reference.setLayoutDirection(c.direction);
        grid.setTextElideMode(c.mode);
        reference.setTextElideMode(c.mode);
        grid.setGridStyle(c.style);
        grid.setStyleSheet(c.sheet);
        reference.setStyleSheet(c.sheet);
        static_cast<ui::StripedGridDelegate*>(reference.itemDelegate())->setStyle(c.style);
        for (QTableView* view : {static_cast<QTableView*>(&grid), &reference}) {
            for (int column = 0; column < 5; ++column) view->setColumnHidden(column, column == c.hidden);
            view->setSelectionBehavior(c.rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
            view->verticalHeader()->setMinimumSectionSize(c.rowHeight > 0 ? 1 : -1);
            view->verticalHeader()->setDefaultSectionSize(c.rowHeight > 0 ? c.rowHeight : rowHeight);
            view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
            view->selectionModel()->clear();
            if (c.current.y() >= 0) view->setCurrentIndex(view->model()->index(c.current.y(), c.current.x()));
            view->horizontalScrollBar()->setValue(c.scrolled.x());
            view->verticalScrollBar()->setValue(c.scrolled.y());
            ASSERT_EQ(view->horizontalScrollBar()->value(), c.scrolled.x());
            ASSERT_EQ(view->verticalScrollBar()->value(), c.scrolled.y());
        }
        QCoreApplication::processEvents();  // the scroll bars of the views after the rows changed
        const QImage drawn = grid.viewport()->grab().toImage();
        const QImage expected = reference.viewport()->grab().toImage();
        ASSERT_EQ(drawn.size(), expected.size());
        int differing = 0;
        QRect where;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != expected.pixel(x, y)) ++differing, where |= QRect(x, y, 1, 1);
        EXPECT_EQ(differing, 0) << "pixels differ within " << where.x() << "," << where.y() << " " << where.width()
                                << "x" << where.height();
    }
}

}  // namespace
