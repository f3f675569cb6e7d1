/*
 * Ties the shared report form to the goods receipt's report description.
 */
#include "stock/thprkreportform.h"

#include "stock/goodsdocuments.h"

ThprkreportForm* hprkreportForm = nullptr;

ThprkreportForm::ThprkreportForm(QWidget* parent) : GoodsDocumentReportForm(kReceiptReport, parent) {}
