#pragma once
#include "stock/goodsdocumentform.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
namespace ui {
class TogglePanel;
}

// The goods issue: goods leaving one warehouse for a partner, checked against its stock.
class ThpckForm : public GoodsDocumentForm {
    Q_OBJECT
public:
    explicit ThpckForm(QWidget* parent = nullptr);

    QLineEdit* Edit2;          // 原凭证号
    QLineEdit* Edit3;          // 客户编号
    QLineEdit* Edit4;          // 客户／部门
    QToolButton* SpeedButton1;
    QListWidget* ListBox1;
    QComboBox* ComboBox1;      // 仓库
    QComboBox* ComboBox2;      // 运输方式
    QComboBox* ComboBox3;      // 出库方式
    QLineEdit* Edit5;          // 收货地址
    QLineEdit* Edit9;          // 经手人
    ui::TogglePanel* Panel3;   // 进货价格
    ui::TogglePanel* Panel4;   // 销售价格
    QLineEdit* Edit6;          // 操作员
    QLineEdit* Edit7;          // 数量合计
    QLineEdit* Edit8;          // 金额合计
    QPushButton* BitBtn1;      // 增加
    QPushButton* BitBtn2;      // 修改
    QPushButton* BitBtn3;      // 删除
    QPushButton* BitBtn4;      // 打印
    QPushButton* BitBtn6;      // 退出
};

extern ThpckForm* hpckForm;
