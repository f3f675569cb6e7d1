/*
 * Holds the please-wait window pointers, null until start-up creates them.
 */
#include "shell/progresswindows.h"

ui::TtjgcForm* tjgcForm = nullptr;
ui::TysgcForm* ysgcForm = nullptr;
