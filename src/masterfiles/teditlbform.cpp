/*
 * Writes a goods type to the database and then changes the matching tree node in place, so the
 * tree is not rebuilt. FAddMode and FNodeIndex must be set before the user confirms, since the
 * index is resolved against the goods file's tree only then. A database error is shown and leaves
 * the form open with the typed text.
 */
#include "masterfiles/teditlbform.h"

#include "masterfiles/goodstypetree.h"
#include "masterfiles/thpdaform.h"
#include "ui/messagebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

TeditlbForm* editlbForm = nullptr;

TeditlbForm::TeditlbForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("编辑类型"));
    setFixedBorder(300, 130);
    auto* label = new QLabel(QStringLiteral("请输入要编辑的类型："), this);
    label->setGeometry(16, 12, 260, 22);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(16, 40, 268, 24);
    BitBtn1 = new QPushButton(QStringLiteral("确认"), this);
    BitBtn1->setGeometry(50, 82, 90, 30);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(160, 82, 90, 30);
    BitBtn2->setAutoDefault(false);
    setCancelButton(BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TeditlbForm::BitBtn1Click() {
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty()) {
        ui::ShowError(QStringLiteral("类型名称不能为空！"));
        Edit1->setFocus();
        return;
    }
    QTreeWidget* tree = hpdaForm->TreeView1;
    // The node is the parent when adding and the type itself when renaming. An index outside the
    // tree ends here with nothing written.
    QTreeWidgetItem* node = NodeAt(tree, FNodeIndex);
    if (!node) return;
    try {
        if (FAddMode == 1) {
            db::Query insert(QStringLiteral("insert into [商品类型] ([商品类型],[父结点]) values(:lbmc,:fjd)"));
            insert.setParam(QStringLiteral("lbmc"), text);
            // Under the root this is 0, which makes the new type a top-level one.
            insert.setParam(QStringLiteral("fjd"), NodeData(node).id);
            insert.execSQL();
            db::Query newId(QStringLiteral("select max([编号]) from [商品类型]"));
            newId.open();
            // The id goes into the node because a later rename, or a child added below it, reads
            // it back through NodeData.
            QTreeWidgetItem* child = AddTypeNode(tree, node, {int(newId.field(0).asInteger()), text});
            tree->scrollToItem(child);
        } else {
            db::Query rename(QStringLiteral("update [商品类型] set [商品类型]=:lbmc where [编号]=:bh"));
            rename.setParam(QStringLiteral("lbmc"), text);
            rename.setParam(QStringLiteral("bh"), NodeData(node).id);
            rename.execSQL();
            // The shown text and the stored name are separate copies, so both change while the id
            // is kept. This follows the update, so a failed one leaves the node as it was.
            node->setText(0, text);
            SetNodeData(node, {NodeData(node).id, text});
        }
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        return;
    }
    closeFromCode();
}

void TeditlbForm::BitBtn2Click() { closeFromCode(); }
