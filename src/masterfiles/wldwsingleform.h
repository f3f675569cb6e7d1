#pragma once
#include "masterfiles/crudlist.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The partner dialog: adds a partner (and stays open for the next) or modifies one.
class TwldwsingleForm : public CrudEntryDialog {
    Q_OBJECT
public:
    explicit TwldwsingleForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;       // 单位编号
    QLineEdit* Edit2;       // 单位名称
    QComboBox* ComboBox1;   // 类别
    QLineEdit* Edit3;       // 地址
    QLineEdit* Edit4;       // 邮政编码
    QLineEdit* Edit5;       // 联系人
    QLineEdit* Edit6;       // 手机
    QLineEdit* Edit7;       // 电话
    QLineEdit* Edit8;       // 开户银行
    QLineEdit* Edit9;       // 银行帐号
    QLineEdit* Edit10;      // 税号
    QLineEdit* Edit11;      // 海关代码
    QPlainTextEdit* Memo1;  // 备注
    QPushButton* BitBtn1;   // 确定
    QPushButton* BitBtn2;   // 取消

};

extern TwldwsingleForm* wldwsingleForm;
