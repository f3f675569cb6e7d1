#pragma once
#include "report/reportform.h"

// The printed stock journal, daily and monthly: title, period, sixteen framed
// columns, the page number; no totals.
class TckkcrjzreportForm : public report::ReportForm {
    Q_OBJECT
public:
    explicit TckkcrjzreportForm(QWidget* parent = nullptr);
};
extern TckkcrjzreportForm* ckkcrjzreportForm;
