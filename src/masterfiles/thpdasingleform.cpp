/*
 * Lets the operator enter or change one goods item and writes it together with the prices of its
 * current stock. ThpdaForm fills the fields and sets FAddMode, FTypeId and, for a change, FEditId
 * before showing the dialog. The type comes from a chooser panel that sets FTypeId and Edit2 as a
 * pair. Saving checks the fields, closes the list's data set, writes in one transaction and
 * reopens the list whether or not the write succeeded.
 */
#include "masterfiles/thpdasingleform.h"

#include "data/transaction.h"
#include "masterfiles/goodsledger.h"
#include "masterfiles/goodslookup.h"
#include "masterfiles/goodstypetree.h"
#include "masterfiles/numberfield.h"
#include "masterfiles/thpdaform.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

ThpdasingleForm* hpdasingleForm = nullptr;

ThpdasingleForm::ThpdasingleForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("货品档案录入"));
    setFixedBorder(560, 330);
    setEnterMode(ui::EnterMode::NextControl);
    const char* labels[] = {"商品编号：", "商品类型：", "商品名称：", "商品型号：",
                            "单位：",     "原始库存：", "进货价格：", "销售价格："};
    // Runs parallel to labels: both need the same order and the eight entries the loop counts.
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8};
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(QString::fromUtf8(labels[i]), this);
        // Rows are 32 apart from 14, so Edit2, with i = 1, sits at 46, the height given to
        // SpeedButton1 below.
        label->setGeometry(16, 14 + i * 32, 80, 24);
        *edits[i] = new QLineEdit(this);
        (*edits[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        (*edits[i])->setGeometry(96, 14 + i * 32, 180, 24);
    }
    Edit2->setReadOnly(true);
    Edit2->setToolTip(QStringLiteral("点击后面按钮选择商品类型"));
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setGeometry(280, 46, 26, 24);
    for (QLineEdit* e : {Edit6, Edit7, Edit8}) ui::FilterNumericKey(e, ui::NumericKeys::Decimal);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(60, 284, 90, 30);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(170, 284, 90, 30);

    Panel2 = new QFrame(this);
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel2->setGeometry(316, 10, 234, 308);
    TreeView1 = new QTreeWidget(Panel2);
    TreeView1->setHeaderHidden(true);
    TreeView1->setGeometry(6, 6, 222, 254);
    BitBtn3 = new QPushButton(QStringLiteral("确认"), Panel2);
    BitBtn3->setGeometry(20, 268, 90, 30);
    BitBtn4 = new QPushButton(QStringLiteral("关闭"), Panel2);
    BitBtn4->setGeometry(124, 268, 90, 30);
    Panel2->hide();
    // Enter moves to the next control in this form, so no button may take it as its own press.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) b->setAutoDefault(false);
    setCancelButton(BitBtn4);  // Escape closes the open type chooser

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

QList<QLineEdit*> ThpdasingleForm::goodsFields() const { return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8}; }

void ThpdasingleForm::SpeedButton1Click() {
    // Ignored while the chooser is open, since building the tree again would lose the node
    // selected in it.
    if (Panel2->isVisible()) return;
    BuildGoodsTypeTree(TreeView1, ADODS_splx);
    Panel2->show();
}

void ThpdasingleForm::BitBtn3Click() {
    QTreeWidgetItem* node = TreeView1->currentItem();
    // Only a type without sub-types takes goods.
    if (!node || node->childCount() > 0) return;
    // The goods row stores both the type's number and its name, so the two must change together.
    FTypeId = NodeData(node).id;
    Edit2->setText(node->text(0));
    Panel2->hide();
}

// FTypeId and Edit2 keep the type they had before the chooser was opened.
void ThpdasingleForm::BitBtn4Click() { Panel2->hide(); }

void ThpdasingleForm::BitBtn1Click() {
    // Edit2 is read only and filled by the list form or the chooser, so text here also means that
    // FTypeId was set.
    if (Edit2->text().trimmed().isEmpty()) {
        ui::ShowError(QStringLiteral("商品类型不能为空！"));
        Edit2->setFocus();
        return;
    }
    if (Edit3->text().trimmed().isEmpty()) {
        ui::ShowError(QStringLiteral("商品名称不能为空！"));
        Edit3->setFocus();
        return;
    }
    for (QLineEdit* e : {Edit6, Edit7, Edit8}) {
        const QString t = e->text().trimmed();
        // An empty field or a lone minus sign counts as 0 and is shown as 0; other text goes on to
        // ReadNumberField.
        if (t.isEmpty() || t == QStringLiteral("-")) e->setText(QStringLiteral("0"));
    }
    // No value from any of the three reads ends the save before the database is touched.
    const std::optional<double> stock = ReadNumberField(Edit6, QStringLiteral("原始库存"));
    if (!stock) return;
    const std::optional<double> purchase = ReadNumberField(Edit7, QStringLiteral("进货价格"));
    if (!purchase) return;
    const std::optional<double> sales = ReadNumberField(Edit8, QStringLiteral("销售价格"));
    if (!sales) return;
    const QString code = Edit1->text().trimmed();
    // Trimmed once, so the goods row and the stock prices are written with the same type, name and
    // model.
    const GoodsTriple goods{Edit2->text().trimmed(), Edit3->text().trimmed(), Edit4->text().trimmed()};
    ThpdaForm* list = hpdaForm;
    try {
        // An empty code skips the lookup, so several new items may go without one.
        if (FAddMode == 1 && !code.isEmpty()) {
            ADOQ_findspbh.setParam(QStringLiteral("spbh"), code);
            if (FindsRow(ADOQ_findspbh)) {
                ui::ShowError(QStringLiteral("存在与其它商品相同的编号！"));
                Edit1->clear();
                Edit1->setFocus();
                return;
            }
        }
        // Comes after the duplicate check, so a refused code leaves the list open. From here on
        // each way out has to reopen it.
        list->ADODS_hpda.close();
        // The goods row and the prices of its current stock change together.
        db::Transaction transaction;
        db::Query write(FAddMode == 1 ? UQ_hpda_insert : UQ_hpda_modify);
        write.setParam(QStringLiteral("fjd"), FTypeId);
        write.setParam(QStringLiteral("spbh"), code);
        write.setParam(QStringLiteral("splx"), goods.type);
        write.setParam(QStringLiteral("spmc"), goods.name);
        write.setParam(QStringLiteral("spxh"), goods.model);
        write.setParam(QStringLiteral("dw"), Edit5->text().trimmed());
        write.setParam(QStringLiteral("yskc"), *stock);
        write.setParam(QStringLiteral("jhjg"), *purchase);
        write.setParam(QStringLiteral("xsjg"), *sales);
        // Only the update statement has a :bh parameter; the insert has no place for a key.
        if (FAddMode != 1) write.setParam(QStringLiteral("bh"), FEditId);
        write.execSQL();
        // Must run before the commit: if it fails, the goods row is not kept either.
        UpdateCurrentStockPrices(goods, *purchase, *sales);
        transaction.commit();
    } catch (const db::Error& e) {
        // Nothing was written; what was typed stays in the dialog.
        ui::ShowError(e.message());
        // Reopening may fail for the same reason as the save. The operator has already seen that
        // message, so a second error is dropped.
        try {
            list->OpenGoodsList();
        } catch (const db::Error&) {
        }
        return;
    }
    list->OpenGoodsList();
    list->ADODS_hpda.last();
    // Edit2 and FTypeId are both left alone, so the next insert carries a matching type name and
    // number.
    if (FAddMode == 1) {
        // The type stays for the next goods item.
        for (QLineEdit* e : {Edit1, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8}) e->clear();
        ui::ShowNotice(QStringLiteral("货品档案增加成功！"));
        Edit1->setFocus();
    } else {
        closeFromCode();
    }
}

void ThpdasingleForm::BitBtn2Click() { closeFromCode(); }
