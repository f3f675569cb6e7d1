#pragma once
#include "reports/hwjcwindow.h"

// 货物进出情况月报表: for the month of the year and month fields, per goods item the
// month's quantity and amount.
class ThwjcybbForm : public GoodsReportWindow {
    Q_OBJECT
public:
    explicit ThwjcybbForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;  // 年份 (digits and backspace)
    QLineEdit* Edit2;  // 月份 (digits and backspace)
    QLineEdit* Edit3;  // 本月数量合计
    QLineEdit* Edit4;  // 本月金额合计

    void Edit1Change();
    void Edit2Change();

    // The monthly scratch table of a kind, e.g. 入库单月报表临时表.
    static QString ScratchTableOf(const GoodsReportKind& kind);
    // Its two value columns: 本月 quantity and amount.
    static QStringList ValueColumnsOf(const GoodsReportKind& kind);

protected:
    std::optional<reports::MonthRange> period() override;
    QString kindCaption(const GoodsReportKind& kind) const override { return kind.word + "情况月报表"; }
    QString scratchTableOf(const GoodsReportKind& kind) const override { return ScratchTableOf(kind); }
    reports::ScratchTable scratchOf(const GoodsReportKind& kind) const override;
    QString sourceDateColumn(const GoodsReportKind&) const override { return {}; }
    QStringList valueColumns(const GoodsReportKind& kind) const override { return ValueColumnsOf(kind); }
    QList<QLineEdit*> totals() const override { return {Edit3, Edit4}; }
    QList<int> gridWidths() const override { return {80, 80, 100, 100, 60, 100, 100}; }
    bool showsProgress(Trigger) const override { return true; }
    QString emptyMessage(Trigger trigger) const override;
    void print(const GoodsReportKind& kind, db::Query& result) override;
};

extern ThwjcybbForm* hwjcybbForm;
