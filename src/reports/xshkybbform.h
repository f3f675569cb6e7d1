#pragma once
// The sales and collection monthly report: one of four kinds for the month given by
// the year and month fields.
#include "reports/xshkreportwindow.h"

class QLabel;

class TxshkybbForm : public SalesReportWindow {
    Q_OBJECT
public:
    explicit TxshkybbForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;  // 年份
    QLineEdit* Edit2;  // 月份
    QLabel* Label4;    // 数量合计
    QLabel* Label5;    // 金额合计
    QLineEdit* Edit3;
    QLineEdit* Edit4;

    // Both year and month changes: the field that changed is tested for emptiness.
    void Edit1Change();
    void Edit2Change();
    // The opener's preparation: no kind, this year and month, totals "0.00".
    void PrepareForOpening();

protected:
    QLineEdit* totalField(int n) const override;
    void showQuantityTotals(bool shown) override;
    std::optional<reports::MonthRange> period(bool tell) const override;
    QString printedDate() const override;

private:
    void fieldChanged(QLineEdit* field);
};

extern TxshkybbForm* xshkybbForm;
