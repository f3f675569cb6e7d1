/*
 * Registers one opener per money kind; when run, it looks the kind up by number, stops if the
 * right is refused, and otherwise prepares the shared browser form for that kind and shows it
 * modally.
 */
#include "browse/moneybrowseopeners.h"

#include "browse/moneybrowsekinds.h"
#include "browse/qlglcxxgdyform.h"
#include "shell/mainform.h"
#include "shell/modules.h"

void RegisterMoneyBrowserOpeners() {
    for (const MoneyBrowseKind& kind : MoneyBrowseKinds()) {
        const int id = kind.id;
        TmainForm::RegisterOpener(QStringLiteral("TdjcxxgdyForm.BitBtn%1Click").arg(id), [id] {
            const QString& right = MoneyBrowseKindOf(id)->right;
            // The selector's buttons refuse with the product name as caption.
            if (!CheckPermission(right, QStringLiteral("对不起，你无权进行") + right + QStringLiteral("！"),
                                 QStringLiteral("Marbex")))
                return;
            // The form is filled before it is shown, because ShowModal() itself is told nothing
            // about the kind.
            qlglcxxgdyForm->PrepareForKind(id);
            qlglcxxgdyForm->ShowModal();
        });
    }
}
