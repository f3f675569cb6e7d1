#pragma once
#include "stock/goodsdocumentreport.h"

// The printed sales collection (also filled by the document browser's reprint).
class TxsskreportForm : public GoodsDocumentReportForm {
    Q_OBJECT
public:
    explicit TxsskreportForm(QWidget* parent = nullptr);
};

extern TxsskreportForm* xsskreportForm;
