#pragma once
#include "stock/pricebasisdocumentform.h"

// The transfer between warehouses: every line leaves the source (调出仓库) and enters the
// target (调入仓库) in one save.
class ThpdkForm : public PriceBasisDocumentForm {
    Q_OBJECT
public:
    explicit ThpdkForm(QWidget* parent = nullptr);

    QComboBox* ComboBox2;  // 调入仓库
    QLineEdit* Edit6;      // 经手人

    // The operator picked a warehouse on one side: the other side must differ.
    void ComboBox1Change();
    void ComboBox2Change();
};

extern ThpdkForm* hpdkForm;
