#pragma once
#include "stock/goodsdocumentreport.h"

// The printed return to stock (also filled by the document browser).
class ThptkreportForm : public GoodsDocumentReportForm {
    Q_OBJECT
public:
    explicit ThptkreportForm(QWidget* parent = nullptr);
};

extern ThptkreportForm* hptkreportForm;
