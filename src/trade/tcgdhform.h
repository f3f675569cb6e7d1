#pragma once
#include "stock/goodsdocumentform.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

// The purchase order: an order placed with a supplier; recorded only, it moves no goods.
class TcgdhForm : public GoodsDocumentForm {
    Q_OBJECT
public:
    explicit TcgdhForm(QWidget* parent = nullptr);

    QLineEdit* Edit2;         // 原凭证号
    QLineEdit* Edit3;         // 客户编号
    QLineEdit* Edit4;         // 客户／部门
    QToolButton* SpeedButton1;
    QListWidget* ListBox1;
    QLineEdit* Edit5;         // 采购员 (free text)
    ui::DateEdit* DateEdit2;  // 交货日期
    QLineEdit* Edit6;         // 操作员
    QLineEdit* Edit7;         // 数量合计
    QLineEdit* Edit8;         // 金额合计
    QPushButton* BitBtn1;     // 增加
    QPushButton* BitBtn2;     // 修改
    QPushButton* BitBtn3;     // 删除
    QPushButton* BitBtn4;     // 打印
    QPushButton* BitBtn6;     // 退出
    PartnerPicker* Picker;

    void BitBtn4Click() { PrintDocument(); }
};

extern TcgdhForm* cgdhForm;
