/*
 * Binds the shared MoneyReportForm to money kind 5 and adds nothing else.
 */
#pragma once
#include "trade/moneyreportform.h"

// The printed bank settlement.
class TyhjsreportForm : public MoneyReportForm {
    Q_OBJECT
public:
    explicit TyhjsreportForm(QWidget* parent = nullptr) : MoneyReportForm(5, parent) {}
};

extern TyhjsreportForm* yhjsreportForm;
