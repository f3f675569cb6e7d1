#pragma once
#include "queries/zhcxreport.h"

// The printed list of the purchase query's order tab.
class TcgdhzhcxreportForm : public CombinedListReportForm {
    Q_OBJECT
public:
    explicit TcgdhzhcxreportForm(QWidget* parent = nullptr);
};

extern TcgdhzhcxreportForm* cgdhzhcxreportForm;
