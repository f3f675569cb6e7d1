/*
 * Builds the collection printout by passing kSalesCollectionReport to the shared report form.
 */
#include "trade/txsskreportform.h"

#include "trade/salesdocuments.h"

TxsskreportForm* xsskreportForm = nullptr;

TxsskreportForm::TxsskreportForm(QWidget* parent) : GoodsDocumentReportForm(kSalesCollectionReport, parent) {}
