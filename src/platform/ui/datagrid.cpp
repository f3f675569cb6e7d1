#include "ui/datagrid.h"

#include "data/query.h"
#include "ui/colors.h"
#include "ui/messagebox.h"
#include "ui/querymodel.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <optional>
#include <utility>

namespace ui {

QColor cellBackground(GridStyle style, int row, const QColor& ownColor) {
    if (style == GridStyle::Unstriped) return ownColor;
    return (row + 1) % 2 == 1 ? colors::stripeOdd() : colors::infoBk();
}

StripedGridDelegate::StripedGridDelegate(GridStyle style, QObject* parent)
    : QStyledItemDelegate(parent), style_(style) {}

QColor StripedGridDelegate::background(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QColor gridColor = option.widget ? option.widget->palette().color(QPalette::Base) : colors::infoBk();
    if (const auto* model = qobject_cast<const QueryModel*>(index.model())) {
        const QColor* own = model->columnColor(index.column());
        return cellBackground(style_, index.row(), own ? *own : gridColor);
    }
    const QVariant own = index.data(Qt::BackgroundRole);
    return cellBackground(style_, index.row(), own.isValid() ? own.value<QColor>() : gridColor);
}

void StripedGridDelegate::beginPass() { pass_.emplace(); }

std::vector<QRect> StripedGridDelegate::endPass() {
    std::vector<QRect> lines = pass_ ? std::move(pass_->lines) : std::vector<QRect>();
    pass_.reset();
    return lines;
}

void StripedGridDelegate::drawCellLines(QPainter* painter, const QRect& r) const {
    if (!pass_) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(colors::gridLine(), 0));
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
        painter->restore();
        return;
    }
    // A line of one pixel is kept as the pixels it covers; one line along a row's cells
    // and one down a column's, where they follow each other without a gap (a selected
    // cell has no lines).
    std::vector<QRect>& lines = pass_->lines;
    if (pass_->lastBottom >= 0) {
        QRect& bottom = lines[size_t(pass_->lastBottom)];
        if (bottom.top() == r.bottom() && bottom.right() + 1 == r.left()) bottom.setRight(r.right());
        else pass_->lastBottom = -1;
    }
    if (pass_->lastBottom < 0) {
        pass_->lastBottom = qsizetype(lines.size());
        lines.emplace_back(QPoint(r.left(), r.bottom()), QPoint(r.right(), r.bottom()));
    }
    auto& rights = pass_->lastRights;
    auto right = std::find_if(rights.begin(), rights.end(), [&](const auto& x) { return x.first == r.right(); });
    if (right != rights.end() && lines[size_t(right->second)].bottom() + 1 == r.top()) {
        lines[size_t(right->second)].setBottom(r.bottom());
        return;
    }
    if (right == rights.end()) right = rights.insert(rights.end(), {r.right(), 0});
    right->second = qsizetype(lines.size());
    lines.emplace_back(QPoint(r.right(), r.top()), QPoint(r.right(), r.bottom()));
}

const QStaticText* StripedGridDelegate::lineOfText(const QString& text, int width) const {
    // The texts of the rows in view come back with every paint; the cache is bounded
    // by dropping it whole, which costs one paint's shaping.
    constexpr qsizetype kMostTexts = 4096;
    auto found = texts_.find(text);
    if (found == texts_.end()) {
        if (texts_.size() >= kMostTexts) texts_.clear();
        found = texts_.emplace(text, Line{metrics_.horizontalAdvance(text),
                                          text.contains(QChar::LineFeed) || text.contains(QChar::LineSeparator), {}});
    }
    // A text that does not fit is wrapped and elided by the style; a line break makes
    // lines of its own.
    Line& line = *found;
    if (line.advance > width || line.breaks) return nullptr;
    if (!line.text) {
        line.text.emplace(text);
        line.text->setTextFormat(Qt::PlainText);
        line.text->prepare(QTransform(), font_);
    }
    // Valid until the next text is kept.
    return &*line.text;
}

bool StripedGridDelegate::paintPlainText(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    // Right-to-left cells are the style's: their line is ordered by the text's direction.
    const auto* model = qobject_cast<const QueryModel*>(index.model());
    if (!model || option.direction != Qt::LeftToRight) return false;
    const QueryModel::CellText cell = model->cellText(index.row(), index.column());
    useFont(option.font);
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText* line = cell.text.isEmpty() ? nullptr : lineOfText(cell.text, textRect.width());
    // A line taller than its cell is clipped to it by the style.
    if (!cell.text.isEmpty() && (!line || lineHeight_ > textRect.height())) return false;
    painter->fillRect(option.rect, background(option, index));
    if (!line) return true;
    const Qt::Alignment align = cell.alignment;
    // As the style places a line: across the cell's text width, its height centred
    // (or aligned) in whole pixels.
    const qreal free = textRect.width() - line->size().width();
    const qreal x = align & Qt::AlignRight ? free : align & Qt::AlignHCenter ? free / 2 : 0;
    const QRect lineRect = QStyle::alignedRect(Qt::LeftToRight, align & Qt::AlignVertical_Mask,
                                               QSize(textRect.width(), lineHeight_), textRect);
    // The style's palette group: an inactive window's cells take its inactive text colour.
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) group = QPalette::Inactive;
    useTextPen(painter, option.palette.color(group, QPalette::Text));
    painter->drawStaticText(QPointF(textRect.left() + x, lineRect.top()), *line);
    return true;
}

void StripedGridDelegate::paintSelectedCell(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    const QRect r = option.rect;
    const auto* model = qobject_cast<const QueryModel*>(index.model());
    QueryModel::CellText cell;
    if (model) {
        cell = model->cellText(index.row(), index.column());
    } else {
        const QVariant alignment = index.data(Qt::TextAlignmentRole);
        cell = {index.data(Qt::DisplayRole).toString(), alignment.isValid() ? alignment.value<Qt::Alignment>() : Qt::AlignLeft};
    }
    // The current cell keeps its column's alignment: numbers stay right-aligned.
    const int horizontal = cell.alignment & Qt::AlignHorizontal_Mask;
    const QRect textRect = r.adjusted(2, 2, -2, 0);
    useFont(option.font);
    // A line that fits is the one kept for the other cells, placed as drawText places it.
    const QStaticText* line = model && option.direction == Qt::LeftToRight && !cell.text.isEmpty()
                                  ? lineOfText(cell.text, textRect.width())
                                  : nullptr;
    // A line that lies within the cell loses nothing to the cell's clip: within a pass
    // it is drawn in the pass's painter state, as the other cells' lines are.
    const bool clipped = !pass_ || !(cell.text.isEmpty() || (line && lineHeight_ <= textRect.height()));
    if (clipped) painter->save();
    painter->fillRect(r, colors::selectedCell());
    if (cell.text.isEmpty()) {
        if (clipped) painter->restore();
        return;
    }
    if (clipped) painter->setClipRect(r);
    useTextPen(painter, colors::selectedText());
    if (line) {
        const qreal free = textRect.width() - line->size().width();
        const qreal x = horizontal & Qt::AlignRight ? free : horizontal & Qt::AlignHCenter ? free / 2 : 0;
        painter->drawStaticText(QPointF(textRect.left() + x, textRect.top()), *line);
    } else {
        painter->drawText(textRect, horizontal | Qt::AlignTop | Qt::TextSingleLine, cell.text);
    }
    if (clipped) painter->restore();
}

void StripedGridDelegate::useTextPen(QPainter* painter, const QColor& color) const {
    // Setting a font resolves it for the device each time: the cells of a pass share one.
    if (painter->font() != font_) painter->setFont(font_);
    if (painter->pen().color() != color || painter->pen().style() != Qt::SolidLine) painter->setPen(color);
}

void StripedGridDelegate::useFont(const QFont& font) const {
    if (font == font_) return;
    font_ = font;
    metrics_ = QFontMetricsF(font_);
    lineHeight_ = qRound(metrics_.height());
    texts_.clear();
}

void StripedGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected && paintSelected_) return paintSelectedCell(painter, option, index);
    // Within a pass the painter's state is the cells' own: the plain text sets what it uses.
    if (!pass_) painter->save();
    if (selected || !paintPlainText(painter, option, index)) {
        if (pass_) painter->save();
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        if (!selected) {
            cell.backgroundBrush = background(option, index);
            painter->fillRect(r, cell.backgroundBrush);
        }
        cell.state &= ~QStyle::State_HasFocus;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        if (pass_) painter->restore();
    }
    if (!selected) drawCellLines(painter, r);
    if (!pass_) painter->restore();
}

namespace {
// The grid's column titles, measured once per title in the header's font and style:
// the header measures every title again at each reset of the rows and each update of
// the grid's geometry.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) { setSectionsClickable(true); }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override {
        // The sizes hold for one font, style and sort indicator (the font is the new one
        // before the header hears of the change).
        if (font() != font_ || style() != style_ || isSortIndicatorShown() != sortShown_) {
            sizes_.clear();
            font_ = font();
            style_ = style();
            sortShown_ = isSortIndicatorShown();
        }
        const QString title = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
        auto size = sizes_.constFind(title);
        if (size == sizes_.cend()) size = sizes_.insert(title, QHeaderView::sectionSizeFromContents(logicalIndex));
        return *size;
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::StyleChange) sizes_.clear();
        return QHeaderView::event(event);
    }

private:
    mutable QHash<QString, QSize> sizes_;
    mutable QFont font_;
    mutable const QStyle* style_ = nullptr;
    mutable bool sortShown_ = false;
};

// The application's style, except for the panel QTableView has it draw under each cell
// before the cell's delegate paints: under a cell that its delegate fills whole the panel
// never shows, and asking for it costs (Fusion works out its frame colours at every call).
class CoveredCellsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelItemViewRow) {
            const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            const auto* view = qobject_cast<const QAbstractItemView*>(widget);
            const auto* cells =
                cell && view ? qobject_cast<const StripedGridDelegate*>(view->itemDelegateForIndex(cell->index)) : nullptr;
            if (cells && cells->coversCell(*cell)) return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// The grids' style: over a style of the application's kind (a proxy directs its base's
// own calls to itself, so it cannot wrap the application's instance), one for all the
// grids made under that style; null where the kind cannot be made again.
QStyle* coveredCellsStyle() {
    static QPointer<QStyle> madeFor;
    static QPointer<QStyle> style;
    QStyle* application = QApplication::style();
    if (style && madeFor == application) return style;
    QStyle* base = QStyleFactory::create(application->name());
    if (!base) return nullptr;
    style = new CoveredCellsStyle(base);
    style->setParent(qApp);
    madeFor = application;
    return style;
}
}  // namespace

DataGrid::DataGrid(QWidget* parent, GridStyle style)
    : QTableView(parent), model_(new QueryModel(nullptr, this)), delegate_(new StripedGridDelegate(style, this)) {
    if (QStyle* cells = coveredCellsStyle()) setStyle(cells);
    setHorizontalHeader(new GridHeader(this));
    // The viewport's background is painted with the cells, where they do not cover it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setModel(model_);
    setItemDelegate(delegate_);
    // The cells have their own lines along their bottom and right edges.
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setAlternatingRowColors(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { takeCurrentRow(current); });
    // A click whose press made its row current was told already.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (std::exchange(pressMovedRow_, false) || !index.isValid()) return;
        emit rowChosen(index.row());
    });
    // After the rows are replaced the grid shows the query's current row again. While they
    // are, a current cell that the removal of rows moves is not the operator's choice.
    const auto showCurrent = [this] { showQueryRow(query() ? query()->currentRow() : -1); };
    connect(model_, &QAbstractItemModel::modelReset, this, showCurrent);
    connect(model_, &QueryModel::rowsAboutToBeReplaced, this, [this] { replacingRows_ = true; });
    connect(model_, &QueryModel::rowsReplaced, this, [this, showCurrent] {
        replacingRows_ = false;
        showCurrent();
    });
}

void DataGrid::setQuery(db::Query* q) {
    if (db::Query* old = query()) disconnect(old, nullptr, this, nullptr);
    model_->setQuery(q);
    if (q) connect(q, &db::Query::currentChanged, this, &DataGrid::showQueryRow);
    showQueryRow(q ? q->currentRow() : -1);
}

db::Query* DataGrid::query() const { return model_->query(); }

void DataGrid::setGridStyle(GridStyle style) {
    delegate_->setStyle(style);
    viewport()->update();
}

GridStyle DataGrid::gridStyle() const { return delegate_->style(); }

void DataGrid::setRowSelect(bool on) {
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

int DataGrid::columnOf(const QString& field) const {
    db::Query* q = query();
    return q && q->isOpen() ? q->fieldIndex(field) : -1;
}

void DataGrid::showQueryRow(int row) {
    if (syncing_) return;
    syncing_ = true;
    if (row < 0 || row >= model_->rowCount()) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    } else {
        int column = currentIndex().isValid() ? currentIndex().column() : 0;
        while (column < model_->columnCount() - 1 && isColumnHidden(column)) ++column;
        const QModelIndex target = model_->index(row, column);
        QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
        if (selectionBehavior() == QAbstractItemView::SelectRows) flags |= QItemSelectionModel::Rows;
        selectionModel()->setCurrentIndex(target, flags);
        scrollTo(target);
    }
    syncing_ = false;
}

void DataGrid::takeCurrentRow(const QModelIndex& current) {
    db::Query* q = query();
    if (syncing_ || replacingRows_ || !current.isValid() || !q || !q->isOpen() || current.row() == q->currentRow())
        return;
    syncing_ = true;
    try {
        q->setCurrentRow(current.row());
    } catch (const db::Error& e) {
        // The row being edited could not be posted: the grid stays on it.
        ShowError(e.message());
    }
    syncing_ = false;
    if (q->currentRow() != current.row()) {
        showQueryRow(q->currentRow());
        return;
    }
    if (operatorInput_) emit rowChosen(current.row());
}

template <class Handler>
void DataGrid::asOperator(Handler handler) {
    const bool outer = std::exchange(operatorInput_, true);
    handler();
    operatorInput_ = outer;
}

QRect DataGrid::cellsArea() const {
    const QHeaderView* across = horizontalHeader();
    const QHeaderView* down = verticalHeader();
    QRect area(0, 0, across->length() - across->offset(), down->length() - down->offset());
    if (isRightToLeft()) area.moveRight(viewport()->width() - 1);
    return area;
}

void DataGrid::paintBackground(const QRegion& region) {
    // As the viewport would fill itself: with its palette's brush, then its style's.
    QWidget* port = viewport();
    QPainter painter(port);
    if (port->autoFillBackground()) {
        const QBrush brush = port->palette().brush(port->backgroundRole());
        for (const QRect& r : region) painter.fillRect(r, brush);
    }
    if (port->testAttribute(Qt::WA_StyledBackground)) {
        painter.setClipRegion(region);
        QStyleOption option;
        option.initFrom(port);
        port->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, port);
    }
}

void DataGrid::paintEvent(QPaintEvent* event) {
    // The viewport leaves its background to this: the cells a striped delegate paints
    // cover theirs, so only the rest is filled.
    auto* cells = qobject_cast<StripedGridDelegate*>(itemDelegate());
    QRegion background = event->region();
    if (cells && cells->coversCells()) background -= cellsArea();
    if (!background.isEmpty()) paintBackground(background);
    // Each cell paints within its own rectangle, so its lines drawn after all the cells
    // cover what they would have covered drawn with it.
    if (!cells) return QTableView::paintEvent(event);
    cells->beginPass();
    QTableView::paintEvent(event);
    const std::vector<QRect> lines = cells->endPass();
    if (lines.empty()) return;
    QPainter painter(viewport());
    const QColor color = colors::gridLine();
    for (const QRect& line : lines) painter.fillRect(line, color);
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    asOperator([&] { QTableView::keyPressEvent(event); });
}

void DataGrid::mousePressEvent(QMouseEvent* event) {
    const db::Query* q = query();
    const int before = q ? q->currentRow() : -1;
    asOperator([&] { QTableView::mousePressEvent(event); });
    q = query();
    pressMovedRow_ = q && q->currentRow() != before;
}

void DataGrid::mouseMoveEvent(QMouseEvent* event) {
    asOperator([&] { QTableView::mouseMoveEvent(event); });
}

namespace {
struct VoucherColumns {
    std::function<bool(const QString&)> isVoucherColumn;
    QStringList widestNumbers;
    // The answer for each field asked about: the grids ask again at every refill.
    QHash<QString, bool> known;
    bool holdsVouchers(const QString& field) {
        if (!isVoucherColumn) return false;
        auto found = known.constFind(field);
        if (found == known.cend()) found = known.insert(field, isVoucherColumn(field));
        return *found;
    }
    // The widest number's advance in each font (and resolution) it was measured in: the
    // grids are laid out again at every refill, in the few fonts of the program.
    struct Advance {
        QFont font;
        int dpi;
        int width;
    };
    std::vector<Advance> advances;
};
VoucherColumns& voucherColumns() {
    static VoucherColumns columns;
    return columns;
}
}  // namespace

void SetVoucherColumns(std::function<bool(const QString& field)> isVoucherColumn, const QStringList& widestNumbers) {
    voucherColumns() = {std::move(isVoucherColumn), widestNumbers, {}, {}};
}

void ShowFigures(DataGrid* grid, const QStringList& unitPriceFields) {
    QueryModel* model = grid->queryModel();
    model->setNumberFormat(QStringLiteral("0.00"));
    for (const QString& price : unitPriceFields) model->setDisplayFormat(price, QStringLiteral("0.0000"));
}

int voucherColumnWidth(const QTableView* grid) {
    auto& advances = voucherColumns().advances;
    const QFont font = grid->font();
    const int dpi = grid->logicalDpiY();
    auto advance = std::find_if(advances.begin(), advances.end(),
                                [&](const VoucherColumns::Advance& a) { return a.dpi == dpi && a.font == font; });
    if (advance == advances.end()) {
        const QFontMetrics fm(font);
        int widest = 0;
        for (const QString& number : voucherColumns().widestNumbers) widest = std::max(widest, fm.horizontalAdvance(number));
        advance = advances.insert(advances.end(), {font, dpi, widest});
    }
    const int widest = advance->width;
    // The cell keeps the focus frame's margin and one pixel free on either side.
    return widest + 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
}

void LayoutGrid(DataGrid* grid, const QStringList& hiddenFields, const QList<int>& widths,
                const QColor& firstColumnColor) {
    QHeaderView* header = grid->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter);
    const int columns = grid->queryModel()->columnCount();
    QList<int> hidden;
    for (const QString& field : hiddenFields)
        if (const int c = grid->columnOf(field); c >= 0) hidden.append(c);
    std::optional<int> voucherWidth;
    int next = 0;
    bool first = true;
    for (int c = 0; c < columns; ++c) {
        grid->setColumnHidden(c, hidden.contains(c));
        if (hidden.contains(c)) continue;
        db::Query* q = grid->query();
        if (first && firstColumnColor.isValid()) grid->queryModel()->setColumnColor(q->fieldName(c), firstColumnColor);
        first = false;
        // Each column is given its width once: the grid lays out its columns again at
        // every width that changes.
        int width = next < widths.size() ? widths[next++] : grid->columnWidth(c);
        if (voucherColumns().holdsVouchers(q->fieldName(c))) {
            if (!voucherWidth) voucherWidth = voucherColumnWidth(grid);
            width = std::max(width, *voucherWidth);
        }
        if (width != grid->columnWidth(c)) grid->setColumnWidth(c, width);
    }
}

}  // namespace ui
