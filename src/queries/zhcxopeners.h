#pragma once

// The main window's openers of the combined queries (Panel54Click sales, Panel55Click goods
// flow, Panel21Click purchase).
void RegisterCombinedQueryOpeners();
