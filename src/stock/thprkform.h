#pragma once
#include "stock/goodsdocumentform.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class PartnerPicker;
namespace ui {
class DateEdit;
}

// The goods receipt: goods coming into one warehouse from a partner.
class ThprkForm : public GoodsDocumentForm {
    Q_OBJECT
public:
    explicit ThprkForm(QWidget* parent = nullptr);

    ui::DateEdit* DateEdit1;  // 入库日期
    QLineEdit* Edit1;         // 凭证号 (read only)
    QLineEdit* Edit2;         // 原凭证号
    QLineEdit* Edit3;         // 客户编号
    QLineEdit* Edit4;         // 客户／部门
    QToolButton* SpeedButton1;
    QListWidget* ListBox1;
    QComboBox* ComboBox1;     // 仓库
    QLineEdit* Edit8;         // 经手人
    QLineEdit* Edit5;         // 操作员
    QLineEdit* Edit6;         // 数量合计
    QLineEdit* Edit7;         // 金额合计
    QPushButton* BitBtn1;     // 增加
    QPushButton* BitBtn2;     // 修改
    QPushButton* BitBtn3;     // 删除
    QPushButton* BitBtn4;     // 打印
    QPushButton* BitBtn6;     // 退出
    PartnerPicker* Picker;

    // Starts a new document (what the two openers do before showing the window).
    void PrepareNewDocument();
    void DateEdit1Change();
    void BitBtn4Click();

    // LineDialogCaller
    QLineEdit* quantityTotal() override { return Edit6; }
    QLineEdit* amountTotal() override { return Edit7; }
    int proposedPriceBasis() const override { return 1; }

protected:
    QList<Required> requiredFields() override;
    QString voucherNumber() override;
    QWidget* voucherField() override;
    QDate documentDate() override;
    QList<DocumentColumn> documentColumns(const QDate& date) override;
    QList<Posting> postings() override;
    PartnerPicker* partnerPicker() override { return Picker; }
};

extern ThprkForm* hprkForm;
