#pragma once
// The sales and collection daily report: one of four kinds for the chosen day, with
// the day's and the whole calendar month's figures.
#include "reports/xshkreportwindow.h"

class QLabel;
namespace ui {
class DateEdit;
}

class TxshkrbbForm : public SalesReportWindow {
    Q_OBJECT
public:
    explicit TxshkrbbForm(QWidget* parent = nullptr);

    ui::DateEdit* DateEdit1;  // 日期
    QLabel* Label2;           // 当日数量合计
    QLabel* Label3;           // 当日金额合计
    QLabel* Label4;           // 本月数量合计
    QLabel* Label5;           // 本月金额合计
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;

    void DateEdit1Change();
    // The opener's preparation: no kind, today, totals "0.00", quantity totals shown.
    void PrepareForOpening();

protected:
    QLineEdit* totalField(int n) const override;
    void showQuantityTotals(bool shown) override;
    std::optional<reports::MonthRange> period(bool tell) const override;
    std::optional<QDate> day() const override;
    QString printedDate() const override;
};

extern TxshkrbbForm* xshkrbbForm;
