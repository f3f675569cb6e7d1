/*
 * Ties the document selector and the goods browser to named openers, so a kind's right is checked
 * wherever its opener is run from.
 */
#include "browse/browseopeners.h"

#include "browse/djcxxgdyform.h"
#include "browse/xsddcxxgdyform.h"
#include "shell/mainform.h"
#include "shell/modules.h"
#include "ui/messagebox.h"

void RegisterGoodsBrowserOpeners() {
    // The selector itself opens without a rights check.
    TmainForm::RegisterOpener(QStringLiteral("Panel53Click"), [] { djcxxgdyForm->ShowModal(); });
    for (const browse::GoodsBrowseButton& b : browse::GoodsBrowseButtons()) {
        // The opener keeps its own copy of b, so it does not depend on the loop variable.
        TmainForm::RegisterOpener(TdjcxxgdyForm::HandlerOf(b.button), [b] {
            const QString refusal = QStringLiteral("对不起，你无权进行") + b.right + QStringLiteral("！");
            if (!CheckPermission(b.right, refusal, ui::kProductCaption)) return;
            xsddcxxgdyForm->OpenKind(b);
        });
    }
}
