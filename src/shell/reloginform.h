/*
 * Declares the shift-change window together with its queries; the lookup takes the chosen name as
 * :zyxm and yields the stored password for the check.
 */
#pragma once
#include "data/query.h"
#include "ui/form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// Shift change: another operator takes over the running program.
class TreloginForm : public ui::Form {
    Q_OBJECT
public:
    explicit TreloginForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;  // 登录
    QPushButton* BitBtn2;  // 取消

    db::Query ADODS_users{QStringLiteral("select [职员姓名],[操作密码] from [工作人员]")};
    db::Query ADOQ_findkey{QStringLiteral("select [操作密码] from [工作人员] where [职员姓名]=:zyxm")};

    void ComboBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    // Hooked on hiding rather than on the buttons, so both success and cancel pass through it.
    void hideEvent(QHideEvent* event) override;
};

extern TreloginForm* reloginForm;
