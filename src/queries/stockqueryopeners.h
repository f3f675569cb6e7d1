#pragma once

// Registers the main window's opener of the stock query (Panel50Click and the
// tile's picture and label).
void RegisterStockQueryOpeners();
