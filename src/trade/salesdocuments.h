#pragma once
#include "stock/goodsdocumentform.h"
#include "stock/goodsdocumentreport.h"

// What the sales order, the sales invoice and the sales collection differ in: their
// windows' kinds and print layouts. None of them posts stock; each save only records.
extern const GoodsDocumentKind kSalesOrderKind;
extern const GoodsDocumentKind kSalesInvoiceKind;
extern const GoodsDocumentKind kSalesCollectionKind;

extern const GoodsReportLayout kSalesOrderReport;
extern const GoodsReportLayout kSalesInvoiceReport;
extern const GoodsReportLayout kSalesCollectionReport;

// The scratch table of the collection being entered (its lines are amounts, not goods).
inline const QString kCollectionScratchTable = QStringLiteral("临时销售收款单");
