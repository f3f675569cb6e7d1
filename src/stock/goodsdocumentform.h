#pragma once
#include "common/stockposting.h"
#include "data/query.h"
#include "stock/scratchlines.h"
#include "ui/form.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>

class QLineEdit;
class QComboBox;
class QPushButton;
class QToolButton;
class QListWidget;
class PartnerPicker;
namespace ui {
class DataGrid;
class DateEdit;
class TogglePanel;
class ToggleGroup;
}  // namespace ui
namespace report {
class ReportForm;
}

// What the goods-document windows differ in, as data. Controls are named by their
// object names (Edit4, ComboBox2 ...), which every window gives its controls.
struct GoodsDocumentKind {
    // A header column of the stored row: filled from a control's text.
    struct Column {
        QString column;     // [客户名称]
        QString parameter;  // khmc
        QString control;    // Edit4
        bool trimmed = true;
    };
    // A field that must not be empty (trimmed): the control and its message.
    struct Required {
        QString control;
        QString message;
    };
    // One posting of every line: the movement, the warehouse box, and where the code of a
    // new ledger row comes from (looked up at the save, or FWarehouseNo).
    struct Posting {
        StockMove move;
        QString warehouseControl;
        bool codeFromWarehouseNo = false;
    };
    // A line column of the scratch table copied into the stored row, with its parameter.
    struct LineColumn {
        QString column;
        QString parameter;
    };
    // Another document the save records from the same lines, under its own voucher number
    // of the document date (the purchase receipt's goods receipt); written with the
    // postings, only when the window records stock (recordsStock()).
    struct Record {
        QString table;
        QString voucherPrefix;
        QString dateColumn;
        QString dateParameter;
        QList<Column> header;
    };
    // A value label of the print layout and the control whose text it shows.
    struct ReportValue {
        QString label;
        QString control;
        bool trimmed = true;
    };

    int lineKind = 0;          // FDocKind of the line dialog
    QString captionWord;       // "货品入库": the dialog's caption is this + "录入" / "修改"
    QString table;             // the stored document table
    QString voucherPrefix;     // RK ...
    QString dateColumn;        // 入库日期 ...
    QString dateParameter;     // rkrq ...
    QString saveQuestion;      // "请确定对货品入库单是否保存？"
    QString duplicateMessage = QStringLiteral("该凭证号已存在！");
    bool renumberOnDelete = false;  // false: the lines after a deleted one move up by one
    QString scratchTable = kScratchTable;
    // The line columns after [序号], in the stored row's order (the goods line by default).
    QList<LineColumn> lineColumns = {{QStringLiteral("商品编号"), QStringLiteral("spbh")},
                                     {QStringLiteral("商品类型"), QStringLiteral("splx")},
                                     {QStringLiteral("商品名称"), QStringLiteral("spmc")},
                                     {QStringLiteral("商品型号"), QStringLiteral("spxh")},
                                     {QStringLiteral("单位"), QStringLiteral("dw")},
                                     {QStringLiteral("数量"), QStringLiteral("sl")},
                                     {QStringLiteral("单价"), QStringLiteral("dj")},
                                     {QStringLiteral("金额"), QStringLiteral("je")},
                                     {QStringLiteral("备注"), QStringLiteral("bz")}};
    // The line grid's column widths and the two line columns summed into the total edits.
    QList<int> gridWidths = kGoodsLineGridWidths;
    QString quantityColumn = QStringLiteral("数量");
    QString amountColumn = QStringLiteral("金额");

    QList<Column> header;                // between [凭证号] and the line columns
    QList<Required> required;            // checked at the save after the voucher number
    QList<Required> beforeLineDialog;    // checked before the line dialog opens
    QList<Posting> postings;             // none: the document is only recorded
    QList<Record> alsoRecorded;          // written with the postings
    QString warehouseNoControl;          // the warehouse box whose choice sets FWarehouseNo

    int fixedPriceBasis = 0;   // 1 purchase, 2 selling price; 0: the window's FPriceBasis toggle
    int initialPriceBasis = 0; // FPriceBasis when the window is created
    bool reclickReapplies = false;  // clicking the chosen price panel sets the same state again

    // Starting a new document.
    QStringList todayDates;     // further date edits set to today
    QStringList cleared;        // edits (and editable boxes' texts) emptied
    QStringList listsEmptied;   // drop-down lists whose items are emptied
    QString operatorControl;
    QString quantityTotalControl;
    QString amountTotalControl;

    // Printing.
    report::ReportForm* (*report)() = nullptr;
    QString reportTitleWord;
    QList<ReportValue> reportValues;
};

// The shared window of the goods documents: the scratch-line protocol (add, modify,
// delete, totals), the warehouse list, the price-basis toggle, printing and the save on
// the exit button, all driven by the window's GoodsDocumentKind.
class GoodsDocumentForm : public ui::Form, public LineDialogCaller {
    Q_OBJECT
public:
    GoodsDocumentForm(const GoodsDocumentKind& kind, QWidget* parent = nullptr);
    ~GoodsDocumentForm() override;

    const GoodsDocumentKind& kind() const { return kind_; }

    // LineDialogCaller
    db::Query& linesQuery() override { return lines_; }
    ui::DataGrid* linesGrid() override { return DBGrid1; }
    QLineEdit* quantityTotal() override;
    QLineEdit* amountTotal() override;
    QList<StockSide> stockSides() const override;
    QDate stockCheckDate() const override;
    int proposedPriceBasis() const override;
    QString scratchTable() const override { return kind_.scratchTable; }
    QList<int> gridWidths() const override { return kind_.gridWidths; }
    std::pair<QString, QString> totalColumns() const override { return {kind_.quantityColumn, kind_.amountColumn}; }

    // Starts a new document: what an opener does before showing the window.
    void PrepareNewDocument();
    void DateEdit1Change();

    // The scratch-line protocol.
    // Virtual: a document with lines of its own kind opens its own line dialog.
    virtual void AddLine();     // EditLine, add
    virtual void ModifyLine();  // EditLine, modify
    void DeleteLine();
    void ShowTotals();

    // Print: the header values into the print layout, the lines as its data.
    void PrintDocument();

    // FillWarehouseList: every warehouse name, in table order.
    static void FillWarehouseList(QComboBox* box);
    // Every borrower of [借还货人], in table order.
    static void FillBorrowerList(QComboBox* box);

    // SaveDocumentOnExit: save question, checks, then every line's row and postings in
    // one transaction; a failure says so and leaves the window and its lines as they were.
    void SaveDocumentOnExit();

    // A control of the window by its object name (a programming error when it is missing).
    QWidget* control(const QString& name) const;
    QString textOf(const QString& name, bool trimmed = true) const;

    ui::DateEdit* DateEdit1;  // the document date
    QLineEdit* Edit1;         // 凭证号 (read only)
    ui::DataGrid* DBGrid1;

    int FPriceBasis = 0;      // windows with the price-basis toggle
    QString FWarehouseNo;     // windows whose warehouse code follows the warehouse box

protected:
    // Layout helpers: a row of blue titles over their controls, the footer of read-only
    // edits under the grid and the row of buttons.
    struct Cell {
        const char* title;
        int left, width;
        QWidget* widget;
    };
    void placeHeaderRow(int top, const QList<Cell>& cells);
    void placeFooter(int top, const QList<std::pair<const char*, QLineEdit**>>& edits);
    struct Button {
        const char* text;
        QPushButton** button;
        std::function<void()> click;
    };
    void placeButtons(int top, const QList<Button>& buttons);
    template <class W, class... Args>
    W* make(const char* name, Args&&... args) {
        W* w = new W(std::forward<Args>(args)..., this);
        w->setObjectName(QString::fromUtf8(name));
        return w;
    }
    // A warehouse drop-down list refilled on every drop-down.
    QComboBox* makeWarehouseBox(const char* name);
    QComboBox* makeBorrowerBox(const char* name);
    // A drop-down list of fixed items, set on every drop-down.
    QComboBox* makeFixedListBox(const char* name, const QStringList& items);
    // The two price-basis panels (FPriceBasis 1 and 2).
    void setupPriceBasis(ui::TogglePanel* purchase, ui::TogglePanel* sales);
    // The partner code and name (Edit3, Edit4) with the button that toggles the pick list
    // and the list (PickPartner); placeHeaderRow places the two edits, then placePartnerList
    // puts the button at the name's right end and the list below it.
    struct PartnerFields {
        QLineEdit* code;
        QLineEdit* name;
        QToolButton* button;
        QListWidget* list;
        PartnerPicker* picker;
    };
    PartnerFields makePartnerFields(bool trimCode);
    void placePartnerList(const PartnerFields& fields);
    PartnerPicker* partnerPicker() const { return picker_; }
    // The read-only total and operator edits start at "0.00" and empty.
    void FormCreate();
    // What a window adds to starting a new document (its own mode fields).
    virtual void prepareDocument() {}
    // Whether the save writes the postings and the other records (a window whose mode
    // can receive without stock says no).
    virtual bool recordsStock() const { return true; }

    db::Query lines_;

private:
    // The first shortfall of the postings that lower a warehouse's stock (outgoing ones,
    // incoming ones of a negative total) against the stock of the document's date and
    // every later day, as the message to show; empty when every goods item is in stock
    // throughout.
    QString stockShortfall();
    void WarehouseNoChange();

    GoodsDocumentKind kind_;
    PartnerPicker* picker_ = nullptr;
    ui::ToggleGroup* priceBasis_ = nullptr;
};
