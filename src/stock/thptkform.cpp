#include "stock/thptkform.h"

#include "stock/goodsdocuments.h"

ThptkForm* hptkForm = nullptr;

// The typed partner code is trimmed before its name is looked up.
ThptkForm::ThptkForm(QWidget* parent) : PartnerDocumentForm(kReturnToStockKind, QStringLiteral("货品退库管理"), "退库日期", true, parent) {}
