#pragma once

// Registers the main window's openers of the money-flow daily and monthly journals
// (before the main window is created).
void RegisterMoneyJournalOpeners();
