#pragma once
#include "ui/form.h"

#include <QList>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace db {
class Query;
}
namespace ui {
class DataGrid;
class ToggleGroup;
class TogglePanel;
}  // namespace ui

// The shape the combined-query windows share: a strip of tabs, one list per tab, the grid
// with the quantity and amount totals, and the buttons 选择查询条件 / 报表打印 / 退出. The
// lists open only through the condition dialog; a tab change closes the shown list;
// leaving drops the filters of every list and closes them. The totals always add up the
// rows the grid shows: they are recomputed after every condition dialog (confirmed or
// cancelled) and every tab change, "0.00" while the grid is empty.
class CombinedQueryForm : public ui::Form {
    Q_OBJECT
public:
    // firstMode: the condition dialog's mode of tab 1.
    CombinedQueryForm(const QString& caption, int firstMode, const QStringList& tabCaptions, QWidget* parent = nullptr);
    ~CombinedQueryForm() override;

    int FCurrentTab = 1;

    ui::DataGrid* DBGrid1;
    QLineEdit* Edit1;  // 数量合计
    QLineEdit* Edit2;  // 金额合计
    QPushButton* BitBtn1;  // 选择查询条件
    QPushButton* BitBtn2;  // 报表打印
    QPushButton* BitBtn4;  // 退出

    int tabCount() const { return int(tabs_.size()); }
    int firstMode() const { return firstMode_; }
    ui::TogglePanel* tabPanel(int tab) const { return tabs_.value(tab - 1); }
    // The list of a tab (1-based); null outside the window's tabs.
    virtual db::Query* listOfTab(int tab) const = 0;

    // The columns a tab's totals add up; an empty quantity field keeps that total at 0.
    struct TotalFields {
        QString quantity;
        QString amount;
    };
    virtual TotalFields totalFieldsOfTab(int tab) const;
    // Writes the totals of the list the grid shows into Edit1 and Edit2.
    void ShowTotals();

    // The opener's preparation: totals "0.00", tab 1 chosen.
    void PrepareOpening();
    // A tab panel's click.
    void TabClick(int tab);
    // Clears the filter-active flag of every list and closes them.
    void DropLists();
    // Clears the filter-active flag of every list, open or closed.
    void ClearListFilters();

    virtual void BitBtn1Click();      // the condition dialog for the current tab
    virtual void BitBtn2Click() = 0;  // print the current tab
    void BitBtn4Click();

    // The window whose tab the condition dialog's mode belongs to; null when none.
    static CombinedQueryForm* ofMode(int mode);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Derived windows call this once their lists exist: the grid shows tab 1's list.
    void bindFirstList();

private:
    int firstMode_;
    QList<ui::TogglePanel*> tabs_;
    ui::ToggleGroup* tabGroup_;
};
