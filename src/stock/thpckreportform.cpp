/*
 * Ties the shared report form to the goods issue's report description.
 */
#include "stock/thpckreportform.h"

#include "stock/goodsdocuments.h"

ThpckreportForm* hpckreportForm = nullptr;

ThpckreportForm::ThpckreportForm(QWidget* parent) : GoodsDocumentReportForm(kIssueReport, parent) {}
