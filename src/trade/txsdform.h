#pragma once
#include "trade/salesdocumentform.h"

// The sales invoice: a sale of goods lines to a customer, recorded only (the warehouse is
// a text; issuing the goods from stock is the goods issue).
class TxsdForm : public SalesDocumentForm {
    Q_OBJECT
public:
    explicit TxsdForm(QWidget* parent = nullptr);

    QComboBox* ComboBox5;      // 业务员
    QComboBox* ComboBox1;      // 仓库
    QComboBox* ComboBox2;      // 运输方式
    QComboBox* ComboBox3;      // 出库方式
    QLineEdit* Edit6;          // 收货地址
    QComboBox* ComboBox4;      // 付款方式
    QLineEdit* Edit7;          // 操作员
    QLineEdit* Edit8;          // 数量合计
    QLineEdit* Edit9;          // 金额合计
};

extern TxsdForm* xsdForm;
