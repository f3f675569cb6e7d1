#pragma once

// Registers the main window's openers of the daily and the monthly stock journal
// (Panel51Click, Panel52Click).
void RegisterStockJournalOpeners();
