#include "queries/zhcxopeners.h"

#include "queries/cgzhcxform.h"
#include "queries/hwjczhcxform.h"
#include "queries/xszhcxform.h"
#include "shell/mainform.h"
#include "shell/modules.h"

void RegisterCombinedQueryOpeners() {
    // Each checks its right, writes "0.00" into both totals, chooses tab 1 and shows the
    // window; the lists stay closed until the first condition run.
    struct Opener {
        const char* handler;
        const char* right;
        CombinedQueryForm* (*window)();
    };
    static const Opener openers[] = {
        {"Panel54Click", "销售类数据综合查询", []() -> CombinedQueryForm* { return xszhcxForm; }},
        {"Panel55Click", "货物进出类数据综合查询", []() -> CombinedQueryForm* { return hwjczhcxForm; }},
        {"Panel21Click", "采购类数据综合查询", []() -> CombinedQueryForm* { return cgzhcxForm; }},
    };
    for (const Opener& o : openers) {
        TmainForm::RegisterOpener(QString::fromUtf8(o.handler), [o] {
            CombinedQueryForm* window = o.window();
            OpenModule(QString::fromUtf8(o.right), window, [window] { window->PrepareOpening(); });
        });
    }
}
