#pragma once
#include "common/stockposting.h"

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

class QLineEdit;
namespace db {
class Query;
}
namespace ui {
class DataGrid;
}

// The scratch table of the goods document being entered. The return of lent goods has
// one of its own ([临时归还单], same columns): it opens on top of the lending window,
// whose unsaved lines must stay apart from its own.
inline const QString kScratchTable = QStringLiteral("临时销售订单");
inline const QString kReturnScratchTable = QStringLiteral("临时归还单");

// The column widths of a goods-line grid, in the order of the scratch table's columns.
inline const QList<int> kGoodsLineGridWidths = {30, 80, 80, 100, 100, 60, 80, 80, 80, 120};

// The lines of a scratch table in line order.
QString ScratchLinesSql(const QString& table);
inline const QString kScratchLinesSql = QStringLiteral("select * from [临时销售订单] order by [序号]");

// Empties a scratch table before a goods-document window starts a new document.
void EmptyScratchLines(const QString& table = kScratchTable);

// How the lines after a deleted one are numbered.
enum class LineNumbering {
    MoveUp,       // the lines after the deleted one move up by one
    FromOneAgain  // every remaining line is numbered 1..n again, in its order
};

// Deletes the current line of an open scratch data set and numbers the others again,
// as one change: a failure rolls all of it back and is told, and the data set is read
// again, so the window shows the lines as they are stored. True when deleted.
bool DeleteScratchLine(db::Query& lines, LineNumbering numbering);

// The lines as the exit button sees them. A data set that a failed read left closed is
// read again, so lines kept in the scratch table are never dropped without the save
// question; when they still cannot be read, the operator is told and chooses whether to
// leave anyway. False: the window stays open.
bool LinesReadyForExit(db::Query& lines);

// What the line dialog needs of the window whose lines it writes.
class LineDialogCaller {
public:
    virtual ~LineDialogCaller() = default;
    virtual db::Query& linesQuery() = 0;
    virtual ui::DataGrid* linesGrid() = 0;
    virtual QLineEdit* quantityTotal() = 0;
    virtual QLineEdit* amountTotal() = 0;
    // Each movement a line of the document makes, with its warehouse as shown (empty
    // while none is chosen); none for documents that post no stock. The dialog checks
    // every one that lowers the stock against the ledger.
    struct StockSide {
        QString warehouse;
        StockMove move;
    };
    virtual QList<StockSide> stockSides() const { return {}; }
    // The day the lines move: the document's date.
    virtual QDate stockCheckDate() const = 0;
    // 1: the goods file's purchase price is proposed, 2: its selling price.
    virtual int proposedPriceBasis() const = 0;
    // The scratch table the lines are written to.
    virtual QString scratchTable() const { return kScratchTable; }
    // The grid's column widths and the two columns summed into quantityTotal() and
    // amountTotal().
    virtual QList<int> gridWidths() const { return kGoodsLineGridWidths; }
    virtual std::pair<QString, QString> totalColumns() const { return {QStringLiteral("数量"), QStringLiteral("金额")}; }

    // Reopens the lines, lays the grid out and recomputes the totals.
    void refreshLines();
};
