#pragma once
#include "queries/zhcxmodes.h"
#include "ui/form.h"

#include <array>

class CombinedQueryForm;
class DropDownComboBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ui {
class DateEdit;
class Panel;
}  // namespace ui

// The condition dialog of the sales, goods-flow and purchase combined queries: the caller
// prepares it for one mode and shows it; OK opens the mode's list on the caller for the
// date range, narrowed by the ticked rows, sorted by date, laid out and totalled.
class TxscxtjForm : public ui::Form {
    Q_OBJECT
public:
    explicit TxscxtjForm(QWidget* parent = nullptr);

    int FQueryMode = 0;

    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
        *CheckBox9, *CheckBox10, *CheckBox11, *CheckBox13, *CheckBox14, *CheckBox15, *CheckBox16, *CheckBox17;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    DropDownComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox7, *ComboBox8, *ComboBox9,
        *ComboBox10, *ComboBox11;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
        *RadioButton7, *RadioButton8, *RadioButton9;
    QWidget* Panel7;  // the document-detail rows
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    // What a combined-query window does before showing the dialog.
    void PrepareConditionForm(CombinedQueryForm& caller, int mode);

    // The row (in run order) and its check box and input.
    QCheckBox* rowCheckBox(int row) const { return rows_[size_t(row)].check; }
    QWidget* rowInput(int row) const { return rows_[size_t(row)].input; }

    void BitBtn1Click();  // the OK run
    void BitBtn2Click();
    void ComboBox1DropDown();
    void ComboBox2DropDown();
    void ComboBox3DropDown();
    void ComboBox4DropDown();
    void ComboBox5DropDown();
    void ComboBox7DropDown();

private:
    struct ConditionRow {
        QCheckBox* check;
        QWidget* input;
        std::array<QRadioButton*, 3> radios;  // 大于, 等于, 小于; numeric rows only
    };
    QString rowText(int row) const;
    zhcx::RowInputs collectInputs() const;
    void run();

    std::array<ConditionRow, zhcx::kRowCount> rows_{};
};

extern TxscxtjForm* xscxtjForm;
