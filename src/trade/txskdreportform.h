#pragma once
#include "stock/goodsdocumentreport.h"

// The printed sales invoice (also filled by the document browser's reprint).
class TxskdreportForm : public GoodsDocumentReportForm {
    Q_OBJECT
public:
    explicit TxskdreportForm(QWidget* parent = nullptr);
};

extern TxskdreportForm* xskdreportForm;
