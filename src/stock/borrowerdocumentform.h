#pragma once
#include "stock/goodsdocumentform.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// The layout shared by the lending and the return of lent goods: a borrower from the
// borrower list (with "人员设置" to maintain it), one warehouse, operator and totals.
class BorrowerDocumentForm : public GoodsDocumentForm {
    Q_OBJECT
public:
    BorrowerDocumentForm(const GoodsDocumentKind& kind, const QString& caption, const char* dateTitle,
                         const char* personTitle, QWidget* parent = nullptr);

    QLineEdit* Edit2;      // 原凭证号
    QComboBox* ComboBox1;  // 借货人 / 还货人
    QComboBox* ComboBox2;  // 仓库
    QPushButton* BitBtn1;  // 人员设置
    QLineEdit* Edit3;      // 操作员
    QLineEdit* Edit4;      // 数量合计
    QLineEdit* Edit5;      // 金额合计

    void BitBtn1Click();

protected:
    static constexpr int kButtonsTop = 420;
};
