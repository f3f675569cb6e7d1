#pragma once
#include "stock/goodsdocumentreport.h"

// The printed lending (also filled by the document browser).
class ThpjcreportForm : public GoodsDocumentReportForm {
    Q_OBJECT
public:
    explicit ThpjcreportForm(QWidget* parent = nullptr);
};

extern ThpjcreportForm* hpjcreportForm;
