/*
 * Paints one field's cells as centred check boxes and leaves the others to the striped base
 * delegate. The field is looked up by name at each paint, so the boxes follow it if its column
 * moves.
 */
#include "ui/checkboxdelegate.h"

#include "data/query.h"
#include "data/values.h"
#include "ui/colors.h"
#include "ui/querymodel.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>

namespace ui {

CheckBoxDelegate::CheckBoxDelegate(const QString& field, GridStyle style, QObject* parent)
    : StripedGridDelegate(style, parent), field_(field) {}

bool CheckBoxDelegate::isCheckBoxCell(const QModelIndex& index) const {
    const auto* model = qobject_cast<const QueryModel*>(index.model());
    const db::Query* q = model ? model->query() : nullptr;
    return q && q->isOpen() && index.column() < q->fieldCount() && q->fieldIndex(field_) == index.column();
}

void CheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!isCheckBoxCell(index)) {
        StripedGridDelegate::paint(painter, option, index);
        return;
    }
    // The check above has proved the model is a QueryModel with an open query, so the cast and the
    // unchecked query() hold.
    const auto* model = static_cast<const QueryModel*>(index.model());
    const QVariant value = model->query()->value(index.row(), index.column());
    // Any nonzero number ticks, so -1 and 0.5 do; text that is no number converts to 0 and does
    // not.
    const bool ticked = !db::isNull(value) && value.toDouble() != 0;
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();

    painter->save();
    const QVariant own = index.data(Qt::BackgroundRole);
    const QColor gridColor = widget ? widget->palette().color(QPalette::Base) : colors::infoBk();
    // this-> is needed because the local QStyle pointer hides the delegate's style().
    painter->fillRect(r, selected ? colors::selectedCell()
                                  : cellBackground(this->style(), index.row(), own.isValid() ? own.value<QColor>() : gridColor));
    QStyleOptionButton box;
    box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
    const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &box, widget);
    const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &box, widget);
    // A 16 pixel indicator in a 60 pixel cell starts (60 - 16) / 2 = 22 pixels from its left edge.
    box.rect = QRect(r.left() + (r.width() - w) / 2, r.top() + (r.height() - h) / 2, w, h);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
    painter->restore();
    if (!selected) drawCellLines(painter, r);
}

CheckBoxDelegate* ShowAsCheckBoxes(DataGrid* grid, const QString& field) {
    auto* delegate = new CheckBoxDelegate(field, grid->gridStyle(), grid);
    // The view takes no ownership of a delegate; the grid frees this one as its parent.
    grid->setItemDelegate(delegate);
    return delegate;
}

}  // namespace ui
