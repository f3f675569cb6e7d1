/*
 * Sets up the dialog that adds a borrower by filling the spec with one required, unique name and
 * its insert statement.
 */
#include "masterfiles/addjhhrform.h"

#include "masterfiles/jhhrform.h"

#include <QLineEdit>


TAddJhhrForm* AddJhhrForm = nullptr;

// The lambda reads the jhhrForm global when called, so the list window need not exist when this
// dialog is built.
TAddJhhrForm::TAddJhhrForm(QWidget* parent) : CrudEntryDialog([] { return jhhrForm; }, parent) {
    setWindowTitle(QStringLiteral("借／还货人录入"));
    resize(300, 120);
    setEnterMode(ui::EnterMode::NextControl);
    Edit1 = addEdit(QStringLiteral("Edit1"));
    // Edit1 must be created before the spec stores its pointer.
    spec.fields = {{{}, QStringLiteral("rr"), Edit1}};
    spec.required = {{Edit1, QStringLiteral("借／还货人")}};
    spec.unique = {{QStringLiteral("select [人员] from [借还货人] where [人员]=:rr"), QStringLiteral("rr"), Edit1,
                    QStringLiteral("该借／还货人已存在,请重新输入！")}};
    spec.insertSql = QStringLiteral("insert into [借还货人] ([人员]) values(:rr)");
    layoutFields({{QStringLiteral("借/还货人"), Edit1}}, 1, BitBtn1, QStringLiteral("添加"), BitBtn2);
}
