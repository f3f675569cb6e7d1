/*
 * Binds the shared MoneyReportForm to money kind 1 and adds nothing else.
 */
#pragma once
#include "trade/moneyreportform.h"

// The printed general expense.
class TybfyreportForm : public MoneyReportForm {
    Q_OBJECT
public:
    explicit TybfyreportForm(QWidget* parent = nullptr) : MoneyReportForm(1, parent) {}
};

extern TybfyreportForm* ybfyreportForm;
