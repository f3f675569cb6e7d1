#pragma once
#include "queries/zhcxreport.h"

// The printed payment list of the purchase query's payment tab (A4 portrait).
class TfkdjreportForm : public CombinedListReportForm {
    Q_OBJECT
public:
    explicit TfkdjreportForm(QWidget* parent = nullptr);
};

extern TfkdjreportForm* fkdjreportForm;
