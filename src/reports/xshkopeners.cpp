/*
 * Hooks the daily and the monthly sales report windows to their main window panels; each window
 * resets itself through PrepareForOpening, which is handed to OpenModule as the set-up step.
 */
#include "reports/xshkopeners.h"

#include "reports/xshkrbbform.h"
#include "reports/xshkybbform.h"
#include "shell/mainform.h"
#include "shell/modules.h"

void RegisterSalesReportOpeners() {
    TmainForm::RegisterOpener(QStringLiteral("Panel63Click"), [] {
        OpenModule(QStringLiteral("销售情况日报表管理"), xshkrbbForm, [] { xshkrbbForm->PrepareForOpening(); });
    });
    TmainForm::RegisterOpener(QStringLiteral("Panel66Click"), [] {
        OpenModule(QStringLiteral("销售情况月报表管理"), xshkybbForm, [] { xshkybbForm->PrepareForOpening(); });
    });
}
