#pragma once
#include "stock/goodsdocumentreport.h"

// The printed goods receipt (also filled by the purchase receipt and the document browser).
class ThprkreportForm : public GoodsDocumentReportForm {
    Q_OBJECT
public:
    explicit ThprkreportForm(QWidget* parent = nullptr);
};

extern ThprkreportForm* hprkreportForm;
