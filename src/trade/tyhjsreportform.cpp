/*
 * Defines the global pointer to the bank settlement report, null until assigned.
 */
#include "trade/tyhjsreportform.h"

TyhjsreportForm* yhjsreportForm = nullptr;
