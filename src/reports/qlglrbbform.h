#pragma once
#include "reports/qlglrbbjournalform.h"

#include <QDate>

namespace ui {
class DateEdit;
}

// The money-flow daily journal: per money kind the day's debit and credit sums per
// item, account or counterparty.
class TqlglrbbForm : public MoneyJournalForm {
    Q_OBJECT
public:
    explicit TqlglrbbForm(QWidget* parent = nullptr);

    ui::DateEdit* DateEdit1;
    QLineEdit* Edit1;  // 借方金额合计
    QLineEdit* Edit2;  // 贷方金额合计

    // The opener's preparation: today, totals "0.00", no kind chosen.
    void PrepareOpening();

protected:
    bool readPeriod() override;
    void bindPeriod(db::Query& query) const override;
    QString noDataMessage() const override;
    QString printDateLine() const override;

private:
    QDate day_;
};

extern TqlglrbbForm* qlglrbbForm;
