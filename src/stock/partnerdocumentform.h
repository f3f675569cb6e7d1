#pragma once
#include "stock/goodsdocumentform.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

// The layout of the goods receipt and of its twin, the return to stock: goods that come
// into one warehouse from a partner (or department), with a handler.
// extraRow: the height of a free row between the header and the lines (window controls
// of its own).
class PartnerDocumentForm : public GoodsDocumentForm {
    Q_OBJECT
public:
    PartnerDocumentForm(const GoodsDocumentKind& kind, const QString& caption, const char* dateTitle, bool trimCode,
                        QWidget* parent = nullptr, const char* handlerTitle = "经手人", int extraRow = 0);

    QLineEdit* Edit2;         // 原凭证号
    QLineEdit* Edit3;         // 客户编号
    QLineEdit* Edit4;         // 客户／部门
    QToolButton* SpeedButton1;
    QListWidget* ListBox1;
    QComboBox* ComboBox1;     // 仓库
    QLineEdit* Edit8;         // 经手人 (the purchase receipt: 采购员)
    QLineEdit* Edit5;         // 操作员
    QLineEdit* Edit6;         // 数量合计
    QLineEdit* Edit7;         // 金额合计
    QPushButton* BitBtn1;     // 增加
    QPushButton* BitBtn2;     // 修改
    QPushButton* BitBtn3;     // 删除
    QPushButton* BitBtn4;     // 打印
    QPushButton* BitBtn6;     // 退出
    PartnerPicker* Picker;

    void BitBtn4Click() { PrintDocument(); }
};
