#pragma once
#include "stock/goodsdocumentreport.h"

// The printed transfer between warehouses (also filled by the document browser).
class ThpdkreportForm : public GoodsDocumentReportForm {
    Q_OBJECT
public:
    explicit ThpdkreportForm(QWidget* parent = nullptr);
};

extern ThpdkreportForm* hpdkreportForm;
