#include "trade/purchaseopeners.h"

#include "shell/mainform.h"
#include "shell/modules.h"
#include "trade/tbjdform.h"
#include "trade/tcgdhform.h"
#include "trade/tcgshform.h"

void RegisterPurchaseOpeners() {
    // The quotation keeps its rows: its opener only empties the customer.
    TmainForm::RegisterOpener(QStringLiteral("BitBtn9Click"), [] {
        OpenModule(QStringLiteral("销售报价单管理"), bjdForm, [] { bjdForm->Prepare(); });
    });
    // The order and the receipt start a new document: number, dates, fields, no lines.
    TmainForm::RegisterOpener(QStringLiteral("BitBtn34Click"), [] {
        OpenModule(QStringLiteral("采购订货管理"), cgdhForm, [] { cgdhForm->PrepareNewDocument(); });
    });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn35Click"), [] {
        OpenModule(QStringLiteral("采购收货管理"), cgshForm, [] { cgshForm->PrepareNewDocument(); });
    });
}
