#pragma once
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRect>
#include <QStaticText>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Query;
}

namespace ui {

class QueryModel;

enum class GridStyle {
    Striped,    // rows alternate (255,220,200) and the tooltip colour by record number
    Unstriped,  // cells keep the grid's (or their column's) own colour
};

// The background of a cell that is not selected, for a 0-based visible row: striped
// grids colour odd record numbers (row 0 is record 1) (255,220,200) and even ones
// clInfoBk; unstriped grids keep the cell's own colour.
QColor cellBackground(GridStyle style, int row, const QColor& ownColor);

// Paints the cells of a DataGrid: the background by GridStyle, an orange line along
// each cell's bottom and right edges, and a selected cell filled green with its plain
// text in red at 2,2 from its top-left corner (its display text, so that the current
// row's figures read as the other rows' and fit their cells). The other cells of a
// QueryModel whose text fits on one line are drawn here as the style places them
// (inside the focus frame's margin, aligned as their column says), each text laid out
// once and kept, instead of a text layout for every cell at every paint; so is the
// selected cell's text where it fits.
//
// Within a pass (a DataGrid's paint of its cells) the lines of the cells painted are
// gathered, joined where they meet, for the grid to draw at once after the cells, and
// the painter keeps its state from cell to cell; outside a pass (another view, or a
// grid painted by the style) each cell is painted whole with its own lines.
class StripedGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit StripedGridDelegate(GridStyle style, QObject* parent = nullptr);
    GridStyle style() const { return style_; }
    void setStyle(GridStyle style) { style_ = style; }
    // Grids whose columns do not follow the data set leave selected cells to the style.
    void setPaintSelectedCells(bool on) { paintSelected_ = on; }
    // Every cell it paints is filled whole (the style may leave a selected cell's edges).
    bool coversCells() const { return paintSelected_; }
    // The cell is filled whole by its paint, so nothing drawn under it shows.
    bool coversCell(const QStyleOptionViewItem& option) const {
        return paintSelected_ || !(option.state & QStyle::State_Selected);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void beginPass();
    // The lines of the cells painted since beginPass, to be drawn over them: each the
    // pixels it covers.
    std::vector<QRect> endPass();

protected:
    // The lines along a cell's bottom and right edges: drawn, or within a pass kept.
    void drawCellLines(QPainter* painter, const QRect& cell) const;

private:
    // A selected cell: green, with its text in red.
    void paintSelectedCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The fill of a cell that is not selected.
    QColor background(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // Draws the text of a cell that is not selected; false where the style must (a
    // model whose cells may hold more than one line of text).
    bool paintPlainText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    GridStyle style_;
    bool paintSelected_ = true;
    // A cell's text laid out once as one line, or null where it does not fit the width.
    const QStaticText* lineOfText(const QString& text, int width) const;
    // The font whose texts are kept: another drops them.
    void useFont(const QFont& font) const;
    // The painter draws the next text in the kept font and a solid pen of the colour.
    void useTextPen(QPainter* painter, const QColor& color) const;

    mutable QFont font_;  // the font whose metrics and texts are kept
    mutable QFontMetricsF metrics_{font_};
    mutable int lineHeight_ = qRound(metrics_.height());  // a line's height in whole pixels, as the style places it
    // Per text, whatever the width it is drawn in (the current cell's text stands in a
    // narrower rectangle than the others'): its advance, and its line once it fitted.
    struct Line {
        qreal advance = 0;
        bool breaks = false;  // holds a line break
        std::optional<QStaticText> text;
    };
    mutable QHash<QString, Line> texts_;

    struct Pass {
        std::vector<QRect> lines;
        qsizetype lastBottom = -1;                          // the last bottom line, which the next cell of its row continues
        std::vector<std::pair<int, qsizetype>> lastRights;  // per x, the last right line, which the cell below continues
    };
    mutable std::optional<Pass> pass_;
};

// A read-only data grid bound to a db::Query: one row per visible row of the query,
// the grid's current row and the query's current row kept in step both ways.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr, GridStyle style = GridStyle::Striped);

    void setQuery(db::Query* query);
    db::Query* query() const;
    QueryModel* queryModel() const { return model_; }
    StripedGridDelegate* gridDelegate() const { return delegate_; }
    void setGridStyle(GridStyle style);
    GridStyle gridStyle() const;
    // Whole rows are selected instead of single cells.
    void setRowSelect(bool on);

    // The visible column of a field, or -1.
    int columnOf(const QString& field) const;

signals:
    // The operator chose a row: made it current with the keys or the mouse, or clicked
    // it while it was current already. Once per choice; rows made current by code do
    // not count.
    void rowChosen(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Where the cells lie in the viewport, from the first to past the last in view.
    QRect cellsArea() const;
    void paintBackground(const QRegion& region);
    void showQueryRow(int row);
    void takeCurrentRow(const QModelIndex& current);
    // Runs a key or mouse event of the operator's with operatorInput_ set.
    template <class Handler>
    void asOperator(Handler handler);

    QueryModel* model_;
    StripedGridDelegate* delegate_;
    bool syncing_ = false;
    bool replacingRows_ = false;  // the model is replacing the query's rows
    bool operatorInput_ = false;  // within the operator's key or mouse event
    bool pressMovedRow_ = false;  // the last mouse press made another row current
};

// The voucher-number columns, which LayoutGrid widens: which fields hold voucher
// numbers and the widest numbers, handed in once by the system at start.
void SetVoucherColumns(std::function<bool(const QString& field)> isVoucherColumn, const QStringList& widestNumbers);

// The figures of a report, journal or query grid as the operator reads them: every
// floating-point cell with two decimals ("0.00"), the named unit-price fields with four
// ("0.0000"), kept across rebinding and re-opening.
void ShowFigures(DataGrid* grid, const QStringList& unitPriceFields);

// The width a column needs to show any voucher number whole in the grid's font.
int voucherColumnWidth(const QTableView* grid);

// After the grid's data set is opened: every column title centred, the named key
// fields hidden, and the remaining columns, in order, given the widths (columns past
// the list keep theirs). A valid firstColumnColor colours the first shown column
// (the line-number column of document line grids, colors::lineNumberColumn()).
// A voucher-number column is widened where its width cannot show a whole number.
void LayoutGrid(DataGrid* grid, const QStringList& hiddenFields, const QList<int>& widths,
                const QColor& firstColumnColor = {});

}  // namespace ui
