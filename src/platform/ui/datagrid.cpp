#include "ui/datagrid.h"

#include "data/query.h"
#include "ui/colors.h"
#include "ui/messagebox.h"
#include "ui/querymodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
    const QVariant own = index.data(Qt::BackgroundRole);
    const QColor gridColor = option.widget ? option.widget->palette().color(QPalette::Base) : colors::infoBk();
    return cellBackground(style_, index.row(), own.isValid() ? own.value<QColor>() : gridColor);
}

const QStaticText* StripedGridDelegate::lineOfText(const QString& text, int width) const {
    // The texts of the rows in view come back with every paint; the cache is bounded
    // by dropping it whole, which costs one paint's shaping.
    constexpr size_t kMostTexts = 4096;
    auto key = std::pair(text, width);
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        if (texts_.size() >= kMostTexts) texts_.clear();
        std::optional<QStaticText> line;
        // A text that does not fit is wrapped and elided by the style; a line break
        // makes lines of its own.
        if (metrics_.horizontalAdvance(text) <= width && !text.contains(QChar::LineFeed) &&
            !text.contains(QChar::LineSeparator)) {
            line.emplace(text);
            line->setTextFormat(Qt::PlainText);
            line->prepare(QTransform(), font_);
        }
        found = texts_.emplace(std::move(key), std::move(line)).first;
    }
    return found->second ? &*found->second : nullptr;
}

bool StripedGridDelegate::paintPlainText(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    // Right-to-left cells are the style's: their line is ordered by the text's direction.
    const auto* model = qobject_cast<const QueryModel*>(index.model());
    if (!model || option.direction != Qt::LeftToRight) return false;
    const QString text = model->displayText(index.row(), index.column());
    if (option.font != font_) {
        font_ = option.font;
        metrics_ = QFontMetricsF(font_);
        texts_.clear();
    }
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText* line = text.isEmpty() ? nullptr : lineOfText(text, textRect.width());
    if (!text.isEmpty() && !line) return false;
    painter->fillRect(option.rect, background(option, index));
    if (!line) return true;
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment align = alignment.isValid() ? alignment.value<Qt::Alignment>() : option.displayAlignment;
    // As the style places a line: across the cell's text width, its height centred
    // (or aligned) in whole pixels.
    const qreal free = textRect.width() - line->size().width();
    const qreal x = align & Qt::AlignRight ? free : align & Qt::AlignHCenter ? free / 2 : 0;
    const QRect lineRect = QStyle::alignedRect(Qt::LeftToRight, align & Qt::AlignVertical_Mask,
                                               QSize(textRect.width(), qRound(metrics_.height())), textRect);
    // The style's palette group: an inactive window's cells take its inactive text colour.
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) group = QPalette::Inactive;
    painter->setFont(font_);
    painter->setPen(option.palette.color(group, QPalette::Text));
    painter->drawStaticText(QPointF(textRect.left() + x, lineRect.top()), *line);
    return true;
}

void StripedGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    if (selected && paintSelected_) {
        painter->fillRect(r, colors::selectedCell());
        const auto* model = qobject_cast<const QueryModel*>(index.model());
        const QString text = model ? model->displayText(index.row(), index.column()) : index.data(Qt::EditRole).toString();
        painter->setClipRect(r);
        painter->setFont(option.font);
        painter->setPen(colors::selectedText());
        // The current cell keeps its column's alignment: numbers stay right-aligned.
        const QVariant alignment = index.data(Qt::TextAlignmentRole);
        const int horizontal = alignment.isValid() ? alignment.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask
                                                   : Qt::AlignLeft;
        painter->drawText(r.adjusted(2, 2, -2, 0), horizontal | Qt::AlignTop | Qt::TextSingleLine, text);
        painter->restore();
        return;
    }
    if (selected || !paintPlainText(painter, option, index)) {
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
    }
    if (!selected) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(colors::gridLine(), 0));
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    }
    painter->restore();
}

DataGrid::DataGrid(QWidget* parent, GridStyle style)
    : QTableView(parent), model_(new QueryModel(nullptr, this)), delegate_(new StripedGridDelegate(style, this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    // The cells draw their own lines along their bottom and right edges.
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
    // After the rows are replaced the grid shows the query's current row again.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { showQueryRow(query() ? query()->currentRow() : -1); });
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { showQueryRow(query() ? query()->currentRow() : -1); });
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
    if (syncing_ || !current.isValid() || !q || !q->isOpen() || current.row() == q->currentRow()) return;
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
};
VoucherColumns& voucherColumns() {
    static VoucherColumns columns;
    return columns;
}
}  // namespace

void SetVoucherColumns(std::function<bool(const QString& field)> isVoucherColumn, const QStringList& widestNumbers) {
    voucherColumns() = {std::move(isVoucherColumn), widestNumbers};
}

void ShowFigures(DataGrid* grid, const QStringList& unitPriceFields) {
    QueryModel* model = grid->queryModel();
    model->setNumberFormat(QStringLiteral("0.00"));
    for (const QString& price : unitPriceFields) model->setDisplayFormat(price, QStringLiteral("0.0000"));
}

int voucherColumnWidth(const QTableView* grid) {
    const QFontMetrics fm(grid->font());
    int widest = 0;
    for (const QString& number : voucherColumns().widestNumbers) widest = std::max(widest, fm.horizontalAdvance(number));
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
    int next = 0;
    bool first = true;
    for (int c = 0; c < columns; ++c) {
        grid->setColumnHidden(c, hidden.contains(c));
        if (hidden.contains(c)) continue;
        if (first && firstColumnColor.isValid()) {
            db::Query* q = grid->query();
            grid->queryModel()->setColumnColor(q->fieldName(c), firstColumnColor);
        }
        first = false;
        if (next < widths.size()) grid->setColumnWidth(c, widths[next++]);
        const auto& isVoucherColumn = voucherColumns().isVoucherColumn;
        if (isVoucherColumn && isVoucherColumn(grid->query()->fieldName(c)))
            grid->setColumnWidth(c, std::max(grid->columnWidth(c), voucherColumnWidth(grid)));
    }
}

}  // namespace ui
