/*
 * Describes the partner entry dialog as data for its base class. The constructor creates the
 * controls and then fills spec with the fields, the checks, the two SQL statements and the notice,
 * so adding a column means extending the field list and both statements together. The field list
 * also supplies the captions and order of the layout, which is why layoutFields comes last.
 */
#include "masterfiles/wldwsingleform.h"

#include "masterfiles/wldwform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TwldwsingleForm* wldwsingleForm = nullptr;

// The list form is fetched through a function when it is needed, so this dialog may be constructed
// before wldwForm is assigned.
TwldwsingleForm::TwldwsingleForm(QWidget* parent) : CrudEntryDialog([] { return wldwForm; }, parent) {
    setWindowTitle(QStringLiteral("往来单位录入"));
    resize(560, 420);
    setEnterMode(ui::EnterMode::MemoAware);
    auto edit = [this](const char* name) { return addEdit(QString::fromUtf8(name)); };
    Edit1 = edit("Edit1");
    Edit2 = edit("Edit2");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("供货商"), QStringLiteral("客户"), QStringLiteral("同行"), QStringLiteral("其它")});
    Edit3 = edit("Edit3");
    Edit4 = edit("Edit4");
    Edit5 = edit("Edit5");
    Edit6 = edit("Edit6");
    Edit7 = edit("Edit7");
    Edit8 = edit("Edit8");
    Edit9 = edit("Edit9");
    Edit10 = edit("Edit10");
    Edit11 = edit("Edit11");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Tab leaves the memo for the next control instead of inserting a tab character.
    Memo1->setTabChangesFocus(true);

    // Column, parameter, control: the dialog's fields in table order.
    spec.fields = {{QStringLiteral("单位编号"), QStringLiteral("dwbh"), Edit1},
                   {QStringLiteral("单位名称"), QStringLiteral("dwmc"), Edit2},
                   {QStringLiteral("类别"), QStringLiteral("lb"), ComboBox1},
                   {QStringLiteral("地址"), QStringLiteral("dz"), Edit3},
                   {QStringLiteral("邮政编码"), QStringLiteral("yzbm"), Edit4},
                   {QStringLiteral("联系人"), QStringLiteral("lxr"), Edit5},
                   {QStringLiteral("手机"), QStringLiteral("sj"), Edit6},
                   {QStringLiteral("电话"), QStringLiteral("dh"), Edit7},
                   {QStringLiteral("开户银行"), QStringLiteral("khyh"), Edit8},
                   {QStringLiteral("银行帐号"), QStringLiteral("yhzh"), Edit9},
                   {QStringLiteral("税号"), QStringLiteral("sh"), Edit10},
                   {QStringLiteral("海关代码"), QStringLiteral("hgdm"), Edit11},
                   {QStringLiteral("备注"), QStringLiteral("bz"), Memo1, false}};
    // The name is the one field listed as required; the duplicate check below concerns the partner
    // code.
    spec.required = {{Edit2, QStringLiteral("单位名称")}};
    spec.unique = {{QStringLiteral("select [单位编号] from [往来单位] where [单位编号]=:dwbh"), QStringLiteral("dwbh"), Edit1,
                    QStringLiteral("存在与其它单位相同的编号！"), true}};
    // The parameter names must match those in spec.fields, which tie each one to its control.
    spec.insertSql = QStringLiteral(
        "insert into [往来单位] ([单位编号],[单位名称],[类别],[地址],[邮政编码],[联系人],[手机],[电话],[开户银行],"
        "[银行帐号],[税号],[海关代码],[备注]) values(:dwbh,:dwmc,:lb,:dz,:yzbm,:lxr,:sj,:dh,:khyh,:yhzh,:sh,:hgdm,:bz)");
    // Besides the field parameters this needs :bh, the key of the row being modified, which is not
    // among spec.fields.
    spec.updateSql = QStringLiteral(
        "update [往来单位] set [单位编号]=:dwbh,[单位名称]=:dwmc,[类别]=:lb,[地址]=:dz,[邮政编码]=:yzbm,[联系人]=:lxr,"
        "[手机]=:sj,[电话]=:dh,[开户银行]=:khyh,[银行帐号]=:yhzh,[税号]=:sh,[海关代码]=:hgdm,[备注]=:bz where [编号]=:bh");
    spec.addedNotice = QStringLiteral("已成功录入往来单位！");

    // Captions are the column names plus a colon, so a new entry in spec.fields appears in the
    // layout without further code.
    std::vector<std::pair<QString, QWidget*>> rows;
    for (const EntryField& f : spec.fields) rows.emplace_back(f.column + QStringLiteral("："), f.control);
    layoutFields(rows, 2, BitBtn1, QStringLiteral("确定"), BitBtn2);
}
