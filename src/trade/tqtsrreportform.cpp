/*
 * Defines the global pointer to the other income report, null until assigned.
 */
#include "trade/tqtsrreportform.h"

TqtsrreportForm* qtsrreportForm = nullptr;
