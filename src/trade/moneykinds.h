#pragma once
// What the six money documents differ in, as data: tables, numbering, captions,
// header fields, what a line names, the balance rule and the print layout. Engine
// code: no widget header.
#include <QList>
#include <QString>

// The printed layout of one kind: value labels by role, margins, summary band.
struct MoneyPrintLayout {
    QString formCaption;     // the report window's own caption
    double leftMargin = 0;   // millimetres
    double rightMargin = 0;
    QString partnerCaption;  // "收费单位："
    QString dateLabel, numberLabel, partnerLabel, handlerLabel, titleLabel;
    QString accountCaption, accountLabel;  // empty: not printed
    QString amountCaption, amountLabel;    // empty: not printed
    bool hasSummary() const { return !accountLabel.isEmpty(); }
};

struct MoneyKind {
    int id = 0;                // FMoneyKind, 1 to 6
    QString caption;           // the window caption
    QString right;             // the right the opener checks
    QString prefix;            // voucher prefix
    QString table;             // the stored table
    QString scratchTable;      // the lines of the document being entered
    QString partnerLabel;      // "收费单位"; the stored column has the same name
    QString lineWord;          // "一般费用": the line dialog's caption is this + "录入" / "修改"

    // What a line names (kinds 1 to 4); empty for the one-line kinds 5 and 6.
    QString itemMaster;        // [费用类型], [其它收入], [银行帐户]
    QString itemNumberColumn;  // [费用项目编号] ...
    QString itemNameColumn;    // [费用项目名称] ...: also the balance group
    QString numberParameter;   // fyxmbh
    QString nameParameter;     // fyxmmc
    QString emptyNameMessage;
    QString duplicateNameMessage;

    // The balance moves by sign × (debit − credit).
    int sign = 1;

    // The header account and amount below the grid; empty labels are hidden.
    QString accountLabel;      // also the stored column and the print caption's word
    QString amountLabel;       // also the stored column

    QString printTitle;        // after the company name in the printed title
    MoneyPrintLayout print;

    bool hasItems() const { return !itemNameColumn.isEmpty(); }
    bool hasAccount() const { return !accountLabel.isEmpty(); }
    bool hasAmount() const { return !amountLabel.isEmpty(); }
    QString partnerMessage() const { return partnerLabel + QStringLiteral("不能为空！"); }
    QString accountMessage() const { return accountLabel + QStringLiteral("不能为空！"); }
    QList<int> gridWidths() const;
    int gridHeight() const { return hasAccount() ? 217 : 238; }
    // The scratch line columns in their order (also the printed columns, without [备注]).
    QStringList scratchColumns() const;
    QStringList printedColumns() const;
};

// The six kinds in FMoneyKind order.
const QList<MoneyKind>& MoneyKinds();
// The kind with that FMoneyKind; throws std::out_of_range for any other number.
const MoneyKind& MoneyKindOf(int id);
