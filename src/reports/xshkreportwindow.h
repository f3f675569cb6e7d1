#pragma once
// What the daily and the monthly sales and collection reports share: the four kind
// panels over FReportKind, the grid on the chosen kind's scratch table, the
// computation of a kind over a month and the print of the current content.
#include "data/query.h"
#include "reports/xshkkinds.h"
#include "ui/form.h"

#include <array>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
class QWidget;
namespace ui {
class DataGrid;
class ProgressScope;
class TogglePanel;
class ToggleGroup;
}  // namespace ui

class SalesReportWindow : public ui::Form {
    Q_OBJECT
public:
    ~SalesReportWindow() override;

    int FReportKind = 0;  // 0 none chosen, 1 to 4 the kinds

    ui::TogglePanel* Panel3;  // goods sales
    ui::TogglePanel* Panel4;  // goods collection
    ui::TogglePanel* Panel5;  // customer sales
    ui::TogglePanel* Panel6;  // customer collection
    ui::DataGrid* DBGrid1;
    QPushButton* BitBtn1;  // 报表打印
    QPushButton* BitBtn4;  // 退出

    // The scratch data set of kind 1 to 4 (open after a computation that found lines).
    db::Query& scratchSet(int kind) { return *scratch_.at(size_t(kind - 1)); }
    // The kind's panel click (a click on the chosen kind does nothing).
    void PanelClick(int kind);
    // The opener's reset: no kind chosen, every panel in the normal look.
    void ResetKind();
    void BitBtn1Click();
    void BitBtn4Click();

protected:
    SalesReportWindow(xshk::Period period, QWidget* parent);
    // Puts the four kind panels onto their (teal) holder, two columns of two.
    void buildKindPanels(QWidget* holder);
    void buildButtons(int y);

    // The totals field n (Edit1 .. Edit4) of the window; null where it has none.
    virtual QLineEdit* totalField(int n) const = 0;
    virtual void showQuantityTotals(bool shown) = 0;
    // The chosen period, or nothing (after telling the operator) when it makes no month.
    virtual std::optional<reports::MonthRange> period(bool tell) const = 0;
    virtual std::optional<QDate> day() const { return std::nullopt; }
    virtual QString printedDate() const = 0;

    const xshk::Kind& kind(int k) const { return xshk::KindOf(period_, k); }
    void closeScratchSets();
    void zeroTotals();
    // Kind k over the month: its scratch table refilled, totals, the grid. False when
    // the month has no lines (the table, grid and totals then stay empty).
    bool compute(int k, const reports::MonthRange& range);
    // A kind chosen by its panel: totals and their visibility, the computation under
    // the progress window, the empty-month message.
    void kindChosen(int k);

private:
    xshk::Period period_;
    ui::ToggleGroup* kinds_;
    int acceptedKind_ = 0;  // the kind before a click, to go back to when it is refused
    std::array<std::unique_ptr<db::Query>, 4> scratch_;
    db::Query source_;
};

// The progress window's statistics texts.
void ShowStatisticsProgress(std::optional<ui::ProgressScope>& scope);
