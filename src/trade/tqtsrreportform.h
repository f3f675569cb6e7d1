/*
 * Binds the shared MoneyReportForm to money kind 2 and adds nothing else.
 */
#pragma once
#include "trade/moneyreportform.h"

// The printed other income.
class TqtsrreportForm : public MoneyReportForm {
    Q_OBJECT
public:
    explicit TqtsrreportForm(QWidget* parent = nullptr) : MoneyReportForm(2, parent) {}
};

extern TqtsrreportForm* qtsrreportForm;
