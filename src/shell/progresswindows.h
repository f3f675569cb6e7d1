#pragma once
#include "ui/progress.h"

// The two please-wait windows, created once at start.
extern ui::TtjgcForm* tjgcForm;  // statistics and queries
extern ui::TysgcForm* ysgcForm;  // compaction and cleanup
