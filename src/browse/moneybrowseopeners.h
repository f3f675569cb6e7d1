#pragma once

// Registers the document selector's six money buttons ("TdjcxxgdyForm.BitBtn1Click"
// .. "TdjcxxgdyForm.BitBtn6Click", money kinds 1 to 6), which the main menu's
// money-query items run too: each checks its right and shows the money browser.
void RegisterMoneyBrowserOpeners();
