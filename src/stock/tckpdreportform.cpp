/*
 * Ties the shared report form to the stocktake's report description.
 */
#include "stock/tckpdreportform.h"

#include "stock/goodsdocuments.h"

TckpdreportForm* ckpdreportForm = nullptr;

TckpdreportForm::TckpdreportForm(QWidget* parent) : GoodsDocumentReportForm(kStocktakeReport, parent) {}
