#pragma once
// The stock query and statistics (货品库存查询统计): the current stock with its value,
// for one warehouse or all, at the purchase or the sales price, with totals.
#include "data/query.h"
#include "ui/form.h"

class QLineEdit;
class QPushButton;
class DropDownComboBox;
namespace ui {
class DataGrid;
class TogglePanel;
class ToggleGroup;
}

class ThpkccxtjForm : public ui::Form {
    Q_OBJECT
public:
    explicit ThpkccxtjForm(QWidget* parent = nullptr);

    int FWarehouseScope = 2;  // 1 the warehouse of ComboBox1, 2 all
    int FPriceBasis = 1;      // 1 purchase price, 2 sales price

    DropDownComboBox* ComboBox1;
    ui::TogglePanel* Panel4;  // 单个仓库核算
    ui::TogglePanel* Panel3;  // 所有仓库汇总核算
    ui::TogglePanel* Panel6;  // 按进货价
    ui::TogglePanel* Panel7;  // 按销售价
    QLineEdit* Edit1;  // 库存数量总计
    QLineEdit* Edit2;  // 库存金额总计
    QLineEdit* Edit3;  // 本类数量合计
    QLineEdit* Edit4;  // 本类金额合计
    ui::DataGrid* DBGrid1;
    QPushButton* BitBtn1;  // 打印
    QPushButton* BitBtn2;  // 查询
    QPushButton* BitBtn4;  // 退出

    // One warehouse, valued in the database to two decimals (halves to even).
    db::Query ADOQ_ckhs1;
    db::Query ADOQ_ckhs2;
    // All warehouses, one row per goods item and warehouse; texts set by the opener.
    db::Query ADODS_ckhs1;
    db::Query ADODS_ckhs2;
    // The list the grid shows (the data source of DBGrid1).
    db::Query* DS_ckqd = nullptr;

    // The opener's preparation: totals "0.00", box emptied, all warehouses at the
    // purchase price, both all-warehouse lists read now and the purchase list shown.
    void Prepare();

    void Panel3Click();
    void Panel4Click();
    void Panel6Click();
    void Panel7Click();
    void ComboBox1Change();
    void BitBtn1Click();  // print
    void BitBtn2Click();  // the condition dialog
    void BitBtn4Click();

    // Shows a list: bound to the grid, sorted, titles centred, the column widths
    // given (columns past them keep theirs), totalled.
    void Show(db::Query& list, const QList<int>& widths);
    static const QList<int> kListWidths;  // the first eight columns
    // Totals of the shown list's visible rows into the four fields.
    void Totals();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();
    void closeLists();

    ui::ToggleGroup* scopeGroup_;
    ui::ToggleGroup* priceGroup_;
};
extern ThpkccxtjForm* hpkccxtjForm;
