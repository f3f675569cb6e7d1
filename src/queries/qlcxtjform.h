#pragma once
#include "data/query.h"
#include "ui/form.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class DropDownComboBox;
namespace ui {
class DateEdit;
class Panel;
}  // namespace ui

// The condition window of the money-flow query: a date range and up to eight
// conditions on the current tab's lines; OK opens that tab's list on TqlglzhcxForm
// for the range, narrowed by the ticked conditions and sorted by date.
class TqlcxtjForm : public ui::Form {
    Q_OBJECT
public:
    explicit TqlcxtjForm(QWidget* parent = nullptr);

    int FQueryMode = 1;

    ui::Panel* Panel1;
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QCheckBox* CheckBox1;  // 单据编号
    QLineEdit* Edit1;
    QCheckBox* CheckBox2;  // counterparty
    DropDownComboBox* ComboBox1;
    QCheckBox* CheckBox3;  // 经手人
    DropDownComboBox* ComboBox2;
    ui::Panel* Panel2;     // item or account
    QCheckBox* CheckBox4;  // its code
    QLineEdit* Edit2;
    QCheckBox* CheckBox5;  // its name
    DropDownComboBox* ComboBox3;
    ui::Panel* Panel3;     // amounts
    QCheckBox* CheckBox6;  // 借方金额
    QCheckBox* CheckBox7;  // 贷方金额
    QCheckBox* CheckBox8;  // 余额
    // 大于, 等于, 小于 for each amount row: RadioButton1 .. RadioButton9.
    std::array<QRadioButton*, 9> RadioButtons{};
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    db::Query ADODS_ywy{QStringLiteral("select [职员姓名] from [工作人员]")};
    db::Query ADODS_fylx{QStringLiteral("select [科目简名] from [费用类型]")};
    db::Query ADODS_qtsr{QStringLiteral("select [科目简名] from [其它收入]")};
    db::Query ADODS_yhzh{QStringLiteral("select [科目简名] from [银行帐户]")};
    // ADOQ_ybfykhmc .. ADOQ_xjjskhmc: the counterparties of each kind in the range.
    std::array<db::Query, 6> counterparties;

    // What the query window's condition button does before showing the window.
    void PrepareMoneyConditionForm(int currentTab);
    void ComboBox1DropDown();
    void ComboBox2DropDown();
    void ComboBox3DropDown();
    void BitBtn1Click();

private:
    QRadioButton* radio(int n) const { return RadioButtons[n - 1]; }
};

extern TqlcxtjForm* qlcxtjForm;
