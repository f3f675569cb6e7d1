/*
 * Runs the goods file window: a type tree that filters a goods list, buttons that maintain both,
 * and a mode in which the window only serves to pick a goods code. OpenGoodsFile is the way in:
 * Prepare resets the shared form, ShowModal runs it, and the code left in FPickedCode is returned.
 * The tree and the search field both set FTypeNodeIndex and the filter on ADODS_hpda, the data set
 * behind the grid, the printout and the dialogs. Closing the window drops that filter, which
 * Prepare relies on.
 */
#include "masterfiles/thpdaform.h"

#include "common/format.h"
#include "masterfiles/crudlist.h"
#include "masterfiles/goodslookup.h"
#include "masterfiles/goodstypetree.h"
#include "masterfiles/teditlbform.h"
#include "masterfiles/thpdacxform.h"
#include "masterfiles/thpdareportform.h"
#include "masterfiles/thpdasingleform.h"
#include "report/reportform.h"
#include "shell/loginform.h"
#include "ui/datagrid.h"
#include "ui/messagebox.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

// Must point to the form before OpenGoodsFile or the goods dialog's save runs, since both use it
// without a check.
ThpdaForm* hpdaForm = nullptr;

namespace {

QPushButton* makeButton(QWidget* parent, const QString& caption, const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    // In a Qt dialog Enter can press an auto-default button, so this is turned off to leave Enter
    // to the type search.
    button->setAutoDefault(false);
    return button;
}

// A price or stock figure in the goods dialog: empty when 0.
QString figureText(const QString& pattern, double value) { return value == 0 ? QString() : FormatFloat(pattern, value); }

}  // namespace

ThpdaForm::ThpdaForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("货品档案设置"));
    setFixedBorder(820, 520);

    auto* typeSide = new QFrame(this);
    typeSide->setGeometry(8, 8, 220, 504);
    typeSide->setFrameShape(QFrame::StyledPanel);
    Edit1 = new QLineEdit(typeSide);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(6, 6, 208, 24);
    Edit1->setToolTip(QStringLiteral("输入类别名称按回车键查询"));
    Edit1->setPlaceholderText(Edit1->toolTip());
    TreeView1 = new QTreeWidget(typeSide);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setGeometry(6, 36, 208, 340);
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BitBtn5 = makeButton(typeSide, QStringLiteral("增加类型"), QRect(6, 384, 66, 28));
    BitBtn8 = makeButton(typeSide, QStringLiteral("修改类型"), QRect(77, 384, 66, 28));
    BitBtn9 = makeButton(typeSide, QStringLiteral("删除类型"), QRect(148, 384, 66, 28));
    auto* note1 = new QLabel(QStringLiteral("注：请首先建立商品类型，然后"), typeSide);
    note1->setGeometry(6, 424, 208, 20);
    auto* note2 = new QLabel(QStringLiteral("录入相应的货品档案资料。"), typeSide);
    note2->setGeometry(6, 446, 208, 20);

    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(236, 8, 576, 460);
    DBGrid1->setRowSelect(true);
    DBGrid1->setToolTip(QStringLiteral("双击项目可进行编辑或加入单据"));
    DBGrid1->setQuery(&ADODS_hpda);
    BitBtn1 = makeButton(this, QStringLiteral("增加"), QRect(236, 478, 88, 30));
    BitBtn2 = makeButton(this, QStringLiteral("修改"), QRect(334, 478, 88, 30));
    BitBtn3 = makeButton(this, QStringLiteral("删除"), QRect(432, 478, 88, 30));
    BitBtn4 = makeButton(this, QStringLiteral("打印"), QRect(530, 478, 88, 30));
    BitBtn7 = makeButton(this, QStringLiteral("查询"), QRect(628, 478, 88, 30));
    BitBtn6 = makeButton(this, QStringLiteral("退出"), QRect(726, 478, 86, 30));

    // The press signal also comes for a node that is already current, so pressing it again
    // reapplies its filter. Moving the current item from code does not raise it.
    connect(TreeView1, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* node) { TreeView1MouseDown(node); });
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1KeyPress(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
}

// Also called by the goods dialog after a save, which closes the data set first so that this
// opening reads the new row. A data set that is already open is only sorted and laid out again.
void ThpdaForm::OpenGoodsList() {
    if (!ADODS_hpda.isOpen()) ADODS_hpda.open();
    ADODS_hpda.setSort(QStringLiteral("[商品编号]"));
    LayoutGoodsGrid();
}

void ThpdaForm::LayoutGoodsGrid() {
    // The two named columns are the row's own key and the number of its type; the eight widths
    // match the eight goods fields besides them.
    ui::LayoutGrid(DBGrid1, {QStringLiteral("编号"), QStringLiteral("父结点")}, {80, 100, 100, 100, 60, 80, 80, 80});
}

void ThpdaForm::Prepare(int mode, QLineEdit* pickTarget) {
    // Closed first because OpenGoodsList skips an open data set; without this the window could
    // start with the rows of an earlier opening.
    ADODS_hpda.close();
    OpenGoodsList();
    BuildGoodsTypeTree(TreeView1, ADODS_splx);
    Edit1->clear();
    // The tree has just been built anew, so an index from the last opening could point at another
    // type.
    FTypeNodeIndex = -1;
    FPickMode = mode;
    // Maintenance drops any field passed in, so a later double-click has nothing to write to.
    FPickTarget = mode == kGoodsMaintenance ? nullptr : pickTarget;
    // Without the reset, closing the window without a pick would return the code of the previous
    // opening.
    FPickedCode.reset();
    // A picker is opened by an entry dialog without the goods-file check: changing
    // types and goods from there still needs the goods-file right.
    FMaintenanceAllowed = HasPermission(ADOQ_findgzqx, LoginForm->FOperatorName, kGoodsFileRight);
    // Print, query and exit stay usable without the right. The handlers test the flag again
    // because a double-click reaches BitBtn2Click without going through its button.
    for (QPushButton* b : {BitBtn5, BitBtn8, BitBtn9, BitBtn1, BitBtn2, BitBtn3}) b->setEnabled(FMaintenanceAllowed);
}

// Looks the node up by index at each use, so no item pointer outlives a rebuild of the tree. The
// callers test the result for null, which is how they notice that no type is chosen.
QTreeWidgetItem* ThpdaForm::chosenTypeNode() const { return NodeAt(TreeView1, FTypeNodeIndex); }

// A goods row holds the number of its type in 父结点, so type 7 leaves the rows whose 父结点 is 7. The
// new filter replaces the one set before.
void ThpdaForm::filterByType(int typeId) {
    ADODS_hpda.setFilter(db::Filter().equals(QStringLiteral("父结点"), typeId));
    ADODS_hpda.setFiltered(true);
}

void ThpdaForm::TreeView1MouseDown(QTreeWidgetItem* node) {
    if (node) TreeView1->setCurrentItem(node);
    // Taken from the current item rather than from node, so a null node still leaves the index in
    // step with the tree.
    FTypeNodeIndex = IndexOfNode(TreeView1, TreeView1->currentItem());
    if (!node) return;
    if (!node->parent()) {
        ADODS_hpda.setFiltered(false);  // the root: all goods
    } else if (node->childCount() == 0) {
        filterByType(NodeData(node).id);
    }
    // A type with sub-types keeps the list as it is.
}

void ThpdaForm::Edit1KeyPress() {
    const QString text = Edit1->text().trimmed();
    // A blank search changes neither the chosen type nor the list.
    if (text.isEmpty()) return;
    const int count = NodeCount(TreeView1);
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* node = NodeAt(TreeView1, i);
        // A case-sensitive match on any part of the name, so "笔" finds "钢笔". The first hit in
        // index order wins and the rest are not looked at.
        if (!node->text(0).contains(text)) continue;
        TreeView1->setCurrentItem(node);
        TreeView1->scrollToItem(node);
        TreeView1->setFocus();
        // The index and the filter are set here because setCurrentItem does not run
        // TreeView1MouseDown.
        FTypeNodeIndex = i;
        filterByType(NodeData(node).id);
        return;
    }
}

void ThpdaForm::BitBtn5Click() {
    if (!FMaintenanceAllowed || !chosenTypeNode()) return;
    editlbForm->Edit1->clear();
    // The type dialog gets the chosen node as an index, with FAddMode 1 to add and 0 to change, as
    // in BitBtn8Click.
    editlbForm->FNodeIndex = FTypeNodeIndex;
    editlbForm->FAddMode = 1;
    editlbForm->ShowModal();
}

void ThpdaForm::BitBtn8Click() {
    QTreeWidgetItem* node = chosenTypeNode();
    if (!FMaintenanceAllowed || !node) return;
    editlbForm->Edit1->setText(node->text(0));
    editlbForm->FNodeIndex = FTypeNodeIndex;
    editlbForm->FAddMode = 0;
    editlbForm->ShowModal();
}

void ThpdaForm::BitBtn9Click() {
    QTreeWidgetItem* node = chosenTypeNode();
    // The root "所有类型" is no type of the table and stays.
    if (!FMaintenanceAllowed || !node || !node->parent()) return;
    if (!ui::Confirm(QStringLiteral("该类型将会被删除，确认吗？"), ui::kProductCaption)) return;
    if (node->childCount() > 0) {
        ui::ShowError(QStringLiteral("该类型下有子类型，不能删除！"));
        return;
    }
    const int id = NodeData(node).id;
    try {
        ADOQ_findsp.setParam(QStringLiteral("fjd"), id);
        // Goods point to their type by number, so one row with this 父结点 is enough to keep the
        // type.
        if (FindsRow(ADOQ_findsp)) {
            ui::ShowError(QStringLiteral("该类型下有货品信息，不能删除！"));
            return;
        }
        db::Query remove(QStringLiteral("delete from [商品类型] where [编号]=:bh"));
        remove.setParam(QStringLiteral("bh"), id);
        remove.execSQL();
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        return;
    }
    // Done only after the table row is gone: a database error returns earlier and leaves the tree
    // showing what is stored. Deleting the item also takes it out of the tree, which shifts later
    // indexes, hence the reset that follows.
    delete node;
    FTypeNodeIndex = -1;
}

void ThpdaForm::BitBtn1Click() {
    if (!FMaintenanceAllowed) return;
    ThpdasingleForm* dialog = hpdasingleForm;
    for (QLineEdit* e : dialog->goodsFields()) e->clear();
    dialog->FAddMode = 1;
    dialog->setWindowTitle(QStringLiteral("货品档案录入"));
    dialog->Panel2->hide();
    // Edit2 was cleared with the other fields, and the dialog refuses an empty type, so -1 stands
    // only until a type is chosen.
    dialog->FTypeId = -1;
    dialog->ShowModal();
}

void ThpdaForm::BitBtn2Click() {
    // The right is tested here as well as on the button, since a double-click in maintenance mode
    // calls this directly. An empty list has no row to read.
    if (!FMaintenanceAllowed || !ADODS_hpda.isOpen() || ADODS_hpda.isEmpty()) return;
    ThpdasingleForm* dialog = hpdasingleForm;
    auto text = [this](const char* field) { return ADODS_hpda.fieldByName(QString::fromUtf8(field)).asString(); };
    auto number = [this](const char* field) { return ADODS_hpda.fieldByName(QString::fromUtf8(field)).asFloat(); };
    dialog->Edit1->setText(text("商品编号"));
    dialog->Edit2->setText(text("商品类型"));
    dialog->Edit3->setText(text("商品名称"));
    dialog->Edit4->setText(text("商品型号"));
    dialog->Edit5->setText(text("单位"));
    // A figure of 0 comes up as an empty field, and the dialog turns an empty field back into 0
    // when it is confirmed.
    dialog->Edit6->setText(figureText(QStringLiteral("0.00"), number("原始库存")));
    dialog->Edit7->setText(figureText(QStringLiteral("0.0000"), number("进货价格")));
    dialog->Edit8->setText(figureText(QStringLiteral("0.0000"), number("销售价格")));
    dialog->FAddMode = 0;
    dialog->setWindowTitle(QStringLiteral("货品档案修改"));
    // The row's key, which the dialog's update uses in its where clause; the goods code itself may
    // be edited.
    dialog->FEditId = int(ADODS_hpda.fieldByName(QStringLiteral("编号")).asInteger());
    dialog->Panel2->hide();
    dialog->FTypeId = int(ADODS_hpda.fieldByName(QStringLiteral("父结点")).asInteger());
    dialog->ShowModal();
}

void ThpdaForm::BitBtn3Click() {
    if (!FMaintenanceAllowed) return;
    ConfirmDelete(ADODS_hpda);
}

void ThpdaForm::BitBtn4Click() { report::PrintWithTitle(*hpdareportForm, QStringLiteral("货品档案"), {}, &ADODS_hpda); }

void ThpdaForm::BitBtn7Click() {
    hpdacxForm->Reset();
    hpdacxForm->ShowModal();
}

void ThpdaForm::BitBtn6Click() { closeFromCode(); }

void ThpdaForm::DBGrid1DblClick() {
    if (FPickMode == kGoodsMaintenance) {
        BitBtn2Click();
        return;
    }
    if (!ADODS_hpda.isOpen() || ADODS_hpda.isEmpty()) return;
    // Setting the optional marks that a pick took place, so even a row with an empty code differs
    // from closing without a pick.
    FPickedCode = ADODS_hpda.fieldByName(QStringLiteral("商品编号")).asString();
    // The caller's change handler fills its other goods fields from the code.
    if (FPickTarget) FPickTarget->setText(*FPickedCode);
    closeFromCode();
}

void ThpdaForm::closeGoodsList() {
    // Prepare does not touch the filter, so one left here would narrow the list at the next
    // opening.
    ADODS_hpda.setFiltered(false);
    ADODS_hpda.setFilter(db::Filter());
    ADODS_hpda.close();
}

void ThpdaForm::closeEvent(QCloseEvent* event) {
    ui::Form::closeEvent(event);
    // The base class may refuse the close; the window then stays up and still needs its open list.
    if (event->isAccepted()) closeGoodsList();
}

std::optional<QString> OpenGoodsFile(int mode, QLineEdit* pickTarget) {
    hpdaForm->Prepare(mode, pickTarget);
    hpdaForm->ShowModal();
    // Read after the modal run, when a double-click has either set the code or left it empty.
    return hpdaForm->FPickedCode;
}
