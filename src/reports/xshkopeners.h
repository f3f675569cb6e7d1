#pragma once

// The main window's openers of the sales and collection daily and monthly reports
// (Panel63Click, Panel66Click).
void RegisterSalesReportOpeners();
