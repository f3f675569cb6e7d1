#pragma once
#include "reports/stockjournalform.h"

class QLineEdit;

// The warehouse stock monthly journal (仓库库存月记帐): one calendar month.
class TckkcyjzForm : public StockJournalForm {
    Q_OBJECT
public:
    explicit TckkcyjzForm(QWidget* parent = nullptr);
    QLineEdit* Edit1;  // 年份
    QLineEdit* Edit2;  // 月份

protected:
    std::optional<std::pair<QDate, QDate>> period() override;
    QString printedPeriod() const override;
};
extern TckkcyjzForm* ckkcyjzForm;
