#pragma once
#include "data/query.h"
#include "queries/zhcxform.h"

namespace ui {
class TogglePanel;
}

// 销售类数据综合查询: sales order, invoice and collection lines under combined conditions.
class TxszhcxForm : public CombinedQueryForm {
    Q_OBJECT
public:
    explicit TxszhcxForm(QWidget* parent = nullptr);

    ui::TogglePanel *Panel1, *Panel2, *Panel3;  // the tabs
    db::Query ADOQ_xsddcx;
    db::Query ADOQ_xskdcx;
    db::Query ADOQ_xsskcx;

    db::Query* listOfTab(int tab) const override;
    void BitBtn2Click() override;
};

extern TxszhcxForm* xszhcxForm;
