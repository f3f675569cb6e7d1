#include "trade/salesopeners.h"

#include "shell/mainform.h"
#include "shell/modules.h"
#include "trade/txsddform.h"
#include "trade/txsdform.h"
#include "trade/txsskform.h"

void RegisterSalesOpeners() {
    // Each checks its right, starts a new document (number and dates for today, header
    // emptied, the kind's scratch lines discarded) and shows the window.
    struct Opener {
        const char* handler;
        const char* right;
        GoodsDocumentForm* (*window)();
    };
    static const Opener openers[] = {
        {"BitBtn10Click", "销售订单管理", [] () -> GoodsDocumentForm* { return xsddForm; }},
        {"BitBtn11Click", "销售开单管理", [] () -> GoodsDocumentForm* { return xsdForm; }},
        {"BitBtn12Click", "销售收款管理", [] () -> GoodsDocumentForm* { return xsskForm; }},
    };
    for (const Opener& o : openers) {
        TmainForm::RegisterOpener(QString::fromUtf8(o.handler), [o] {
            GoodsDocumentForm* window = o.window();
            OpenModule(QString::fromUtf8(o.right), window, [window] { window->PrepareNewDocument(); });
        });
    }
}
