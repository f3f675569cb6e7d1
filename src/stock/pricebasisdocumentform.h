#pragma once
#include "stock/goodsdocumentform.h"

class QComboBox;
class QLineEdit;
class QPushButton;
namespace ui {
class TogglePanel;
}

// The layout shared by the transfer and the stocktake: a warehouse, the price-basis
// toggle "按进货价" / "按销售价", operator and totals. The window places its header row.
class PriceBasisDocumentForm : public GoodsDocumentForm {
    Q_OBJECT
public:
    PriceBasisDocumentForm(const GoodsDocumentKind& kind, const QString& caption, QWidget* parent = nullptr);

    QLineEdit* Edit2;         // 原凭证号
    QComboBox* ComboBox1;     // 仓库 / 调出仓库
    ui::TogglePanel* Panel3;  // 按进货价
    ui::TogglePanel* Panel4;  // 按销售价
    QLineEdit* Edit3;         // 操作员
    QLineEdit* Edit4;         // 数量合计
    QLineEdit* Edit5;         // 金额合计
    QPushButton* BitBtn1;     // 增加
    QPushButton* BitBtn2;     // 修改
    QPushButton* BitBtn3;     // 删除
    QPushButton* BitBtn4;     // 打印
    QPushButton* BitBtn6;     // 退出
};
