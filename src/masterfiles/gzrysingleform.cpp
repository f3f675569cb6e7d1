/*
 * Checks and writes one staff row and keeps the operator's rights rows in step with it. The
 * constructor describes fields, checks and statements in spec for the base class, and the
 * overrides add what the password and the rights need. FAddMode is 0 when modifying. Rights are
 * keyed by the staff name and not by the id, so both an insert and a rename have to write them.
 */
#include "masterfiles/gzrysingleform.h"

#include "common/passwords.h"
#include "common/rights.h"
#include "masterfiles/gzryform.h"
#include "shell/loginform.h"
#include "ui/messagebox.h"

#include <QLineEdit>

TgzrysingleForm* gzrysingleForm = nullptr;

namespace {
// ParamValue recognises the password field by this name, and the insert and update texts spell the
// same name, so all of them change together.
const QString kPasswordParam = QStringLiteral("czmm");
// Modifying with an empty password field keeps the stored password.
const QString kUpdateKeepingPassword = QStringLiteral(
    "update [工作人员] set [职员姓名]=:zyxm,[职员编号]=:zybh,[电话号码]=:dhhm,[手机号码]=:sjhm,[所在部门]=:szbm "
    "where [编号]=:bh");
}  // namespace

// The list form is passed as a function, so gzryForm is read when it is needed and may still be
// null while this dialog is built.
TgzrysingleForm::TgzrysingleForm(QWidget* parent) : CrudEntryDialog([] { return gzryForm; }, parent) {
    setWindowTitle(QStringLiteral("工作人员录入"));
    resize(340, 290);
    setEnterMode(ui::EnterMode::NextControl);
    // Holds the addresses of the members, so the loop can assign them: i = 0 creates the field
    // named "Edit1" and stores it in Edit1.
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
    for (int i = 0; i < 6; ++i) *edits[i] = addEdit(QStringLiteral("Edit%1").arg(i + 1));
    Edit6->setEchoMode(QLineEdit::Password);
    // The password column is never copied: the list holds only a mask.
    spec.fields = {{QStringLiteral("职员姓名"), QStringLiteral("zyxm"), Edit1},
                   {QStringLiteral("职员编号"), QStringLiteral("zybh"), Edit2},
                   {QStringLiteral("电话号码"), QStringLiteral("dhhm"), Edit3},
                   {QStringLiteral("手机号码"), QStringLiteral("sjhm"), Edit4},
                   {QStringLiteral("所在部门"), QStringLiteral("szbm"), Edit5},
                   {{}, kPasswordParam, Edit6}};
    spec.required = {{Edit1, QStringLiteral("职员姓名")}, {Edit6, QStringLiteral("操作密码"), true}};
    spec.unique = {{QStringLiteral("select * from [工作人员] where [职员姓名]=:zyxm"), QStringLiteral("zyxm"), Edit1,
                    QStringLiteral("该职员姓名已存在！")}};
    spec.insertSql = QStringLiteral(
        "insert into [工作人员] ([职员姓名],[职员编号],[电话号码],[手机号码],[所在部门],[操作密码]) "
        "values(:zyxm,:zybh,:dhhm,:sjhm,:szbm,:czmm)");
    spec.updateSql = QStringLiteral(
        "update [工作人员] set [职员姓名]=:zyxm,[职员编号]=:zybh,[电话号码]=:dhhm,[手机号码]=:sjhm,[所在部门]=:szbm,"
        "[操作密码]=:czmm where [编号]=:bh");
    std::vector<std::pair<QString, QWidget*>> rows;
    // Captions and fields are paired by index, so this order must follow Edit1 to Edit6.
    const char* captions[] = {"职员姓名：", "职员编号：", "电话号码：", "手机号码：", "所在部门：", "操作密码："};
    for (int i = 0; i < 6; ++i) rows.emplace_back(QString::fromUtf8(captions[i]), *edits[i]);
    layoutFields(rows, 1, BitBtn1, QStringLiteral("确定"), BitBtn2);
}

// The name is trimmed first, so blanks around the superuser's name do not get past the comparison.
// An empty password passes, since it changes none. A refusal clears the field, so confirming again
// saves the other fields and keeps the stored password.
bool TgzrysingleForm::CheckMore() {
    // Only the superuser himself sets the superuser's password.
    if (FAddMode == 0 && Edit1->text().trimmed() == kSuperuser && !Edit6->text().trimmed().isEmpty() &&
        LoginForm->FOperatorName != kSuperuser) {
        ui::ShowError(QStringLiteral("只有超级用户本人才能修改超级用户的密码！"));
        Edit6->clear();
        Edit6->setFocus();
        return false;
    }
    return true;
}

// Blanks at either end do not count: " ab " is hashed as "ab". A blank password becomes a null
// value and is never hashed; the other fields take the base class's conversion.
QVariant TgzrysingleForm::ParamValue(const EntryField& field, const QString& text) const {
    if (field.param == kPasswordParam) {
        const QString password = text.trimmed();
        return password.isEmpty() ? QVariant() : QVariant(HashPassword(password));
    }
    return CrudEntryDialog::ParamValue(field, text);
}

// Uses the same trimmed test as ParamValue. Without it, a field holding only blanks would write
// null over the stored password.
QString TgzrysingleForm::WriteSql() const {
    if (FAddMode == 0 && Edit6->text().trimmed().isEmpty()) return kUpdateKeepingPassword;
    return CrudEntryDialog::WriteSql();
}

void TgzrysingleForm::AfterInsert() {
    // A full copy of the rights template as it stands now, in the order read.
    const QString name = Edit1->text().trimmed();
    ADOQ_template.open();
    db::Query add(UQ_addright);
    // One insert object is run once per template row, with all four parameters set anew each time.
    // An empty template leaves the new member without rights rows.
    for (ADOQ_template.first(); !ADOQ_template.eof(); ADOQ_template.next()) {
        add.setParam(QStringLiteral("gzry"), name);
        add.setParam(QStringLiteral("lb"), ADOQ_template.fieldByName(QStringLiteral("系统功能类别")).value());
        add.setParam(QStringLiteral("mc"), ADOQ_template.fieldByName(QStringLiteral("系统功能名称")).value());
        add.setParam(QStringLiteral("qx"), ADOQ_template.fieldByName(QStringLiteral("操作权限")).value());
        add.execSQL();
    }
    ADOQ_template.close();
}

// Has to run before the staff row is updated: the subquery finds the old name through the id.
// After the update it would return the new name, and the rows under the old one would not match.
void TgzrysingleForm::BeforeUpdate() {
    // A missing right refuses, so rights left under the old name would lock the
    // renamed operator out of everything.
    db::Query rename(QStringLiteral(
        "update [工作人员操作权限] set [工作人员]=:zyxm "
        "where [工作人员]=(select [职员姓名] from [工作人员] where [编号]=:bh)"));
    rename.setParam(QStringLiteral("zyxm"), Edit1->text().trimmed());
    rename.setParam(QStringLiteral("bh"), FEditId);
    rename.execSQL();
}
