/*
 * Shows the partner table in a grid and hands each command on. Adding and modifying prepare the
 * entry dialog before showing it, the query dialog filters ADODS_wldw itself, and printing passes
 * that same data set to the report. The global forms used by the handlers must exist before a
 * button is pressed.
 */
#include "masterfiles/wldwform.h"

#include "masterfiles/wldwcxform.h"
#include "masterfiles/wldwreportform.h"
#include "masterfiles/wldwsingleform.h"
#include "report/reportform.h"
#include "ui/datagrid.h"

#include <QPushButton>

TWldwForm* wldwForm = nullptr;

const ListLayout kPartnerLayout{{QStringLiteral("编号")}, {60, 150, 60, 150, 60, 60, 100, 100, 100, 100, 100, 100, 150}};

TWldwForm::TWldwForm(QWidget* parent) : CrudListDialog(QStringLiteral("往来单位设置"), QSize(900, 520), parent) {
    setList(&ADODS_wldw, kPartnerLayout);
    BitBtn1 = addButton(QStringLiteral("增加"), [this] { BitBtn1Click(); });
    BitBtn2 = addButton(QStringLiteral("修改"), [this] { BitBtn2Click(); });
    BitBtn3 = addButton(QStringLiteral("删除"), [this] { BitBtn3Click(); });
    BitBtn4 = addButton(QStringLiteral("查询"), [this] { BitBtn4Click(); });
    BitBtn5 = addButton(QStringLiteral("打印"), [this] { BitBtn5Click(); });
    BitBtn6 = addButton(QStringLiteral("退出"), [this] { BitBtn6Click(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { BitBtn2Click(); });
}

void TWldwForm::BitBtn1Click() {
    wldwsingleForm->PrepareAdd(QStringLiteral("往来单位录入"));
    wldwsingleForm->ShowModal();
}

void TWldwForm::BitBtn2Click() {
    // PrepareModify fills the dialog from the list's data set; when it returns false, nothing is
    // shown.
    if (wldwsingleForm->PrepareModify(QStringLiteral("往来单位修改"), ADODS_wldw)) wldwsingleForm->ShowModal();
}

void TWldwForm::BitBtn3Click() { ConfirmDelete(ADODS_wldw); }

void TWldwForm::BitBtn4Click() {
    // Reset comes before each showing, so conditions from an earlier query are not kept.
    wldwcxForm->Reset();
    wldwcxForm->ShowModal();
}

// The list's data set prints as it stands: the rows that pass the current query.
void TWldwForm::BitBtn5Click() { report::PrintWithTitle(*wldwreportForm, QStringLiteral("往来单位"), {}, &ADODS_wldw); }
