#pragma once
#include "stock/goodsdocumentreport.h"

// The printed goods issue (also filled by the document browser).
class ThpckreportForm : public GoodsDocumentReportForm {
    Q_OBJECT
public:
    explicit ThpckreportForm(QWidget* parent = nullptr);
};

extern ThpckreportForm* hpckreportForm;
