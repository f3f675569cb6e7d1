#pragma once
// The goods in/out report window pattern shared by the daily and the monthly report:
// one warehouse or all, three kinds (receipts, issues, returns to stock), each
// computed into its own scratch table on every change of an input, shown in a grid
// with totals and printed from that table.
#include "data/query.h"
#include "reports/aggregate.h"
#include "ui/form.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class DropDownComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ui {
class DataGrid;
class Panel;
class TogglePanel;
}  // namespace ui

// One kind of the goods reports: the documents it reads and the word in its names.
struct GoodsReportKind {
    int kind;             // FReportKind: 1 入库, 2 出库, 3 退库
    QString word;         // "入库": in the captions, scratch tables and value columns
    QString sourceTable;  // the document table
    QString dateColumn;   // its date column
};
// kind 1 to 3.
const GoodsReportKind& GoodsReportKindOf(int kind);

class GoodsReportWindow : public ui::Form {
    Q_OBJECT
public:
    int FWarehouseScope = 2;  // 1 one warehouse (ComboBox1), 2 all
    int FReportKind = 0;      // 0 none chosen, else GoodsReportKind::kind

    DropDownComboBox* ComboBox1;  // 仓库名称
    ui::Panel* Panel4;
    ui::TogglePanel* Panel5;  // 单个仓库
    ui::TogglePanel* Panel6;  // 所有仓库
    ui::Panel* Panel7;
    ui::TogglePanel* Panel8;   // kind 1
    ui::TogglePanel* Panel9;   // kind 2
    ui::TogglePanel* Panel10;  // kind 3
    ui::DataGrid* DBGrid1;
    QPushButton* BitBtn1;  // 报表打印
    QPushButton* BitBtn4;  // 退出

    // The result data set of a kind: every column of its scratch table.
    db::Query& resultOf(int kind) { return *results_[kind - 1]; }

    void Panel8Click() { KindClick(1); }
    void Panel9Click() { KindClick(2); }
    void Panel10Click() { KindClick(3); }
    void Panel5Click();
    void Panel6Click();
    void ComboBox1Change();
    void ComboBox1DropDown();
    void BitBtn1Click();
    void BitBtn4Click();

    // The opener's preparation after the period fields are written: no warehouse, all
    // warehouses, no kind, the panels to match.
    void ResetChoices();

protected:
    enum class Trigger { Kind, Scope, Warehouse, Period };

    GoodsReportWindow(const QString& caption, QWidget* parent);
    // Builds the controls; the subclass's period fields go into the layout given.
    void buildControls(const std::function<void(QVBoxLayout*)>& periodFields);

    // The month of the computation, or nothing (after telling the operator).
    virtual std::optional<reports::MonthRange> period() = 0;
    virtual QString kindCaption(const GoodsReportKind& kind) const = 0;
    virtual QString scratchTableOf(const GoodsReportKind& kind) const = 0;
    virtual reports::ScratchTable scratchOf(const GoodsReportKind& kind) const = 0;
    // The source columns besides the goods columns, quantity and amount.
    virtual QString sourceDateColumn(const GoodsReportKind& kind) const = 0;
    virtual QStringList valueColumns(const GoodsReportKind& kind) const = 0;
    virtual QList<QLineEdit*> totals() const = 0;
    virtual QList<int> gridWidths() const = 0;
    // Does the trigger show the progress window; is an empty month told (and how).
    virtual bool showsProgress(Trigger trigger) const = 0;
    virtual QString emptyMessage(Trigger trigger) const = 0;
    virtual void print(const GoodsReportKind& kind, db::Query& result) = 0;

    // Runs the kind in FReportKind for the current inputs.
    void Recompute(Trigger trigger);
    void ClearResults();
    void closeEvent(QCloseEvent* event) override;

private:
    void KindClick(int kind);
    void showScope();
    void showKind();

    std::array<std::unique_ptr<db::Query>, 3> results_;
};
