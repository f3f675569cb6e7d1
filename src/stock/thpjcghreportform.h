#pragma once
#include "stock/goodsdocumentreport.h"

// The printed return of lent goods (also filled by the document browser).
class ThpjcghreportForm : public GoodsDocumentReportForm {
    Q_OBJECT
public:
    explicit ThpjcghreportForm(QWidget* parent = nullptr);
};

extern ThpjcghreportForm* hpjcghreportForm;
