#pragma once
#include "reports/aggregate.h"
#include "reports/qlglrbbjournalform.h"

// The money-flow monthly journal: the daily journal over the calendar month of a year
// field and a month field; a change of either runs the chosen kind again.
class TqlglyjzForm : public MoneyJournalForm {
    Q_OBJECT
public:
    explicit TqlglyjzForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;  // 年份
    QLineEdit* Edit2;  // 月份
    QLineEdit* Edit3;  // 借方金额合计
    QLineEdit* Edit4;  // 贷方金额合计

    // The opener's preparation: no kind chosen, totals "0.00", the current year and
    // month (written after the reset, so the writes run nothing).
    void PrepareOpening();

    void Edit1Change() { fieldChanged(Edit1); }
    void Edit2Change() { fieldChanged(Edit2); }

protected:
    bool readPeriod() override;
    void bindPeriod(db::Query& query) const override;
    QString noDataMessage() const override;
    QString printDateLine() const override;
    QString progressText(int kind) const override;

private:
    void fieldChanged(QLineEdit* field);

    reports::MonthRange month_;
};

extern TqlglyjzForm* qlglyjzForm;
