/*
 * Checks what a grid shows for a query: the text its model gives per field, the colours it paints,
 * the column layout, and how the current row is kept equal on both sides. The fixture fills a
 * temporary table, opens one query over it and hands that query to one grid, so a case changes one
 * side and reads the other. Painting is checked by grabbing the grid into an image and reading
 * single pixels. Model columns follow the table: 0 is the key, 1 the 序号, 2 the name, 3 the amount
 * and 4 the date. Where a case changes the table in SQL, it closes and opens the query to read the
 * new figures.
 */
#include "ui/colors.h"
#include "ui/datagrid.h"
#include "ui/querymodel.h"

#include "data/query.h"
#include "support/programfixture.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using ui::GridStyle;

// Row indexes start at 0 and record numbers at 1, so index 0 is an odd record. The unstriped style
// must hand back the cell's own colour for odd and even records alike.
TEST(CellBackgroundTest, OddRecordNumbersAreSalmonEvenOnesTooltipColoured) {
    const QColor own(1, 2, 3);
    EXPECT_EQ(ui::cellBackground(GridStyle::Striped, 0, own), QColor(255, 220, 200));  // record 1
    EXPECT_EQ(ui::cellBackground(GridStyle::Striped, 1, own), ui::colors::infoBk());   // record 2
    EXPECT_EQ(ui::cellBackground(GridStyle::Striped, 2, own), QColor(255, 220, 200));  // record 3
    EXPECT_EQ(ui::cellBackground(GridStyle::Unstriped, 0, own), own);
    EXPECT_EQ(ui::cellBackground(GridStyle::Unstriped, 1, own), own);
}

// A grid over a small temporary table of three lines.
class DataGridTest : public testing_support::DatabaseTest {
protected:
    // The query member is constructed before the table exists, so it may be opened only here,
    // after the create and insert.
    void SetUp() override {
        DatabaseTest::SetUp();
        db::Query(QStringLiteral("create temp table [样品]([编号] integer primary key autoincrement, [序号] integer, "
                                 "[货品名称] text, [金额] real, [日期] text)"))
            .execSQL();
        // The key is left out, so autoincrement numbers the rows 1 to 3 in this order, which is
        // also the query's order. The last amount is null to cover a field without a value.
        db::Query(QStringLiteral("insert into [样品]([序号],[货品名称],[金额],[日期]) values "
                                 "(1,'甲',12.5,'2025-01-15'),(2,'乙',3,'2025-01-16'),(3,'丙',null,'2025-01-17')"))
            .execSQL();
        query.open();
        grid.setQuery(&query);
        QFont font = grid.font();
        font.setStyleStrategy(QFont::NoAntialias);  // exact colours for pixel checks
        grid.setFont(font);
        grid.resize(500, 200);
        grid.show();
    }
    // visualRect() answers in viewport coordinates, but image() grabs the whole grid with its
    // headers and frame. Without the shift the pixel checks would read the wrong place.
    QRect cellRect(int row, int column) {
        const QRect r = grid.visualRect(grid.model()->index(row, column));
        return r.translated(grid.viewport()->mapTo(&grid, QPoint(0, 0)));
    }
    QImage image() { return grid.grab().toImage(); }

    // Declared before the grid, which was given a pointer to it: members are destroyed in reverse
    // order, so the grid goes first.
    db::Query query{QStringLiteral("select * from [样品] order by [编号]")};
    ui::DataGrid grid;
};

TEST_F(DataGridTest, ShowsTheRowsAndFieldsOfTheQuery) {
    ui::QueryModel* model = grid.queryModel();
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->columnCount(), 5);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("货品名称"));
    EXPECT_EQ(model->displayText(1, 2), QStringLiteral("乙"));
    EXPECT_EQ(model->displayText(2, 3), QString());  // Null
}

TEST_F(DataGridTest, DisplayFormatsAndMasksPerField) {
    ui::QueryModel* model = grid.queryModel();
    // A field may be named with or without its brackets; this call and the next use one form each.
    model->setDisplayFormat(QStringLiteral("[金额]"), QStringLiteral("0.00"));
    model->setDisplayFormat(QStringLiteral("日期"), QStringLiteral("yyyy-mm-dd"));
    // The name in row 0 has a single character, so the expected mask is a single star.
    model->setDisplayMask(QStringLiteral("货品名称"), QLatin1Char('*'));
    EXPECT_EQ(model->displayText(0, 3), QStringLiteral("12.50"));
    EXPECT_EQ(model->displayText(1, 3), QStringLiteral("3.00"));
    // A display format changes only the displayed text: the plain text stays 12.5 where the cell
    // shows 12.50. A mask changes both.
    EXPECT_EQ(model->plainText(0, 3), QStringLiteral("12.5"));
    EXPECT_EQ(model->displayText(0, 4), QStringLiteral("2025-01-15"));
    EXPECT_EQ(model->displayText(0, 2), QStringLiteral("*"));
    EXPECT_EQ(model->plainText(0, 2), QStringLiteral("*"));  // masked when selected, too

    // The options hold across re-opening.
    query.close();
    query.open();
    EXPECT_EQ(model->displayText(0, 3), QStringLiteral("12.50"));
}

TEST_F(DataGridTest, CurrentRowFollowsTheQueryAndTheGrid) {
    query.setCurrentRow(2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(1, 2));
    EXPECT_EQ(query.currentRow(), 1);
    // The query moves only the row. Column 2, picked in the grid just before, has to survive the
    // move from row 1 to row 2.
    query.last();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_EQ(grid.currentIndex().column(), 2);
}

TEST_F(DataGridTest, StripedRowsLinesAndAGreenCurrentCellWithRedText) {
    // The names are one character long, so at this width the probe three pixels from the right
    // edge meets background and not text. The current cell is put in column 1 to keep its green
    // out of the probed column.
    grid.setColumnWidth(2, 120);
    grid.setCurrentIndex(grid.model()->index(1, 1));  // record 2, [序号]
    const QImage img = image();
    const QColor odd(255, 220, 200), even = ui::colors::infoBk(), orange(255, 150, 50);
    for (int row = 0; row < 3; ++row) {
        const QRect r = cellRect(row, 2);
        const QColor expected = row % 2 == 0 ? odd : even;
        EXPECT_EQ(img.pixelColor(r.right() - 3, r.center().y()), expected) << "row " << row + 1;
        // The lines lie on the last pixel row and column inside the cell's rectangle, not between
        // the cells.
        EXPECT_EQ(img.pixelColor(r.center().x(), r.bottom()), orange) << "bottom edge of row " << row + 1;
        EXPECT_EQ(img.pixelColor(r.right(), r.center().y()), orange) << "right edge of row " << row + 1;
    }

    const QRect current = cellRect(1, 1);
    // Counts the pixels that are neither text nor cell colour. Zero means that the current cell
    // has no orange line on its own edges either. Smoothed text would blend red into green and be
    // counted here, hence the font without antialiasing.
    int red = 0, other = 0;
    for (int y = current.top(); y <= current.bottom(); ++y)
        for (int x = current.left(); x <= current.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c == QColor(255, 50, 50)) {
                ++red;
                EXPECT_GE(x - current.left(), 2);  // text starts 2 pixels in
                EXPECT_GE(y - current.top(), 2);
            } else if (c != QColor(50, 255, 50)) {
                ++other;
            }
        }
    EXPECT_GT(red, 0);
    EXPECT_EQ(other, 0);
}

// A figure held as a sum a binary digit beside its cents: the grid's number format
// rounds it, its plain text reads 15 digits, and the current cell paints what the other
// rows show, so it fits its cell.
TEST_F(DataGridTest, TheCurrentCellShowsItsFigureAsTheOtherRowsDo) {
    // 序号 2 is model row 1. Its amount is computed by the database, so the stored value is the
    // binary sum and not the literal 15.88.
    db::Query(QStringLiteral("update [样品] set [金额]=12.5+3.38 where [序号]=2")).execSQL();
    query.close();
    query.open();
    ui::QueryModel* model = grid.queryModel();
    // Set for the grid as a whole, not for one field: it turns 12.5 into 12.50 but must leave the
    // integer column at 2, not 2.00.
    model->setNumberFormat(QStringLiteral("0.00"));
    EXPECT_EQ(model->displayText(1, 3), QStringLiteral("15.88"));
    EXPECT_EQ(model->displayText(0, 3), QStringLiteral("12.50"));
    EXPECT_EQ(model->displayText(1, 1), QStringLiteral("2")) << "whole numbers keep their text";
    EXPECT_EQ(model->plainText(1, 3), QStringLiteral("15.88"));

    grid.setColumnWidth(3, 300);
    grid.setCurrentIndex(grid.model()->index(1, 3));
    const QImage img = image();
    const QRect current = cellRect(1, 3);
    // Starts with the edges swapped, so that if no red pixel is found left stays greater than
    // right and the assertion below stops the case.
    int left = current.right(), right = current.left();
    for (int y = current.top(); y <= current.bottom(); ++y)
        for (int x = current.left(); x <= current.right(); ++x)
            if (img.pixelColor(x, y) == QColor(255, 50, 50)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LE(left, right) << "the current cell shows its text";
    // Both ends are counted, hence the + 1: red from x = 5 to x = 9 is 5 pixels. A longer spelling
    // of the same figure would be wider than 15.88 and fail here.
    EXPECT_LE(right - left + 1, grid.fontMetrics().horizontalAdvance(QStringLiteral("15.88")));
}

TEST_F(DataGridTest, UnstripedCellsKeepTheirOwnColourButGetTheLines) {
    grid.setGridStyle(GridStyle::Unstriped);
    grid.queryModel()->setColumnColor(QStringLiteral("序号"), ui::colors::lineNumberColumn());
    // The current cell goes to the date column, away from the two columns probed in the loop.
    grid.setCurrentIndex(grid.model()->index(0, 4));
    const QImage img = image();
    const QColor base = grid.palette().color(QPalette::Base);
    for (int row = 0; row < 3; ++row) {
        const QRect name = cellRect(row, 2);
        EXPECT_EQ(img.pixelColor(name.right() - 3, name.center().y()), base) << "row " << row + 1;
        EXPECT_EQ(img.pixelColor(name.center().x(), name.bottom()), QColor(255, 150, 50));
        const QRect number = cellRect(row, 1);
        EXPECT_EQ(img.pixelColor(number.left() + 1, number.center().y()), QColor(166, 202, 240));
    }
    const QRect current = cellRect(0, 4);
    // The current cell is green in this style too. The probe sits just inside the top right
    // corner, away from the text and the edge lines.
    EXPECT_EQ(img.pixelColor(current.right() - 1, current.top() + 1), QColor(50, 255, 50));
}

TEST_F(DataGridTest, LayoutGridCentresTitlesHidesKeysAndSetsWidthsInOrder) {
    const int defaultWidth = grid.columnWidth(4);
    // Widths are dealt out to the columns that stay visible: the hidden key takes none, so 40, 150
    // and 70 go to columns 1, 2 and 3. Column 4 finds no width left and keeps the one it had. The
    // colour goes to the first visible column.
    ui::LayoutGrid(&grid, {QStringLiteral("[编号]")}, {40, 150, 70}, ui::colors::lineNumberColumn());
    EXPECT_EQ(grid.horizontalHeader()->defaultAlignment(), Qt::AlignCenter);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.columnWidth(1), 40);
    EXPECT_EQ(grid.columnWidth(2), 150);
    EXPECT_EQ(grid.columnWidth(3), 70);
    EXPECT_EQ(grid.columnWidth(4), defaultWidth);
    EXPECT_EQ(grid.model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(166, 202, 240));
    EXPECT_FALSE(grid.model()->index(0, 2).data(Qt::BackgroundRole).isValid());

    // A client-side filter keeps the layout; the current cell is not put on the hidden key.
    query.setFilter(db::Filter().equals(QStringLiteral("货品名称"), QStringLiteral("乙")));
    query.setFiltered(true);
    EXPECT_EQ(grid.model()->rowCount(), 1);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.columnWidth(2), 150);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_NE(grid.currentIndex().column(), 0);
}

// Each change of the query's rows reaches the views once: closing empties the grid with
// one reset, opening fills it with one, and a re-open, a sort or a filter over the same
// fields tells the rows held in common changed and inserts or removes only the difference
// in their number (the columns keep their layout). After each the grid shows the query's
// current row, selected.
TEST_F(DataGridTest, EachChangeOfTheRowsReachesTheViewsOnce) {
    // Counts of the model's signals during one step, in the order used by the braces below: {0, 1,
    // 0, 1} is one removal and one change.
    struct Told {
        int resets = 0, removals = 0, insertions = 0, changes = 0;
        bool operator==(const Told&) const = default;
    };
    Told told;
    ui::QueryModel* model = grid.queryModel();
    QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++told.resets; });
    // Qt sends this signal once per run of rows, not per row, so going from 3 rows to 1 counts as
    // one removal.
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, [&] { ++told.removals; });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] { ++told.insertions; });
    // The range told has to span the whole model as it stands when the signal arrives, from the
    // first cell to the last.
    QObject::connect(model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
        ++told.changes;
        EXPECT_EQ(from, model->index(0, 0));
        EXPECT_EQ(to, model->index(model->rowCount() - 1, model->columnCount() - 1));
    });
    struct Case {
        const char* change;
        std::function<void()> run;
        Told expected;
        int rows;
    };
    // The steps run in turn on the same query, and each starts from what the one before left: the
    // second close finds nothing to tell, and switching the filter off brings 1 row back to 3.
    // Reordering them changes the expected counts.
    const Case cases[] = {
        {"close", [&] { query.close(); }, {1, 0, 0, 0}, 0},
        {"close again", [&] { query.close(); }, {0, 0, 0, 0}, 0},
        {"open", [&] { query.open(); }, {1, 0, 0, 0}, 3},
        {"open again", [&] { query.open(); }, {0, 0, 0, 1}, 3},
        {"sort", [&] { query.setSort(QStringLiteral("[序号] desc")); }, {0, 0, 0, 1}, 3},
        {"filter", [&] {
             query.setFilter(db::Filter().equals(QStringLiteral("货品名称"), QStringLiteral("乙")));
             query.setFiltered(true);
         }, {0, 1, 0, 1}, 1},
        {"filter off", [&] { query.setFiltered(false); }, {0, 0, 1, 1}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        told = {};
        c.run();
        EXPECT_TRUE(told == c.expected) << told.resets << " resets, " << told.removals << " removals, "
                                        << told.insertions << " insertions, " << told.changes << " changes";
        ASSERT_EQ(model->rowCount(), c.rows);
        // Without rows the grid's current index is invalid and its row is -1, so a closed query
        // has to answer -1 as well.
        EXPECT_EQ(grid.currentIndex().row(), query.currentRow());
        if (c.rows > 0) EXPECT_TRUE(grid.selectionModel()->isSelected(grid.currentIndex()));
    }
}

// Rows removed under the grid's current cell move it to a row that remains; that move is
// the grid's, not the operator's choice: the query keeps the row its change made current.
TEST_F(DataGridTest, RowsRemovedUnderTheCurrentCellLeaveTheQuerysCurrentRow) {
    int chosen = 0;
    // Connected before the first move, so the zero at the end covers the query's own move to row 2
    // as well as the one forced by the removal.
    QObject::connect(&grid, &ui::DataGrid::rowChosen, [&] { ++chosen; });
    query.setCurrentRow(2);
    ASSERT_EQ(grid.currentIndex().row(), 2);
    // Keeps 序号 1 and 2 and drops the row that is current. The view may land on either row that is
    // left, but the query's row 0 has to win.
    query.setFilter(db::Filter().where(QStringLiteral("序号"), db::CompareOp::Less, 3));
    query.setFiltered(true);  // rows 0 and 1 remain, and the first is current
    ASSERT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(query.currentRow(), 0);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_TRUE(grid.selectionModel()->isSelected(grid.currentIndex()));
    EXPECT_EQ(chosen, 0);
}

// A voucher column is as wide as the widest number in the grid's own font: measured
// once per font, and again in another font or for numbers handed in anew.
TEST_F(DataGridTest, AVoucherColumnFitsTheWidestNumberInTheGridsFont) {
    // The text's advance plus, on both sides, the style's focus margin and one pixel. With a
    // margin of 2 that adds 2 × 3 = 6 pixels.
    const auto fits = [&](const QString& number) {
        return QFontMetrics(grid.font()).horizontalAdvance(number) +
               2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    };
    // This call names no grid, so the setting is shared and outlives the case; it is cleared at
    // the end.
    ui::SetVoucherColumns([](const QString& field) { return field == QStringLiteral("货品名称"); },
                          {QStringLiteral("XS2025-0001")});
    const QFont small = grid.font();
    QFont large = small;
    large.setPointSize(small.pointSize() * 2);
    // The small font comes round again after the large one, so a width still kept from the large
    // font would be noticed.
    for (const QFont& font : {small, large, small}) {
        SCOPED_TRACE(font.pointSize());
        grid.setFont(font);
        EXPECT_EQ(ui::voucherColumnWidth(&grid), fits(QStringLiteral("XS2025-0001")));
        // No key is hidden here, so the widths go to columns 0, 1 and 2. The 10 meant for column 2
        // gives way to the voucher width.
        ui::LayoutGrid(&grid, {}, {40, 40, 10});
        EXPECT_EQ(grid.columnWidth(2), fits(QStringLiteral("XS2025-0001")));
        // Laid out again as it stands (the next refill), no column is resized.
        int resized = 0;
        const auto counting = QObject::connect(grid.horizontalHeader(), &QHeaderView::sectionResized, [&] { ++resized; });
        ui::LayoutGrid(&grid, {}, {40, 40, 10});
        QObject::disconnect(counting);
        EXPECT_EQ(resized, 0);
    }
    // The font is the small one again, so only the longer number can widen the column. A width
    // kept by font alone would fail.
    ui::SetVoucherColumns([](const QString& field) { return field == QStringLiteral("货品名称"); },
                          {QStringLiteral("XS2025-00000001")});
    EXPECT_EQ(ui::voucherColumnWidth(&grid), fits(QStringLiteral("XS2025-00000001")));
    ui::SetVoucherColumns({}, {});
}

// Closing takes away the columns as well as the rows. Opening has to bring back the rows and a
// current cell in the first of them.
TEST_F(DataGridTest, AClosedQueryShowsAnEmptyGrid) {
    query.close();
    EXPECT_EQ(grid.model()->rowCount(), 0);
    EXPECT_EQ(grid.model()->columnCount(), 0);
    query.open();
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

}  // namespace
