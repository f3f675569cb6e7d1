#pragma once
#include "reports/hwjcwindow.h"

namespace ui {
class DateEdit;
}

// 货物进出情况日报表: for the day in DateEdit1, per goods item the quantity and amount
// of the day and of its whole calendar month.
class ThwjcrbbForm : public GoodsReportWindow {
    Q_OBJECT
public:
    explicit ThwjcrbbForm(QWidget* parent = nullptr);

    ui::DateEdit* DateEdit1;  // 日    期
    QLineEdit* Edit1;  // 当日数量合计
    QLineEdit* Edit2;  // 当日金额合计
    QLineEdit* Edit3;  // 本月数量合计
    QLineEdit* Edit4;  // 本月金额合计

    void DateEdit1Change();

    // The daily scratch table of a kind, e.g. 入库单日报表临时表.
    static QString ScratchTableOf(const GoodsReportKind& kind);
    // Its four value columns: 当日, then 本月, quantity and amount.
    static QStringList ValueColumnsOf(const GoodsReportKind& kind);

protected:
    std::optional<reports::MonthRange> period() override;
    QString kindCaption(const GoodsReportKind& kind) const override { return kind.word + "情况日报表"; }
    QString scratchTableOf(const GoodsReportKind& kind) const override { return ScratchTableOf(kind); }
    reports::ScratchTable scratchOf(const GoodsReportKind& kind) const override;
    QString sourceDateColumn(const GoodsReportKind& kind) const override { return "[" + kind.dateColumn + "],"; }
    QStringList valueColumns(const GoodsReportKind& kind) const override { return ValueColumnsOf(kind); }
    QList<QLineEdit*> totals() const override { return {Edit1, Edit2, Edit3, Edit4}; }
    QList<int> gridWidths() const override { return {80, 80, 100, 100, 60, 100, 100, 100, 100}; }
    bool showsProgress(Trigger trigger) const override { return trigger != Trigger::Period; }
    QString emptyMessage(Trigger) const override { return {}; }
    void print(const GoodsReportKind& kind, db::Query& result) override;
};

extern ThwjcrbbForm* hwjcrbbForm;
