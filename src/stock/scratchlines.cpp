/*
 * Keeps a document's scratch table, the data set open on it and the window's display in step.
 * Deleting a line and numbering the rest commit as one transaction. The lines are read again after
 * a failed delete, on exit when the data set is closed, and by the line dialog through
 * refreshLines, which also redoes the grid and the totals.
 */
#include "stock/scratchlines.h"

#include "data/query.h"
#include "data/transaction.h"
#include "ui/messagebox.h"
#include "ui/colors.h"
#include "ui/datagrid.h"
#include "ui/sumcolumns.h"

QString ScratchLinesSql(const QString& table) { return QStringLiteral("select * from [%1] order by [序号]").arg(table); }

void EmptyScratchLines(const QString& table) { db::Query(QStringLiteral("delete from [%1]").arg(table)).execSQL(); }

bool DeleteScratchLine(db::Query& lines, LineNumbering numbering) {
    // Taken before the delete, because afterwards this index belongs to the first line that
    // followed the deleted one.
    const int position = lines.currentRow();
    try {
        db::Transaction transaction(lines.connection());
        lines.deleteRecord();
        db::Field lineNo = lines.fieldByName(QStringLiteral("序号"));
        const int from = numbering == LineNumbering::MoveUp ? position : 0;
        for (int row = from; row < lines.recordCount(); ++row) {
            lines.setCurrentRow(row);
            lineNo.setValue(numbering == LineNumbering::MoveUp ? lineNo.asInteger() - 1 : row + 1);
            lines.post();
        }
        transaction.commit();
    } catch (const db::Error& e) {
        // Rolled back: the data set's rows no longer match the table, so read it again.
        // That read may fail too; then the lines stay closed and the operator hears both.
        QString told = QStringLiteral("该行没有删除：") + e.message();
        lines.close();
        try {
            lines.open();
        } catch (const db::Error& again) {
            told += QStringLiteral("\n单据的各行也没有重新读出：") + again.message();
        }
        ui::ShowError(told);
        return false;
    }
    return true;
}

bool LinesReadyForExit(db::Query& lines) {
    if (lines.isOpen()) return true;
    try {
        lines.open();
        return true;
    } catch (const db::Error& e) {
        return ui::Confirm(QStringLiteral("单据的各行没有读出：") + e.message() +
                               QStringLiteral("\n退出后这些行不会保存。您确定退出吗？"),
                           QStringLiteral("保存单据"));
    }
}

void LineDialogCaller::refreshLines() {
    db::Query& lines = linesQuery();
    lines.close();
    lines.open();
    // A window without a grid still gets its totals.
    if (ui::DataGrid* grid = linesGrid())
        ui::LayoutGrid(grid, {}, gridWidths(), ui::colors::lineNumberColumn());
    const auto [quantity, amount] = totalColumns();
    ui::SumColumns(lines, {{quantity, quantityTotal()}, {amount, amountTotal()}});
}
