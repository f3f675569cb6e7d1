#pragma once
#include "masterfiles/crudlist.h"

class QLineEdit;
class QPushButton;

// The staff dialog. The password is stored as a salted hash and never shown: when
// modifying, the password field starts empty and an empty field keeps the password.
class TgzrysingleForm : public CrudEntryDialog {
    Q_OBJECT
public:
    explicit TgzrysingleForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;      // 职员姓名
    QLineEdit* Edit2;      // 职员编号
    QLineEdit* Edit3;      // 电话号码
    QLineEdit* Edit4;      // 手机号码
    QLineEdit* Edit5;      // 所在部门
    QLineEdit* Edit6;      // 操作密码
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    db::Query ADOQ_template{QStringLiteral("select * from [操作权限集合表]")};
    const QString UQ_addright = QStringLiteral(
        "insert into [工作人员操作权限] ([工作人员],[系统功能类别],[系统功能名称],[操作权限]) values(:gzry,:lb,:mc,:qx)");

protected:
    bool CheckMore() override;
    QVariant ParamValue(const EntryField& field, const QString& text) const override;
    QString WriteSql() const override;
    void AfterInsert() override;
    // The rights rows follow the staff member's name.
    void BeforeUpdate() override;
};

extern TgzrysingleForm* gzrysingleForm;
