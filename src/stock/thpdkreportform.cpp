/*
 * Ties the shared report form to the transfer's report description.
 */
#include "stock/thpdkreportform.h"

#include "stock/goodsdocuments.h"

ThpdkreportForm* hpdkreportForm = nullptr;

ThpdkreportForm::ThpdkreportForm(QWidget* parent) : GoodsDocumentReportForm(kTransferReport, parent) {}
