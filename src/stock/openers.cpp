#include "stock/openers.h"

#include "shell/mainform.h"
#include "shell/modules.h"
#include "stock/tckpdform.h"
#include "stock/thpckform.h"
#include "stock/thpdkform.h"
#include "stock/thpjcform.h"
#include "stock/thprkform.h"
#include "stock/thptkform.h"

void RegisterStockOpeners() {
    // Each opener checks its right, starts a new document in its window and shows it. The
    // goods receipt opens from the warehouse and from the purchasing side, under two rights;
    // the return of lent goods opens from the lending window under the lending right.
    struct Opener {
        const char* handler;
        const char* right;
        GoodsDocumentForm* (*window)();
    };
    static const Opener openers[] = {
        {"BitBtn22Click", "货品入库管理", [] () -> GoodsDocumentForm* { return hprkForm; }},
        {"BitBtn36Click", "采购入库管理", [] () -> GoodsDocumentForm* { return hprkForm; }},
        {"BitBtn23Click", "货品出库管理", [] () -> GoodsDocumentForm* { return hpckForm; }},
        {"BitBtn24Click", "货品退库管理", [] () -> GoodsDocumentForm* { return hptkForm; }},
        {"BitBtn25Click", "货品借出与归还管理", [] () -> GoodsDocumentForm* { return hpjcForm; }},
        {"BitBtn26Click", "货品调库管理", [] () -> GoodsDocumentForm* { return hpdkForm; }},
        {"BitBtn27Click", "货品盘点清理管理", [] () -> GoodsDocumentForm* { return ckpdForm; }},
    };
    for (const Opener& o : openers) {
        TmainForm::RegisterOpener(QString::fromUtf8(o.handler), [o] {
            GoodsDocumentForm* window = o.window();
            OpenModule(QString::fromUtf8(o.right), window, [window] { window->PrepareNewDocument(); });
        });
    }
}
