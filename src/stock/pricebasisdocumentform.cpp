/*
 * Builds the common body of a document window whose prices can follow either the purchase or the
 * sales price, chosen with two toggle panels. Lines, totals, printing and saving on exit come from
 * the base form, to which the buttons are connected.
 */
#include "stock/pricebasisdocumentform.h"

#include "ui/datagrid.h"
#include "ui/togglepanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

PriceBasisDocumentForm::PriceBasisDocumentForm(const GoodsDocumentKind& kind, const QString& caption, QWidget* parent)
    : GoodsDocumentForm(kind, parent) {
    setWindowTitle(caption);
    setFixedBorder(800, 480);

    Edit2 = make<QLineEdit>("Edit2");
    ComboBox1 = makeWarehouseBox("ComboBox1");
    Panel3 = make<ui::TogglePanel>("Panel3", QStringLiteral("按进货价"));
    Panel3->setGeometry(610, 30, 85, 26);
    Panel4 = make<ui::TogglePanel>("Panel4", QStringLiteral("按销售价"));
    Panel4->setGeometry(700, 30, 85, 26);
    // Needs both panels to exist already. They sit at the right end of the header strip, ending 10
    // pixels above the grid.
    setupPriceBasis(Panel3, Panel4);
    DBGrid1->setGeometry(10, 66, 780, 300);

    Edit3 = make<QLineEdit>("Edit3");
    Edit4 = make<QLineEdit>("Edit4");
    Edit5 = make<QLineEdit>("Edit5");
    placeFooter(376, {{"操作员", &Edit3}, {"数量合计", &Edit4}, {"金额合计", &Edit5}});
    placeButtons(420, {{"增加", &BitBtn1, [this] { AddLine(); }},
                       {"修改", &BitBtn2, [this] { ModifyLine(); }},
                       {"删除", &BitBtn3, [this] { DeleteLine(); }},
                       {"打印", &BitBtn4, [this] { PrintDocument(); }},
                       {"退出", &BitBtn6, [this] { SaveDocumentOnExit(); }}});
    // Comes last because it initialises a window whose controls must all be present.
    FormCreate();
}
