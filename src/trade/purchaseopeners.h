#pragma once

// Registers the main window's openers of the quotation, the purchase order and the
// purchase receipt (before the main window is created).
void RegisterPurchaseOpeners();
