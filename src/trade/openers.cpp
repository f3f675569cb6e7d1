/*
 * Ties button handler names of the main window to OpenModule calls, each with a right, a window
 * and a step that prepares a new document.
 */
#include "trade/openers.h"

#include "shell/mainform.h"
#include "shell/modules.h"
#include "trade/moneykinds.h"
#include "trade/tfkdjform.h"
#include "trade/tfyglform.h"

void RegisterTradeOpeners() {
    // BitBtn28Click .. BitBtn33Click open the money window for kinds 1 .. 6.
    for (const MoneyKind& kind : MoneyKinds()) {
        const int id = kind.id;
        // The id is captured by value, and fyglForm is read only when the opener runs.
        TmainForm::RegisterOpener(QStringLiteral("BitBtn%1Click").arg(27 + id), [id] {
            OpenModule(MoneyKindOf(id).right, fyglForm, [id] { fyglForm->PrepareNewDocument(id); });
        });
    }
    TmainForm::RegisterOpener(QStringLiteral("BitBtn37Click"), [] {
        OpenModule(QStringLiteral("采购付款管理"), fkdjForm, [] { fkdjForm->PrepareNewPayment(); });
    });
}
