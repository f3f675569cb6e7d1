#pragma once
// The twelve kinds of stored goods, sales and purchasing documents that the goods-document
// browser lists, shows and reprints: tables, columns, SQL texts, captions and print
// layouts, as data. Engine code: no widgets.
#include <QList>
#include <QString>

namespace report {
class ReportForm;
}

namespace browse {

// A header value the load keeps for later use (adding lines, printing).
enum class Hidden { CustomerCode, Salesperson, TransportMode, IssueMode, ShipAddress, PaymentMode, Handler };

// Where a header column of a line added in the browser takes its value from: a hidden
// header value, or one of the two header boxes of the loaded document.
enum class AddedSource { HiddenValue, Edit5, Edit6, Edit6Date };

// Where a printed value label takes its text from.
enum class PrintSource { Date, Voucher, OriginalVoucher, Edit5, Edit6, Operator, Handler, ShipAddress, Salesperson };

struct GoodsBrowseKind {
    int kind = 0;                 // FDocKind, 1..12
    QString table;                // 货品入库单
    QString dateColumn;           // 入库日期
    QString listColumns;          // the period list's columns after voucher and original voucher
    QString listPartnerField;     // the list column shown in Edit5 and filtered by ComboBox1; empty: none
    QString pickColumn;           // the column of the partner pick list; empty: no pick list
    QString lookupSql;            // the document lookup, parameter :pzh
    QString extraColumn;          // the lookup column shown in Edit6
    bool extraIsDate = false;     // Edit6 shows a date ("yyyy-mm-dd")
    QString partnerLookupColumn;  // the lookup column shown in Edit5 (transfer); empty: from the list
    struct HiddenValue {
        QString column;
        Hidden field;
    };
    QList<HiddenValue> hidden;
    // The header columns an added line repeats, between [原凭证号] and [商品编号], in order.
    struct AddedColumn {
        QString column;
        QString param;            // the statement's parameter, without ':'
        AddedSource source;
        Hidden field = Hidden::CustomerCode;  // for AddedSource::HiddenValue
    };
    QList<AddedColumn> added;
    QString dateParam;            // the date column's parameter in the insert
    bool sortLinesByNo = false;   // lines shown by ascending [序号]
    bool collection = false;      // the sales collection: view and print only, received amounts
    QString label8, label10;      // captions over Edit6 and Edit5; an empty label10 hides Edit5
    // Component names of the window's data sets (for the record; tests and debugging).
    QString periodListName, lookupName, lineListName, pickListName;

    // Printing on the entry window's layout.
    report::ReportForm* (*report)() = nullptr;
    QString titleWord;
    struct Printed {
        QString label;
        PrintSource source;
    };
    QList<Printed> printed;
    bool printTrimmed = true;     // false: voucher, original voucher, partner and operator print as they stand

    QString periodListSql() const;   // select distinct ... where [date]>=:sBeginTime and [date]<=:sEndTime
    QString lineListSql() const;     // the lines, parameter :pzh
    QString pickListSql() const;     // the distinct partners of the period; empty when none
    // The corrections of a stored document (none for the collection).
    bool correctable() const { return !collection; }
    QString insertLineSql() const;   // one added line, the columns of added between the common ones
    QString updateLineSql() const;   // quantity, price and amount of line :xh of voucher :pzh
    QString deleteLineSql() const;   // line :xh of voucher :pzh
    QString voidSql() const;         // every row of voucher :pzh
    QList<int> periodListWidths() const;
    QList<int> lineListWidths() const;
};

// The kind 1..12; null for any other value.
const GoodsBrowseKind* GoodsBrowseKindOf(int kind);

// One goods button of the document selector: its right and how it prepares the browser.
struct GoodsBrowseButton {
    int button;       // BitBtn7 .. BitBtn19
    QString right;    // the right checked (and named by the refusal)
    int kind;
    QString title;    // the browser's window title
    QString label5;   // the partner filter's caption
};
const QList<GoodsBrowseButton>& GoodsBrowseButtons();

}  // namespace browse
