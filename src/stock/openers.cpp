#include "stock/openers.h"

#include "shell/mainform.h"
#include "shell/modules.h"
#include "stock/thprkform.h"

void RegisterStockOpeners() {
    // The goods receipt opens from the warehouse and from the purchasing side, under two rights.
    const auto receipt = [](const QString& right) {
        OpenModule(right, hprkForm, [] { hprkForm->PrepareNewDocument(); });
    };
    TmainForm::RegisterOpener(QStringLiteral("BitBtn22Click"), [receipt] { receipt(QStringLiteral("货品入库管理")); });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn36Click"), [receipt] { receipt(QStringLiteral("采购入库管理")); });
}
