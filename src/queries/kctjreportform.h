#pragma once
#include "report/reportform.h"

// The printed stock list (库存单): title, the warehouse under it when one is chosen,
// eight columns, the quantity and value sums, the page number.
class TkctjreportForm : public report::ReportForm {
    Q_OBJECT
public:
    explicit TkctjreportForm(QWidget* parent = nullptr);
};
extern TkctjreportForm* kctjreportForm;
