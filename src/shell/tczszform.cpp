/*
 * Edits the operators' rights through two grids. Choosing an operator first sends the switches
 * held for the previous one, then loads the new rights; a click on a check box only changes the
 * held row. Closing sends what is left. The opener must call OpenOperators and then OpenRights
 * before showing the window.
 */
#include "shell/tczszform.h"

#include "ui/checkboxdelegate.h"
#include "ui/datagrid.h"
#include "ui/messagebox.h"

#include <QCloseEvent>

TczszForm* czszForm = nullptr;

namespace {
const QString kRightField = QStringLiteral("操作权限");
const QString kOperatorField = QStringLiteral("操作人员");
}  // namespace

TczszForm::TczszForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("操作人员权限设置"));
    setFixedBorder(520, 420);
    DBGrid1 = new ui::DataGrid(this, ui::GridStyle::Unstriped);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(8, 8, 104, 404);
    DBGrid1->setQuery(&ADODS_gzry);
    DBGrid2 = new ui::DataGrid(this, ui::GridStyle::Unstriped);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setGeometry(118, 8, 394, 404);
    DBGrid2->setQuery(&ADOQ_czqx);
    ui::ShowAsCheckBoxes(DBGrid2, kRightField);
    // The grids never edit in place, so a right changes by a click on its box only.
    ADOQ_czqx.setBatchMode(true);
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { DBGrid1CellClick(i); });
    connect(DBGrid2, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { DBGrid2CellClick(i); });
}

bool TczszForm::OpenOperators() {
    // Reopened each time so that operators added or removed since the last use are reflected.
    ADODS_gzry.close();
    ADODS_gzry.open();
    if (!ADODS_gzry.isEmpty()) return true;
    ADODS_gzry.close();
    return false;
}

void TczszForm::OpenRights(const QString& operatorName) {
    // The missing rows are inserted before the select, so they show up in the same load. With 30
    // template functions and 28 present, two are added as refused; a second run adds none.
    UQ_addrights.setParam(QStringLiteral("gzry"), operatorName);
    UQ_addrights.execSQL();
    ADOQ_czqx.close();
    ADOQ_czqx.setParam(QStringLiteral("gzry"), operatorName);
    ADOQ_czqx.open();
    LayoutGrids();
}

void TczszForm::LayoutGrids() {
    ui::LayoutGrid(DBGrid2, {kOperatorField}, {120, 150, 80});
    ui::LayoutGrid(DBGrid1, {}, {80});
}

bool TczszForm::SendHeldChanges() {
    // A closed query holds no switches, so there is nothing to send and the caller may go on.
    if (!ADOQ_czqx.isOpen()) return true;
    try {
        ADOQ_czqx.updateBatch();
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        return false;
    }
    return true;
}

void TczszForm::DBGrid1CellClick(const QModelIndex& index) {
    if (!ADODS_gzry.isOpen() || ADODS_gzry.isEmpty() || !index.isValid()) return;
    // Must come before OpenRights, which closes the query that holds the switches. On failure the
    // current operator stays loaded.
    if (!SendHeldChanges()) return;
    // The name below is read from the query's current row, so the clicked row is made current
    // first.
    ADODS_gzry.setCurrentRow(index.row());
    try {
        OpenRights(ADODS_gzry.fieldByName(kOperatorField).asString());
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
    }
}

void TczszForm::DBGrid2CellClick(const QModelIndex& index) {
    if (!ADOQ_czqx.isOpen() || ADOQ_czqx.isEmpty() || !index.isValid()) return;
    // Clicks on the other columns switch nothing.
    if (ADOQ_czqx.fieldIndex(kRightField) != index.column()) return;
    ADOQ_czqx.setCurrentRow(index.row());
    db::Field right = ADOQ_czqx.fieldByName(kRightField);
    // A granted right (1) becomes 0, a refused one (0) becomes 1.
    right.setValue(right.asBoolean() ? 0 : 1);
    ADOQ_czqx.post();  // held until the batch
}

void TczszForm::FormClose(QCloseEvent* event) {
    // A batch the database refuses keeps the window open with the switches held.
    if (!SendHeldChanges()) {
        event->ignore();
        return;
    }
    ADOQ_czqx.close();
    ADODS_gzry.close();
}

void TczszForm::closeEvent(QCloseEvent* event) {
    FormClose(event);
    // An ignored event must not reach the base class, or the refused close could go through.
    if (event->isAccepted()) ui::Form::closeEvent(event);
}
