#include "stock/scratchlines.h"

#include "data/query.h"
#include "ui/colors.h"
#include "ui/datagrid.h"
#include "ui/sumcolumns.h"

void EmptyScratchLines() { db::Query(QStringLiteral("delete from [临时销售订单]")).execSQL(); }

void LineDialogCaller::refreshLines() {
    db::Query& lines = linesQuery();
    lines.close();
    lines.open();
    if (ui::DataGrid* grid = linesGrid())
        ui::LayoutGrid(grid, {}, {30, 80, 80, 100, 100, 60, 80, 80, 80, 120}, ui::colors::lineNumberColumn());
    ui::SumColumns(lines, {{QStringLiteral("数量"), quantityTotal()}, {QStringLiteral("金额"), amountTotal()}});
}
