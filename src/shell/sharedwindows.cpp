/*
 * Holds the shared window pointers, null until start-up creates them.
 */
#include "shell/sharedwindows.h"

ui::TtjgcForm* tjgcForm = nullptr;
ui::TysgcForm* ysgcForm = nullptr;
report::TVornPreview* VornPreview = nullptr;
