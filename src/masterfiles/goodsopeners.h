#pragma once

// Registers the main window's openers of the goods file and the opening stock.
void RegisterGoodsOpeners();
