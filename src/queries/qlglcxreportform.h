#pragma once
#include "report/reportform.h"

struct MoneyQueryTab;

// The printed list of the money-flow query: nine boxed columns, the debit, credit and
// balance sums, the page number. Every print points it at the current tab's list.
class TqlglcxreportForm : public report::ReportForm {
    Q_OBJECT
public:
    explicit TqlglcxreportForm(QWidget* parent = nullptr);

    // RetargetSharedReport: title, the two variable columns and all bindings for the
    // tab, then the preview. The list is printed as it stands (filter and sort).
    void PrintList(const MoneyQueryTab& tab, db::Query* list);
};

extern TqlglcxreportForm* qlglcxreportForm;
