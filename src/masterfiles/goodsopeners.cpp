/*
 * Ties two main-window handler names to module openings; the form pointers are read when a handler
 * runs, so registering does not need the forms to exist.
 */
#include "masterfiles/goodsopeners.h"

#include "masterfiles/thpdaform.h"
#include "masterfiles/tqckcform.h"
#include "shell/mainform.h"
#include "shell/modules.h"

void RegisterGoodsOpeners() {
    TmainForm::RegisterOpener(QStringLiteral("BitBtn2Click"), [] {
        OpenModule(kGoodsFileRight, hpdaForm, [] { hpdaForm->Prepare(kGoodsMaintenance); });
    });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn8Click"), [] {
        OpenModule(QStringLiteral("期初库存设置"), qckcForm, [] { qckcForm->OpenOpeningStock(); });
    });
}
