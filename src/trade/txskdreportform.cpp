/*
 * Builds the invoice printout by passing kSalesInvoiceReport to the shared report form.
 */
#include "trade/txskdreportform.h"

#include "trade/salesdocuments.h"

TxskdreportForm* xskdreportForm = nullptr;

TxskdreportForm::TxskdreportForm(QWidget* parent) : GoodsDocumentReportForm(kSalesInvoiceReport, parent) {}
