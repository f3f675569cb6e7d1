/*
 * Defines the global pointer to the general expense report, null until assigned.
 */
#include "trade/tybfyreportform.h"

TybfyreportForm* ybfyreportForm = nullptr;
