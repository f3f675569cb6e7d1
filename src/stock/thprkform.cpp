/*
 * Sets up the goods receipt on the shared partner layout; false leaves the typed partner code
 * untrimmed.
 */
#include "stock/thprkform.h"

#include "stock/goodsdocuments.h"

ThprkForm* hprkForm = nullptr;

ThprkForm::ThprkForm(QWidget* parent) : PartnerDocumentForm(kReceiptKind, QStringLiteral("货品入库管理"), "入库日期", false, parent) {}
