#pragma once

// Registers the main window's openers of the goods in/out daily and monthly reports.
void RegisterGoodsReportOpeners();
