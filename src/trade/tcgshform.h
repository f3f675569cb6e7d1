#pragma once
#include "stock/partnerdocumentform.h"

namespace ui {
class TogglePanel;
class ToggleGroup;
}  // namespace ui

// The purchase receipt: goods received from a supplier, recorded as a purchase receipt
// and, in the mode "收货同时入库", also as one goods receipt posted into the stock.
class TcgshForm : public PartnerDocumentForm {
    Q_OBJECT
public:
    explicit TcgshForm(QWidget* parent = nullptr);

    // 1 收货同时入库 (receive into stock), 2 只收货不入库 (receive only); 0 after creation.
    int FReceiveMode = 0;

    ui::TogglePanel* Panel3;  // 收货同时入库
    ui::TogglePanel* Panel4;  // 只收货不入库
    QPushButton* BitBtn5;     // 采购订货单选择

    void Panel3Click();
    void Panel4Click();
    void BitBtn5Click();  // the purchase-order chooser

protected:
    void prepareDocument() override;
    bool recordsStock() const override { return FReceiveMode == 1; }

private:
    ui::ToggleGroup* receiveMode_;
};

extern TcgshForm* cgshForm;
