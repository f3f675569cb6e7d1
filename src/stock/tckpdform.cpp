/*
 * Sets up the stocktake window on the shared price-basis layout; the constructor adds no fields
 * and just places the inherited ones in one header row.
 */
#include "stock/tckpdform.h"

#include "stock/goodsdocuments.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"

#include <QComboBox>
#include <QLineEdit>

TckpdForm* ckpdForm = nullptr;

TckpdForm::TckpdForm(QWidget* parent) : PriceBasisDocumentForm(kStocktakeKind, QStringLiteral("仓库盘点数据录入"), parent) {
    placeHeaderRow(10, {{"盘点日期", 10, 110, DateEdit1},
                        {"凭证号", 125, 140, Edit1},
                        {"原凭证号", 270, 150, Edit2},
                        {"仓库", 425, 150, ComboBox1}});
}
