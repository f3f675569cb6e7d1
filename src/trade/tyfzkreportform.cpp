/*
 * Defines the global pointer to the payable report, null until assigned.
 */
#include "trade/tyfzkreportform.h"

TyfzkreportForm* yfzkreportForm = nullptr;
