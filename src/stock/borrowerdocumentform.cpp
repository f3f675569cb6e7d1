/*
 * Adds a borrower box, a warehouse box and the footer edits to the date, number and grid that the
 * base constructor has already made. The caption and two column titles come from the derived
 * window; the button opens the borrower list for maintenance.
 */
#include "stock/borrowerdocumentform.h"

#include "masterfiles/jhhrform.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

BorrowerDocumentForm::BorrowerDocumentForm(const GoodsDocumentKind& kind, const QString& caption, const char* dateTitle,
                                           const char* personTitle, QWidget* parent)
    : GoodsDocumentForm(kind, parent) {
    setWindowTitle(caption);
    setFixedBorder(800, 480);

    Edit2 = make<QLineEdit>("Edit2");
    ComboBox1 = makeBorrowerBox("ComboBox1");
    ComboBox2 = makeWarehouseBox("ComboBox2");
    placeHeaderRow(10, {{dateTitle, 10, 110, DateEdit1},
                        {"凭证号", 125, 130, Edit1},
                        {"原凭证号", 260, 120, Edit2},
                        {personTitle, 385, 120, ComboBox1},
                        {"仓库", 510, 120, ComboBox2}});
    BitBtn1 = make<QPushButton>("BitBtn1", QStringLiteral("人员设置"));
    BitBtn1->setGeometry(640, 30, 70, 28);
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    DBGrid1->setGeometry(10, 66, 780, 300);

    Edit3 = make<QLineEdit>("Edit3");
    Edit4 = make<QLineEdit>("Edit4");
    Edit5 = make<QLineEdit>("Edit5");
    placeFooter(376, {{"操作员", &Edit3}, {"数量合计", &Edit4}, {"金额合计", &Edit5}});
    // Must come last: it finds the operator and total edits by object name, and control() throws
    // when one has not been created yet.
    FormCreate();
}

void BorrowerDocumentForm::BitBtn1Click() { jhhrForm->Open(); }
