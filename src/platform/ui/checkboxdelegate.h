#pragma once
#include "ui/datagrid.h"

namespace ui {

// A DataGrid's cells as StripedGridDelegate paints them, except the cells of one
// yes/no field: filled with the cell's brush (green when selected) and drawn as a
// check box, ticked when the value is not 0. Null is not ticked.
class CheckBoxDelegate : public StripedGridDelegate {
    Q_OBJECT
public:
    CheckBoxDelegate(const QString& field, GridStyle style, QObject* parent = nullptr);
    const QString& field() const { return field_; }
    // Whether the cell at the index is one of the field's check boxes.
    bool isCheckBoxCell(const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QString field_;
};

// Puts a CheckBoxDelegate for the field on the grid (keeping the grid's style).
CheckBoxDelegate* ShowAsCheckBoxes(DataGrid* grid, const QString& field);

}  // namespace ui
