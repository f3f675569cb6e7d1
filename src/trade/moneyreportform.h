#pragma once
#include "report/reportform.h"
#include "trade/moneykinds.h"

// The header values of a printed money document, as the caller shows them.
struct MoneyPrintValues {
    QString date;
    QString number;
    QString partner;
    QString handler;
    QString account;  // printed by kinds 1, 2 and 5
    QString amount;   // printed by kinds 1 and 2, as typed
};

// The printed layout every money document shares: title with two rows of header
// values, boxed columns of the lines, the account and amount summary where the kind
// has one, the page number. The entry window and the money-document browser fill the
// same labels through Print.
class MoneyReportForm : public report::ReportForm {
    Q_OBJECT
public:
    MoneyReportForm(int moneyKind, QWidget* parent = nullptr);
    const MoneyKind& kind() const { return kind_; }

    // Fills the value labels, titles the page with the company name and the kind's
    // title and previews the lines.
    void Print(const MoneyPrintValues& values, db::Query* lines);

private:
    const MoneyKind& kind_;
};

// The print layout window of a money kind.
MoneyReportForm* MoneyReportFor(int moneyKind);
