#pragma once
#include "data/filter.h"
#include "data/query.h"
#include "ui/form.h"

#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class DropDownComboBox;
namespace ui {
class DataGrid;
class DateEdit;
}  // namespace ui

// The payment conditions as plain data: ticks, trimmed or raw texts, matching mode.
struct PaymentConditions {
    bool number = false, buyer = false, supplier = false, description = false;
    bool amount = false, mode = false, note = false;
    QString numberText, buyerText, supplierText, descriptionText;
    QString lowerBound, upperBound;  // either may be empty
    QString modeText, noteText;
    bool fuzzy = true;  // 模糊查询: the text rows match a substring
};

// The filter of the conditions in their fixed order, or the refusal of an amount
// bound that is not a number (then the filter is empty and must not be used).
struct PaymentFilter {
    db::Filter filter;
    QString refusal;
};
PaymentFilter BuildPaymentFilter(const PaymentConditions& conditions);

// Where the OK run shows its result: the purchase query's payment list, its grid
// and its two totals (quantity "0.00", paid amount).
struct PaymentConditionTarget {
    db::Query* list = nullptr;
    ui::DataGrid* grid = nullptr;
    QLineEdit* quantityTotal = nullptr;
    QLineEdit* amountTotal = nullptr;
};

// The payment query conditions: a payment-date range and seven conditions on
// [采购付款单], exact or substring; OK opens the target's payment list narrowed by them.
class TfkdjsinglecxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TfkdjsinglecxForm(QWidget* parent = nullptr);

    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QCheckBox* CheckBox2;  // 付款单号
    QLineEdit* Edit1;
    QCheckBox* CheckBox3;  // 采购员
    DropDownComboBox* ComboBox1;
    QCheckBox* CheckBox4;  // 供货商
    DropDownComboBox* ComboBox2;
    QCheckBox* CheckBox5;  // 款项说明
    QLineEdit* Edit2;
    QCheckBox* CheckBox6;  // 付款金额
    QLineEdit* Edit3;      // lower bound
    QLineEdit* Edit4;      // upper bound
    QCheckBox* CheckBox7;  // 付款方式
    DropDownComboBox* ComboBox3;
    QCheckBox* CheckBox8;  // 备注
    QLineEdit* Edit5;
    QCheckBox* CheckBox9;   // 模糊查询
    QCheckBox* CheckBox10;  // 精确查询
    QPushButton* BitBtn1;   // 确定
    QPushButton* BitBtn2;   // 取消

    db::Query ADODS_cgy{QStringLiteral("select distinct([采购员]) from [采购付款单]")};
    db::Query ADODS_ghs{QStringLiteral("select distinct([供货商]) from [采购付款单]")};

    // The caller (the purchase query's payment tab) names where OK shows its result.
    void setTarget(const PaymentConditionTarget& target) { target_ = target; }
    const PaymentConditionTarget& target() const { return target_; }

    // What the caller does before showing the window: inputs emptied, this month,
    // nothing ticked, substring matching.
    void PreparePaymentConditionForm();
    PaymentConditions conditions() const;
    // Opens the payment list ("select * from [采购付款单]" for :sBeginTime..:sEndTime)
    // for the window's dates, narrowed by its conditions and sorted by payment date.
    // An amount bound that is not a number is refused with a message; the list is
    // then left as it was and false returned.
    bool ApplyPaymentConditions(db::Query& list);

    void FormCreate();
    void ComboBox1DropDown();
    void ComboBox2DropDown();
    void BitBtn1Click();

private:
    PaymentConditionTarget target_;
};

extern TfkdjsinglecxForm* fkdjsinglecxForm;
