#pragma once
#include "trade/salesdocumentform.h"

// The sales collection: money received from a customer, one line per goods item with
// its total, the amount received and the open rest. Its lines live in their own scratch
// table and come from the collection line dialog, not the goods-line dialog.
class TxsskForm : public SalesDocumentForm {
    Q_OBJECT
public:
    explicit TxsskForm(QWidget* parent = nullptr);

    QComboBox* ComboBox2;      // 业务员
    QComboBox* ComboBox1;      // 收款方式
    QLineEdit* Edit6;          // 操作员
    QLineEdit* Edit7;          // 未收金额合计
    QLineEdit* Edit8;          // 已收金额合计

    void AddLine() override;
    void ModifyLine() override;
};

extern TxsskForm* xsskForm;
