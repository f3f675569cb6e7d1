/*
 * Binds the shared MoneyReportForm to money kind 6 and adds nothing else.
 */
#pragma once
#include "trade/moneyreportform.h"

// The printed cash settlement.
class TxjjsreportForm : public MoneyReportForm {
    Q_OBJECT
public:
    explicit TxjjsreportForm(QWidget* parent = nullptr) : MoneyReportForm(6, parent) {}
};

extern TxjjsreportForm* xjjsreportForm;
