/*
 * Defines the global pointer to the receivable report, null until assigned.
 */
#include "trade/tyszkreportform.h"

TyszkreportForm* yszkreportForm = nullptr;
