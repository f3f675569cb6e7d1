#pragma once
#include "queries/zhcxreport.h"

// The printed list of a sales combined-query tab.
class TskcxreportForm : public CombinedListReportForm {
    Q_OBJECT
public:
    explicit TskcxreportForm(QWidget* parent = nullptr);
};

extern TskcxreportForm* skcxreportForm;
