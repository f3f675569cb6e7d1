/*
 * Declares the report form for opening stock and its global pointer.
 */
#pragma once
#include "report/reportform.h"

// The printed opening-stock list.
class TqckcreportForm : public report::ReportForm {
    Q_OBJECT
public:
    explicit TqckcreportForm(QWidget* parent = nullptr);
};

extern TqckcreportForm* qckcreportForm;
