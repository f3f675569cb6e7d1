#pragma once
#include "stock/goodsdocumentreport.h"

// The printed sales order (also filled by the purchase order and the document browser).
class TxsddreportForm : public GoodsDocumentReportForm {
    Q_OBJECT
public:
    explicit TxsddreportForm(QWidget* parent = nullptr);
};

extern TxsddreportForm* xsddreportForm;
