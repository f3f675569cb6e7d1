#pragma once
#include "queries/zhcxreport.h"

// The printed list of a sales combined-query tab.
class TxskdcxreportForm : public CombinedListReportForm {
    Q_OBJECT
public:
    explicit TxskdcxreportForm(QWidget* parent = nullptr);
};

extern TxskdcxreportForm* xskdcxreportForm;
