#pragma once

// The main window's openers of the maintenance windows (rights, backup, restore,
// compaction, cleanup), registered by handler name.
void RegisterMaintenanceOpeners();
