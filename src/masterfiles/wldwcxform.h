#pragma once
#include "masterfiles/crudlistfilter.h"
#include "ui/form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The partner query (往来单位查询): narrows the partner list by the ticked conditions.
class TwldwcxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TwldwcxForm(QWidget* parent = nullptr);

    // CheckBox[1] to CheckBox[12] the conditions, [13] 模糊查询, [14] 严格查询; [0] unused.
    QCheckBox* CheckBox[15];
    QLineEdit* Edit[12];      // Edit[1] to Edit[11]; [0] unused
    QComboBox* ComboBox1;     // 类别
    QPushButton* BitBtn1;     // 确定
    QPushButton* BitBtn2;     // 取消

    // The entry of the list's 查询: conditions unticked and emptied, fuzzy matching.
    void Reset();
    // The conditions in the order their clauses are joined.
    const std::vector<Condition>& conditions() const { return conditions_; }

    void BitBtn1Click();
    void BitBtn2Click() { closeFromCode(); }

private:
    std::vector<Condition> conditions_;
};

extern TwldwcxForm* wldwcxForm;
