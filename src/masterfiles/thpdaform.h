#pragma once
#include "common/rights.h"
#include "data/query.h"
#include "ui/form.h"

#include <QPointer>

#include <optional>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace ui {
class DataGrid;
}

// How the goods file is opened (FPickMode): for maintenance, or as the goods picker of
// one entry dialog, whose goods-code field receives the picked [商品编号].
enum GoodsPickMode : int {
    kGoodsMaintenance = 0,    // the main window's opener: a double-click modifies the row
    kPickForLineEntry = 1,    // goods-line entry dialog, TxsddsingleForm.Edit1
    kPickForBrowser = 2,      // document browser's add-line fields, TxsddcxxgdyForm.Edit10
    kPickForOpeningStock = 3, // opening-stock dialog, TqckcsingleForm.Edit1
    kPickForCollection = 4,   // collection line dialog, TxssksingleForm.Edit1
    kPickForQuotation = 5,    // quotation dialog, TbjdsingleForm.Edit4
};

inline const QString kGoodsFileRight = QStringLiteral("货品档案设置");

// The goods file: the goods-type tree on the left, the goods of the chosen type on
// the right; maintains both, prints and queries the list, and picks goods for the
// entry dialogs.
class ThpdaForm : public ui::Form {
    Q_OBJECT
public:
    explicit ThpdaForm(QWidget* parent = nullptr);

    int FPickMode = kGoodsMaintenance;
    int FTypeNodeIndex = -1;
    // In a pick mode: the caller's goods-code field and the code picked in this
    // opening (nothing until a row is picked).
    QPointer<QLineEdit> FPickTarget;
    std::optional<QString> FPickedCode;
    // Whether the operator may change types and goods here; the pick modes open the
    // window without the opener's check, so it is read from the goods-file right.
    bool FMaintenanceAllowed = true;

    QLineEdit* Edit1;         // type search
    QTreeWidget* TreeView1;
    QPushButton* BitBtn5;     // 增加类型
    QPushButton* BitBtn8;     // 修改类型
    QPushButton* BitBtn9;     // 删除类型
    ui::DataGrid* DBGrid1;
    QPushButton* BitBtn1;     // 增加
    QPushButton* BitBtn2;     // 修改
    QPushButton* BitBtn3;     // 删除
    QPushButton* BitBtn4;     // 打印
    QPushButton* BitBtn7;     // 查询
    QPushButton* BitBtn6;     // 退出

    db::Query ADODS_hpda{QStringLiteral("select * from [货品档案]")};
    db::Query ADODS_splx{QStringLiteral("select * from [商品类型]")};
    db::Query ADOQ_findgzqx{kRightsQuerySql};
    db::Query ADOQ_findsp{QStringLiteral("select [商品名称] from [货品档案] where [父结点]=:fjd")};

    // The entry protocol: goods opened sorted on the code, grid laid out, tree built,
    // search emptied, no type chosen, the mode and pick target set.
    void Prepare(int mode, QLineEdit* pickTarget = nullptr);
    // Opens the goods data set (sorted on the code) and lays out the grid.
    void OpenGoodsList();
    void LayoutGoodsGrid();
    QTreeWidgetItem* chosenTypeNode() const;

    void TreeView1MouseDown(QTreeWidgetItem* node);
    void Edit1KeyPress();  // Enter in the type search
    void BitBtn5Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn7Click();
    void BitBtn6Click();
    void DBGrid1DblClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void filterByType(int typeId);
    void closeGoodsList();
};

extern ThpdaForm* hpdaForm;

// Opens the goods file modally in a mode (OpenGoodsFile). In a pick mode a
// double-click on a goods row writes its [商品编号] into pickTarget (which runs the
// field's change handler, so the caller fills its other goods fields) and closes the
// window. Returns the picked code; nothing when the window closed without a pick,
// and always in maintenance.
std::optional<QString> OpenGoodsFile(int mode, QLineEdit* pickTarget = nullptr);
