/*
 * Ties the shared report form to the report description for returned loans.
 */
#include "stock/thpjcghreportform.h"

#include "stock/goodsdocuments.h"

ThpjcghreportForm* hpjcghreportForm = nullptr;

ThpjcghreportForm::ThpjcghreportForm(QWidget* parent) : GoodsDocumentReportForm(kReturnOfLentReport, parent) {}
