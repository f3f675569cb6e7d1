#pragma once

// Registers the main window's openers of the money documents and the payment
// registration (before the main window is created).
void RegisterTradeOpeners();
