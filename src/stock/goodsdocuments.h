/*
 * Declares a pair of constants for each document, one for its window and one for its printout. The
 * extern declarations also give these const objects external linkage, which constants at namespace
 * scope lack by default.
 */
#pragma once
#include "stock/goodsdocumentform.h"
#include "stock/goodsdocumentreport.h"

// What the seven warehouse documents differ in: their windows' kinds and print layouts.
extern const GoodsDocumentKind kReceiptKind;
extern const GoodsDocumentKind kIssueKind;
extern const GoodsDocumentKind kReturnToStockKind;
extern const GoodsDocumentKind kLendingKind;
extern const GoodsDocumentKind kReturnOfLentKind;
extern const GoodsDocumentKind kTransferKind;
extern const GoodsDocumentKind kStocktakeKind;

// Label names in a layout must agree with the report values of the kind of the same document.
extern const GoodsReportLayout kReceiptReport;
extern const GoodsReportLayout kIssueReport;
extern const GoodsReportLayout kReturnToStockReport;
extern const GoodsReportLayout kLendingReport;
extern const GoodsReportLayout kReturnOfLentReport;
extern const GoodsReportLayout kTransferReport;
extern const GoodsReportLayout kStocktakeReport;
