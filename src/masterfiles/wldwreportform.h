#pragma once
#include "report/reportform.h"

// The printed partner list: one framed line per partner that passes the list's filter.
class TwldwreportForm : public report::ReportForm {
    Q_OBJECT
public:
    explicit TwldwreportForm(QWidget* parent = nullptr);
};

extern TwldwreportForm* wldwreportForm;
