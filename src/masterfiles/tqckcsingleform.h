#pragma once
#include "data/query.h"
#include "ui/form.h"

class DropDownComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// The opening-stock dialog: the goods item by cascade, code or picker, the warehouse,
// the quantity. Its save writes the row and shifts the ledger in one transaction.
class TqckcsingleForm : public ui::Form {
    Q_OBJECT
public:
    explicit TqckcsingleForm(QWidget* parent = nullptr);

    int FAddMode = 1;
    int FEditId = 0;

    QLineEdit* Edit1;  // 商品编号
    QToolButton* SpeedButton1;  // 快速查找
    DropDownComboBox* ComboBox1;  // 商品类型
    DropDownComboBox* ComboBox2;  // 商品名称
    DropDownComboBox* ComboBox3;  // 商品型号
    QLineEdit* Edit3;  // 仓库编号
    DropDownComboBox* ComboBox4;  // 存放仓库
    QLineEdit* Edit2;  // 单位
    QLineEdit* Edit4;  // 期初库存
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    db::Query ADOQ_findckbh{QStringLiteral("select [仓库编号] from [仓库设置] where [仓库名称]=:ckmc")};
    db::Query ADOQ_findckmc{QStringLiteral("select [仓库名称] from [仓库设置] where [仓库编号]=:ckbh")};
    db::Query ADOQ_findsame{QStringLiteral(
        "select [商品类型] from [期初库存] where [商品类型]=:splx and [商品名称]=:spmc and [商品型号]=:spxh and "
        "[存放仓库]=:cfck")};
    const QString UQ_qckc_insert = QStringLiteral(
        "insert into [期初库存] ([商品编号],[商品类型],[商品名称],[商品型号],[单位],[仓库编号],[存放仓库],[期初库存]) "
        "values(:spbh,:splx,:spmc,:spxh,:dw,:ckbh,:cfck,:qckc)");
    const QString UQ_qckc_modify = QStringLiteral(
        "update [期初库存] set [商品编号]=:spbh,[商品类型]=:splx,[商品名称]=:spmc,[商品型号]=:spxh,[单位]=:dw,"
        "[仓库编号]=:ckbh,[存放仓库]=:cfck,[期初库存]=:qckc where [编号]=:bh");

    // Empties the eight fields (the combo boxes without running their handlers).
    void ClearFields();
    // The goods and warehouse controls (and the picker): enabled to add, fixed to modify.
    void SetIdentityEnabled(bool enabled);

    void ComboBox1DropDown();
    void ComboBox2DropDown();
    void ComboBox3DropDown();
    void ComboBox4DropDown();
    void ComboBox1Change();  // the operator changed the type
    void ComboBox2Change();  // the operator changed the name
    void ComboBox3Click(const QString& model);
    void ComboBox4Change();
    void Edit1Change();
    void Edit3Change();
    void SpeedButton1Click();
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TqckcsingleForm* qckcsingleForm;
