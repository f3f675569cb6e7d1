/*
 * Binds the shared MoneyReportForm to money kind 4 and adds nothing else.
 */
#pragma once
#include "trade/moneyreportform.h"

// The printed receivable.
class TyszkreportForm : public MoneyReportForm {
    Q_OBJECT
public:
    explicit TyszkreportForm(QWidget* parent = nullptr) : MoneyReportForm(4, parent) {}
};

extern TyszkreportForm* yszkreportForm;
