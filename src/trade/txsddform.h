#pragma once
#include "trade/salesdocumentform.h"

namespace ui {
class DateEdit;
}

// The sales order: a customer's order of goods lines, recorded only.
class TxsddForm : public SalesDocumentForm {
    Q_OBJECT
public:
    explicit TxsddForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;      // 业务员
    ui::DateEdit* DateEdit2;   // 交货日期
    QLineEdit* Edit6;          // 操作员
    QLineEdit* Edit7;          // 数量合计
    QLineEdit* Edit8;          // 金额合计
};

extern TxsddForm* xsddForm;
