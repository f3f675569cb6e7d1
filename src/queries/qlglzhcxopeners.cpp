/*
 * Registers the main window's opener for the money-flow query: a user without the right gets a
 * refusal, anyone else the modal window, prepared on tab 1 by PrepareOpen.
 */
#include "queries/qlglzhcxopeners.h"

#include "queries/qlglzhcxform.h"
#include "shell/mainform.h"
#include "shell/modules.h"

void RegisterMoneyQueryOpeners() {
    TmainForm::RegisterOpener(QStringLiteral("Panel56Click"), [] {
        // This refusal is captioned "提示信息", not with the product name.
        const QString right = QStringLiteral("钱流管理类数据综合查询");
        if (!CheckPermission(right, QStringLiteral("对不起，你无权进行%1！").arg(right), QStringLiteral("提示信息")))
            return;
        OpenModule(QString(), qlglzhcxForm, [] { qlglzhcxForm->PrepareOpen(); });
    });
}
