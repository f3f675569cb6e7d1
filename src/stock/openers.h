#pragma once

// Registers the main window's openers of the warehouse documents.
void RegisterStockOpeners();
