/*
 * Sets up the dialog that adds a warehouse, describing its two fields, their checks and the insert
 * to the shared entry dialog.
 */
#include "masterfiles/ckszsingleform.h"

#include "masterfiles/ckszform.h"

#include <QLineEdit>


TckszsingleForm* ckszsingleForm = nullptr;

// The owning list is looked up through the global at call time, not captured here.
TckszsingleForm::TckszsingleForm(QWidget* parent) : CrudEntryDialog([] { return ckszForm; }, parent) {
    setWindowTitle(QStringLiteral("请输入要增加的仓库编号及名称"));
    resize(360, 150);
    setEnterMode(ui::EnterMode::NextControl);
    Edit1 = addEdit(QStringLiteral("Edit1"));
    Edit2 = addEdit(QStringLiteral("Edit2"));
    // These parameter names must match those in the insert statement below.
    spec.fields = {{{}, QStringLiteral("ckbh"), Edit1}, {{}, QStringLiteral("ckmc"), Edit2}};
    // Only the name is listed as required; the code is covered by the uniqueness check alone.
    spec.required = {{Edit2, QStringLiteral("仓库名称")}};
    // The name is checked before the code.
    spec.unique = {{QStringLiteral("select [仓库名称] from [仓库设置] where [仓库名称]=:ckmc"), QStringLiteral("ckmc"), Edit2,
                    QStringLiteral("存在与其它仓库相同的名称！")},
                   {QStringLiteral("select [仓库编号] from [仓库设置] where [仓库编号]=:ckbh"), QStringLiteral("ckbh"), Edit1,
                    QStringLiteral("存在与其它仓库相同的编号！"), true}};
    spec.insertSql = QStringLiteral("insert into [仓库设置] ([仓库编号],[仓库名称]) values(:ckbh,:ckmc)");
    layoutFields({{QStringLiteral("仓库编号："), Edit1}, {QStringLiteral("仓库名称："), Edit2}}, 1, BitBtn1,
                 QStringLiteral("保存"), BitBtn2);
    highlightFocusedEdits();
}
