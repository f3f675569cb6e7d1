#pragma once
#include "data/query.h"
#include "ui/form.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
namespace ui {
class DataGrid;
}

// The quotation: the goods quoted to one customer with unit, price and description.
// Every row is written the moment its dialog is confirmed or its deletion is.
class TbjdForm : public ui::Form {
    Q_OBJECT
public:
    explicit TbjdForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;  // 客户名称 (free text)
    QToolButton* SpeedButton1;
    QListWidget* ListBox1;
    ui::DataGrid* DBGrid1;
    QPushButton* BitBtn1;  // 增加
    QPushButton* BitBtn2;  // 修改
    QPushButton* BitBtn3;  // 删除
    QPushButton* BitBtn4;  // 打印
    QPushButton* BitBtn6;  // 退出

    db::Query ADOQ_bjd{QStringLiteral("select [编号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[单价],[货品描述] "
                                      "from [报价单] where [客户名称]=:khmc order by [编号]")};
    db::Query ADODS_khmc{QStringLiteral("select [单位名称] from [往来单位]")};

    // The entry protocol: no customer, the list closed.
    void Prepare();
    // Reopens the list for the customer it was last opened for and lays out the grid.
    void ReopenList();

    void Edit1Change();
    void SpeedButton1Click();
    void ListBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();  // also a double click on a row
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void FormClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The customer is given; otherwise says so and focuses it.
    bool customerGiven();
};

extern TbjdForm* bjdForm;
