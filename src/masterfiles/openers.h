#pragma once

// The main window's openers of the master-file lists, registered by handler name.
void RegisterMasterFileOpeners();
