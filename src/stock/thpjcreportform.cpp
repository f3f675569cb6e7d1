/*
 * Ties the shared report form to the lending's report description.
 */
#include "stock/thpjcreportform.h"

#include "stock/goodsdocuments.h"

ThpjcreportForm* hpjcreportForm = nullptr;

ThpjcreportForm::ThpjcreportForm(QWidget* parent) : GoodsDocumentReportForm(kLendingReport, parent) {}
