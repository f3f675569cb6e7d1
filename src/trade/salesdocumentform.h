#pragma once
#include "stock/goodsdocumentform.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

// What the three sales windows share on top of the goods-document window: the
// reference number, the customer (PickPartner), the salesperson list and the row of
// buttons 增加 修改 删除 打印 退出. Each window places its own header rows.
class SalesDocumentForm : public GoodsDocumentForm {
    Q_OBJECT
public:
    SalesDocumentForm(const GoodsDocumentKind& kind, const QString& caption, QWidget* parent = nullptr);

    QLineEdit* Edit2;          // 原凭证号
    QLineEdit* Edit3;          // 客户编号
    QLineEdit* Edit4;          // 客户／部门
    QToolButton* SpeedButton1;
    QListWidget* ListBox1;
    QPushButton* BitBtn1;      // 增加
    QPushButton* BitBtn2;      // 修改
    QPushButton* BitBtn3;      // 删除
    QPushButton* BitBtn4;      // 打印
    QPushButton* BitBtn6;      // 退出

    // The salesperson list: every [工作人员].[职员姓名], in table order.
    static void FillSalespersonList(QComboBox* box);

protected:
    // An editable box refilled with the staff names on every drop-down; typed text stays.
    QComboBox* makeSalespersonBox(const char* name);
    // The partner button and list beside the name, the buttons, then the creation state.
    void finishLayout(int buttonsTop);

private:
    PartnerFields partner_;
};
