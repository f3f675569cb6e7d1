#pragma once
#include "data/query.h"
#include "ui/form.h"

#include <QList>
#include <QString>
#include <array>

class QPushButton;
namespace ui {
class DataGrid;
class Panel;
class TogglePanel;
class ToggleGroup;
}  // namespace ui

// What the six tabs of the money-flow query differ in, besides what the money kind
// itself says (table, counterparty, item columns): tab caption, printed title, the
// list and the counterparty choices.
struct MoneyQueryTab {
    int tab = 0;            // FCurrentTab, equal to the money kind
    QString caption;        // "一般费用查询"
    QString printTitle;     // "一般费用查询单"
    QString listName;       // "ADOQ_ybfycx"
    QString partnerName;    // "ADOQ_ybfykhmc"
    QString table;          // [一般费用单]
    QString partnerColumn;  // [收费单位]
    QString itemNumberColumn;  // [费用项目编号]; empty on tabs 5 and 6
    QString itemNameColumn;    // [费用项目名称]; empty on tabs 5 and 6
    QString itemMaster;        // [费用类型], [其它收入], [银行帐户]
    bool hasItems() const { return !itemNameColumn.isEmpty(); }
    QString listSql() const;     // the lines of the date range
    QString partnerSql() const;  // the distinct counterparties of the date range
    QList<int> gridWidths() const;
};

// The six tabs in FCurrentTab order; MoneyQueryTabOf throws std::out_of_range past 1..6.
const QList<MoneyQueryTab>& MoneyQueryTabs();
const MoneyQueryTab& MoneyQueryTabOf(int tab);

// The money-flow combined query: the stored lines of one money document kind per
// tab, narrowed by the condition window TqlcxtjForm, and their print.
class TqlglzhcxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TqlglzhcxForm(QWidget* parent = nullptr);

    int FCurrentTab = 1;

    ui::Panel* Panel1;  // the tab strip
    std::array<ui::TogglePanel*, 6> tabPanels{};  // Panel2 .. Panel7
    QPushButton* BitBtn1;  // 选择查询条件
    ui::Panel* Panel8;
    ui::DataGrid* DBGrid1;
    QPushButton* BitBtn2;  // 报表打印
    QPushButton* BitBtn4;  // 退出

    db::Query ADOQ_ybfycx, ADOQ_qtsrcx, ADOQ_yfzkcx, ADOQ_yszkcx, ADOQ_yhjscx, ADOQ_xjjscx;

    // The list of a tab (1..6); null for any other number.
    db::Query* listOf(int tab);
    // The list the grid shows (DS_qlcx).
    db::Query* shownList() const;
    // DS_qlcx taking another list.
    void bindShownList(db::Query* list);

    // The opener: tab 1 chosen, then shown modally by OpenModule.
    void PrepareOpen();
    void PanelClick(int tab);  // Panel2Click .. Panel7Click
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn4Click();
    // Clears the filter-active flag of all six lists; closing also closes them.
    void ClearListFilters();
    void FormClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ui::ToggleGroup* tabs_;
};

extern TqlglzhcxForm* qlglzhcxForm;
