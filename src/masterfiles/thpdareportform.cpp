/*
 * Describes the printed goods list: the constructor passes the report's name to the base class and
 * its eight columns to the shared list builder. The rows come from the data set that ThpdaForm
 * hands over when it prints.
 */
#include "masterfiles/thpdareportform.h"

#include "masterfiles/listreport.h"

ThpdareportForm* hpdareportForm = nullptr;

ThpdareportForm::ThpdareportForm(QWidget* parent)
    : report::ReportForm(QStringLiteral("货品档案报表"), QStringLiteral("QRLabel12"), parent) {
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The title label's name is given to the base class and here, so change both together. Stock
    // prints with two decimals and prices with four: 12.5 becomes 12.5000.
    BuildMasterListReport(QuickRep1, report::Orientation::Portrait, QStringLiteral("QRLabel12"),
                          {{QStringLiteral("商品编号"), QStringLiteral("商品编号"), 22},
                           {QStringLiteral("商品类型"), QStringLiteral("商品类型"), 26},
                           {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 30},
                           {QStringLiteral("商品型号"), QStringLiteral("商品型号"), 26},
                           {QStringLiteral("单位"), QStringLiteral("单位"), 14},
                           {QStringLiteral("原始库存"), QStringLiteral("原始库存"), 24, QStringLiteral("0.00"), right},
                           {QStringLiteral("进货价格"), QStringLiteral("进货价格"), 24, QStringLiteral("0.0000"), right},
                           {QStringLiteral("销售价格"), QStringLiteral("销售价格"), 24, QStringLiteral("0.0000"), right}});
}
