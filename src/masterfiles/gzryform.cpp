/*
 * Shows the staff list and sends its buttons to the staff dialog or to a guarded delete. Adding
 * and modifying share one dialog object, so each path sets the state of the name field itself
 * before showing it.
 */
#include "masterfiles/gzryform.h"

#include "common/rights.h"
#include "masterfiles/gzrysingleform.h"
#include "ui/datagrid.h"
#include "ui/messagebox.h"

#include <QLineEdit>

TgzryForm* gzryForm = nullptr;

TgzryForm::TgzryForm(QWidget* parent) : CrudListDialog(QStringLiteral("工作人员设置"), QSize(640, 420), parent) {
    setList(&ADODS_gzry, {{QStringLiteral("编号")}, {80, 80, 120, 120, 80, 80}});
    BitBtn1 = addButton(QStringLiteral("增加"), [this] { BitBtn1Click(); });
    BitBtn2 = addButton(QStringLiteral("修改"), [this] { BitBtn2Click(); });
    BitBtn3 = addButton(QStringLiteral("删除"), [this] { BitBtn3Click(); });
    BitBtn5 = addButton(QStringLiteral("退出"), [this] { BitBtn5Click(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { BitBtn2Click(); });
}

void TgzryForm::BitBtn1Click() {
    gzrysingleForm->PrepareAdd(QStringLiteral("工作人员录入"));
    // Modifying disables this field on the same dialog object, so without this line a new name
    // could not be typed after a modification.
    gzrysingleForm->Edit1->setEnabled(true);
    gzrysingleForm->ShowModal();
}

void TgzryForm::BitBtn2Click() {
    // A refused preparation ends here, before the dialog is touched or shown.
    if (!gzrysingleForm->PrepareModify(QStringLiteral("工作人员修改"), ADODS_gzry)) return;
    // A staff name is fixed once saved: it keys the rights and names the operator.
    gzrysingleForm->Edit1->setEnabled(false);
    gzrysingleForm->ShowModal();
}

void TgzryForm::BitBtn3Click() {
    if (!ADODS_gzry.isOpen() || ADODS_gzry.isEmpty()) return;
    // Read before the confirmation and captured by value, so the rights deleted are those of this
    // name, wherever the list stands by then.
    const QString name = ADODS_gzry.fieldByName(QStringLiteral("职员姓名")).asString();
    if (name == kSuperuser) {
        ui::ShowError(QStringLiteral("超级用户为系统保留名称，不能被删除！"), QStringLiteral("提示信息"));
        return;
    }
    // The rights rows and the staff row go together or not at all.
    ConfirmDelete(ADODS_gzry, [this, name] {
        ADOQ_deleterights.setParam(QStringLiteral("gzry"), name);
        ADOQ_deleterights.execSQL();
    });
}
