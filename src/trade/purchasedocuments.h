#pragma once
#include "stock/goodsdocumentform.h"

// What the purchase order and the purchase receipt differ in from the other goods
// documents: their windows' kinds.
extern const GoodsDocumentKind kPurchaseOrderKind;
extern const GoodsDocumentKind kPurchaseReceiptKind;

// The purchasing windows' message for an empty partner list.
inline const QString kNoSupplierMessage = QStringLiteral("供货商尚无内容，请用户自行输入！");
