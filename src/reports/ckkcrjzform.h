#pragma once
#include "reports/stockjournalform.h"

namespace ui {
class DateEdit;
}

// The warehouse stock daily journal (仓库库存日记帐): one day.
class TckkcrjzForm : public StockJournalForm {
    Q_OBJECT
public:
    explicit TckkcrjzForm(QWidget* parent = nullptr);
    ui::DateEdit* DateEdit1;

protected:
    std::optional<std::pair<QDate, QDate>> period() override;
    QString printedPeriod() const override;
};
extern TckkcrjzForm* ckkcrjzForm;
