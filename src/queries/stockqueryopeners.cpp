/*
 * Ties an opener name to the stock query window; Prepare runs through the callback handed to
 * OpenModule.
 */
#include "queries/stockqueryopeners.h"

#include "queries/hpkccxtjform.h"
#include "shell/mainform.h"
#include "shell/modules.h"

void RegisterStockQueryOpeners() {
    TmainForm::RegisterOpener(QStringLiteral("Panel50Click"), [] {
        OpenModule(QStringLiteral("仓库库存查询"), hpkccxtjForm, [] { hpkccxtjForm->Prepare(); });
    });
}
