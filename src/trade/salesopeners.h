#pragma once

// The main window's openers of the sales order, the sales invoice and the sales
// collection (BitBtn10Click, BitBtn11Click, BitBtn12Click).
void RegisterSalesOpeners();
