#include "stock/scratchlines.h"

#include "data/query.h"
#include "ui/colors.h"
#include "ui/datagrid.h"
#include "ui/sumcolumns.h"

QString ScratchLinesSql(const QString& table) { return QStringLiteral("select * from [%1] order by [序号]").arg(table); }

void EmptyScratchLines(const QString& table) { db::Query(QStringLiteral("delete from [%1]").arg(table)).execSQL(); }

void LineDialogCaller::refreshLines() {
    db::Query& lines = linesQuery();
    lines.close();
    lines.open();
    if (ui::DataGrid* grid = linesGrid())
        ui::LayoutGrid(grid, {}, gridWidths(), ui::colors::lineNumberColumn());
    const auto [quantity, amount] = totalColumns();
    ui::SumColumns(lines, {{quantity, quantityTotal()}, {amount, amountTotal()}});
}
