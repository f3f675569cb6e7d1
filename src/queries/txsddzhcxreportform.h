#pragma once
#include "queries/zhcxreport.h"

// The printed list of a sales combined-query tab.
class TxsddzhcxreportForm : public CombinedListReportForm {
    Q_OBJECT
public:
    explicit TxsddzhcxreportForm(QWidget* parent = nullptr);
};

extern TxsddzhcxreportForm* xsddzhcxreportForm;
