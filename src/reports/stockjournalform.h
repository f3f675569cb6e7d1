#pragma once
// The window both warehouse stock journals share: period, warehouse and the two mode
// groups at the top, the run button, the grid of [临时库存记帐单] and print, filter
// and exit under it. The daily and the monthly journal differ in their period field
// and in the data of StockJournalKind.
#include "data/query.h"
#include "ui/form.h"
#include "ui/messagebox.h"

#include <QDate>

#include <optional>
#include <utility>

class QComboBox;
class QPushButton;
class DropDownComboBox;
class TckkcrjzreportForm;
namespace ui {
class DataGrid;
class TogglePanel;
class ToggleGroup;
class Panel;
}

struct StockJournalKind {
    QString caption;
    QString noDataMessage;
    QString titleWord;  // after the company name in the printed title
    int callerKind;     // the filter dialog's FCallerKind
    ui::MessageKind warehouseRefusal;  // of 单个仓库 with an empty warehouse box
    bool frameActs;                    // the frame around the scope panels acts as 单个仓库
};

class StockJournalForm : public ui::Form {
    Q_OBJECT
public:
    StockJournalForm(const StockJournalKind& kind, QWidget* parent = nullptr);
    const StockJournalKind& kind() const { return kind_; }

    int FPriceBasis = 1;
    int FWarehouseScope = 2;

    DropDownComboBox* ComboBox1;
    ui::Panel* Panel7;  // frame of the price panels
    ui::TogglePanel* Panel2;
    ui::TogglePanel* Panel3;
    ui::TogglePanel* Panel8;  // frame of the scope panels
    ui::TogglePanel* Panel4;
    ui::TogglePanel* Panel5;
    ui::DataGrid* DBGrid1;
    QPushButton* BitBtn1;  // 开始统计
    QPushButton* BitBtn2;  // 报表打印
    QPushButton* BitBtn3;  // 查询
    QPushButton* BitBtn5;  // 退出

    db::Query ADODS_kcjzd{QStringLiteral("select * from [临时库存记帐单]")};

    // The opener's set-up of the mode fields and panel looks.
    void setModes(int priceBasis, int warehouseScope);

    void BitBtn1Click();  // the run
    void BitBtn2Click();  // the print
    void BitBtn3Click();  // the filter dialog
    void BitBtn5Click();
    void Panel2Click();
    void Panel3Click();
    void Panel4Click();
    void Panel5Click();
    void Panel8Click();

    // After the result is opened: titles centred, the journal's column widths.
    void LayoutResult();

protected:
    // The period [begin, end) of a run; nothing (after telling the operator) when the
    // period fields give no date.
    virtual std::optional<std::pair<QDate, QDate>> period() = 0;
    // The period of the fields as printed under the title.
    virtual QString printedPeriod() const = 0;
    // The top frame's row of period fields (left of the warehouse box).
    QWidget* periodArea;

    void closeEvent(QCloseEvent* event) override;

private:
    void chooseOneWarehouse(ui::MessageKind refusal);
    void modeChanged();
    void closeResult();

    const StockJournalKind& kind_;
    QString runPeriod_;  // the printed period of the rows the last run computed
    ui::ToggleGroup* priceGroup_;
    ui::ToggleGroup* scopeGroup_;
};
