/*
 * Builds the order printout by passing kSalesOrderReport to the shared report form.
 */
#include "trade/txsddreportform.h"

#include "trade/salesdocuments.h"

TxsddreportForm* xsddreportForm = nullptr;

TxsddreportForm::TxsddreportForm(QWidget* parent) : GoodsDocumentReportForm(kSalesOrderReport, parent) {}
