/*
 * Defines the global pointer to the cash settlement report, null until assigned.
 */
#include "trade/txjjsreportform.h"

TxjjsreportForm* xjjsreportForm = nullptr;
