#pragma once
#include "report/reportform.h"

// The printed quotation: a customer's quoted goods, without the customer or a date.
class TbjdreportForm : public report::ReportForm {
    Q_OBJECT
public:
    explicit TbjdreportForm(QWidget* parent = nullptr);
};

extern TbjdreportForm* bjdreportForm;
