#pragma once
#include "data/query.h"
#include "ui/form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
namespace ui {
class Panel;
}

// The login window: the application's main window. It owns the one connection and
// the name of the operator who logged in; closing it ends the program.
class TLoginForm : public ui::Form {
    Q_OBJECT
public:
    explicit TLoginForm(QWidget* parent = nullptr);

    QString FOperatorName;
    int FPictureWidth = 0;
    int FPictureHeight = 0;

    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;  // 用户登录
    QPushButton* BitBtn2;  // 关闭系统
    ui::Panel* Panel2;

    db::Query ADODS_users{QStringLiteral("select [职员姓名],[操作密码] from [工作人员]")};
    db::Query ADOQ_findkey{QStringLiteral("select [操作密码] from [工作人员] where [职员姓名]=:zyxm")};
    db::Query ADODS_userinfo{
        QStringLiteral("select [用户名称],[图片路径],[图片宽度],[图片高度],[显示方式] from [用户信息]")};

    void FormCreate();
    void ComboBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // With an operator already chosen the password is typed next, so it takes the focus.
    void showEvent(QShowEvent* event) override;
};

extern TLoginForm* LoginForm;

// Fills an operator list with every staff name in table order and chooses the first
// (the login and the shift-change windows).
void FillOperatorList(QComboBox* list, db::Query& users);
