#pragma once
#include "data/query.h"
#include "ui/form.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

// The goods dialog: adds a goods item (staying open for the next one of the same
// type) or changes one; the type is chosen from its own copy of the type tree.
class ThpdasingleForm : public ui::Form {
    Q_OBJECT
public:
    explicit ThpdasingleForm(QWidget* parent = nullptr);

    int FAddMode = 1;
    int FEditId = 0;
    int FTypeId = 0;  // -1 from 增加 until a type is chosen

    QLineEdit* Edit1;  // 商品编号
    QLineEdit* Edit2;  // 商品类型 (read only)
    QToolButton* SpeedButton1;
    QLineEdit* Edit3;  // 商品名称
    QLineEdit* Edit4;  // 商品型号
    QLineEdit* Edit5;  // 单位
    QLineEdit* Edit6;  // 原始库存
    QLineEdit* Edit7;  // 进货价格
    QLineEdit* Edit8;  // 销售价格
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消
    // The type chooser.
    QFrame* Panel2;
    QTreeWidget* TreeView1;
    QPushButton* BitBtn3;  // 确认
    QPushButton* BitBtn4;  // 关闭

    db::Query ADODS_splx{QStringLiteral("select * from [商品类型]")};
    db::Query ADOQ_findspbh{QStringLiteral("select [商品编号] from [货品档案] where [商品编号]=:spbh")};
    const QString UQ_hpda_insert = QStringLiteral(
        "insert into [货品档案] ([父结点],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[原始库存],[进货价格],"
        "[销售价格]) values(:fjd,:spbh,:splx,:spmc,:spxh,:dw,:yskc,:jhjg,:xsjg)");
    const QString UQ_hpda_modify = QStringLiteral(
        "update [货品档案] set [父结点]=:fjd,[商品编号]=:spbh,[商品类型]=:splx,[商品名称]=:spmc,[商品型号]=:spxh,"
        "[单位]=:dw,[原始库存]=:yskc,[进货价格]=:jhjg,[销售价格]=:xsjg where [编号]=:bh");

    // The eight goods fields.
    QList<QLineEdit*> goodsFields() const;

    void SpeedButton1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn2Click();
};

extern ThpdasingleForm* hpdasingleForm;
