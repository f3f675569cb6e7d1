/*
 * Binds the shared MoneyReportForm to money kind 3 and adds nothing else.
 */
#pragma once
#include "trade/moneyreportform.h"

// The printed payable.
class TyfzkreportForm : public MoneyReportForm {
    Q_OBJECT
public:
    explicit TyfzkreportForm(QWidget* parent = nullptr) : MoneyReportForm(3, parent) {}
};

extern TyfzkreportForm* yfzkreportForm;
