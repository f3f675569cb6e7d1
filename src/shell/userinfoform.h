#pragma once
#include "data/query.h"
#include "ui/form.h"

class QLineEdit;
class QPushButton;

// Company information: the one row of [用户信息]; its name starts every printed title.
class TuserinfoForm : public ui::Form {
    Q_OBJECT
public:
    explicit TuserinfoForm(QWidget* parent = nullptr);
    ~TuserinfoForm() override;

    QString FCompanyName;

    QLineEdit* Edit1;  // 公司名称
    QLineEdit* Edit2;  // 公司电话
    QLineEdit* Edit3;  // 电子邮箱
    QLineEdit* Edit4;  // 公司网址
    QLineEdit* Edit5;  // 公司地址
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    db::Query ADOQ_userinfo;
    // The modify text of the company row (the table has exactly one row).
    const QString UQ_userinfo = QStringLiteral(
        "update [用户信息] set [用户名称]=:yhmc,[联系电话]=:lxdh,[电子邮箱]=:dzyx,[公司网址]=:gswz,[联系地址]=:lxdz");

    void BitBtn1Click();
    void BitBtn2Click();
};

extern TuserinfoForm* userinfoForm;
