#pragma once
#include "report/reportform.h"

// The printed goods list, over the goods file's list with its current filter.
class ThpdareportForm : public report::ReportForm {
    Q_OBJECT
public:
    explicit ThpdareportForm(QWidget* parent = nullptr);
};

extern ThpdareportForm* hpdareportForm;
