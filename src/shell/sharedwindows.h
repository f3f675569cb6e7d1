#pragma once
#include "report/preview.h"
#include "ui/progress.h"

// The two please-wait windows and the preview instance, created once at start.
extern ui::TtjgcForm* tjgcForm;  // statistics and queries
extern ui::TysgcForm* ysgcForm;  // compaction and cleanup
// Created with the other windows and never shown: every preview is a window of its own.
extern report::TVornPreview* VornPreview;
