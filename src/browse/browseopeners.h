#pragma once

// Registers the main window's openers of the document selector (Panel53Click) and of
// the goods-document browser's thirteen kinds ("TdjcxxgdyForm.BitBtn7Click" ..
// "TdjcxxgdyForm.BitBtn19Click"), each with its own right.
void RegisterGoodsBrowserOpeners();
