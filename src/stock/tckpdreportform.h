#pragma once
#include "stock/goodsdocumentreport.h"

// The printed stocktake (also filled by the document browser).
class TckpdreportForm : public GoodsDocumentReportForm {
    Q_OBJECT
public:
    explicit TckpdreportForm(QWidget* parent = nullptr);
};

extern TckpdreportForm* ckpdreportForm;
