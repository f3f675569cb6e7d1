#pragma once
#include "data/query.h"
#include "queries/zhcxform.h"

namespace ui {
class TogglePanel;
}

// 货物进出类数据综合查询: the lines of the seven warehouse documents under combined conditions.
class ThwjczhcxForm : public CombinedQueryForm {
    Q_OBJECT
public:
    explicit ThwjczhcxForm(QWidget* parent = nullptr);

    ui::TogglePanel *Panel2, *Panel3, *Panel4, *Panel5, *Panel6, *Panel7, *Panel8;  // the tabs
    db::Query ADOQ_hprkcx;
    db::Query ADOQ_hpckcx;
    db::Query ADOQ_hptkcx;
    db::Query ADOQ_hpjccx;
    db::Query ADOQ_hpghcx;
    db::Query ADOQ_hpdkcx;
    db::Query ADOQ_ckpdcx;

    db::Query* listOfTab(int tab) const override;
    void BitBtn2Click() override;
};

extern ThwjczhcxForm* hwjczhcxForm;
