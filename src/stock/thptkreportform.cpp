/*
 * Ties the shared report form to the return to stock's report description.
 */
#include "stock/thptkreportform.h"

#include "stock/goodsdocuments.h"

ThptkreportForm* hptkreportForm = nullptr;

ThptkreportForm::ThptkreportForm(QWidget* parent) : GoodsDocumentReportForm(kReturnToStockReport, parent) {}
