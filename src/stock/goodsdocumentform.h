#pragma once
#include "common/stockposting.h"
#include "data/query.h"
#include "stock/scratchlines.h"
#include "ui/form.h"

#include <QVariant>

#include <functional>

class QLineEdit;
class QComboBox;
class PartnerPicker;
namespace ui {
class DataGrid;
}

// What the goods-document windows differ in, as data.
struct GoodsDocumentKind {
    int lineKind = 0;           // FDocKind of the line dialog
    QString captionWord;        // "货品入库": the dialog's caption is this + "录入" / "修改"
    QString table;              // the stored document table
    QString voucherPrefix;      // RK ...
    QString dateColumn;         // [入库日期] ...
    QString saveQuestion;       // "请确定对货品入库单是否保存？"
    bool renumberOnDelete = false;  // false: the lines after a deleted one move up by one
};

// The shared window of the goods documents: the scratch-line protocol (add, modify,
// delete, totals), the warehouse list and the save on the exit button.
class GoodsDocumentForm : public ui::Form, public LineDialogCaller {
    Q_OBJECT
public:
    GoodsDocumentForm(const GoodsDocumentKind& kind, QWidget* parent = nullptr);
    ~GoodsDocumentForm() override;

    const GoodsDocumentKind& kind() const { return kind_; }

    // LineDialogCaller
    db::Query& linesQuery() override { return lines_; }
    ui::DataGrid* linesGrid() override { return DBGrid1; }

    // The scratch-line protocol.
    void AddLine();     // EditLine, add
    void ModifyLine();  // EditLine, modify
    void DeleteLine();
    void ShowTotals();

    // FillWarehouseList: every warehouse name, in table order.
    static void FillWarehouseList(QComboBox* box);

    // SaveDocumentOnExit: save question, checks, then every line's row and postings in
    // one transaction; a failure says so and leaves the window and its lines as they were.
    void SaveDocumentOnExit();

    ui::DataGrid* DBGrid1 = nullptr;

protected:
    // A required header field: its text (trimmed), the control to focus and the message.
    struct Required {
        QString text;
        QWidget* control;
        QString message;
    };
    // One column of the stored row: its name, parameter and value for a line.
    struct DocumentColumn {
        QString column;
        QString parameter;
        std::function<QVariant(db::Query& line)> value;
    };
    // One posting of each line: the movement and the warehouse it is posted in.
    struct Posting {
        StockMove move;
        QString warehouse;  // trimmed
    };

    virtual QList<Required> requiredFields() = 0;
    virtual QString voucherNumber() = 0;  // trimmed
    virtual QWidget* voucherField() = 0;
    virtual QDate documentDate() = 0;
    virtual QList<DocumentColumn> documentColumns(const QDate& date) = 0;
    virtual QList<Posting> postings() { return {}; }
    // The check the window makes before the line dialog opens (true: go on).
    virtual bool checkBeforeLineDialog() { return true; }
    virtual PartnerPicker* partnerPicker() { return nullptr; }

    // The line columns every document stores, in their order.
    static QList<DocumentColumn> lineColumns();
    static DocumentColumn fixed(const QString& column, const QString& parameter, const QVariant& value);

    db::Query lines_{kScratchLinesSql};

private:
    GoodsDocumentKind kind_;
};
