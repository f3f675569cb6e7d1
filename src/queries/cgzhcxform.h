#pragma once
#include "data/query.h"
#include "queries/zhcxform.h"

namespace ui {
class TogglePanel;
}

// 采购数据综合查询: purchase orders, purchase receipts and goods receipts under the shared
// combined conditions, and payments under the payment conditions of their own dialog.
class TcgzhcxForm : public CombinedQueryForm {
    Q_OBJECT
public:
    explicit TcgzhcxForm(QWidget* parent = nullptr);

    ui::TogglePanel *Panel2, *Panel3, *Panel4, *Panel5;  // the tabs
    db::Query ADOQ_cgdhcx;
    db::Query ADOQ_cgshcx;
    db::Query ADOQ_hprkcx;
    db::Query ADOQ_cgfkcx;

    db::Query* listOfTab(int tab) const override;
    TotalFields totalFieldsOfTab(int tab) const override;
    void BitBtn1Click() override;
    void BitBtn2Click() override;
};

extern TcgzhcxForm* cgzhcxForm;
