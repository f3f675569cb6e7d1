/*
 * Keeps a goods type's database id and name in two data roles of its tree node, so callers can get
 * from a node back to its row. The tree is built in one pass over the query, with a hash from id
 * to node finding each parent. The index functions share one walk order, so an index from
 * IndexOfNode fits NodeAt until nodes are added or removed.
 */
#include "masterfiles/goodstypetree.h"

#include "data/query.h"

#include <QHash>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
constexpr int kNodeIdRole = Qt::UserRole;
constexpr int kNodeNameRole = Qt::UserRole + 1;
}  // namespace

// Null gives id 0, the same as the root, so a caller that must tell them apart checks the pointer
// first.
TNodeData NodeData(const QTreeWidgetItem* node) {
    if (!node) return {};
    return {node->data(0, kNodeIdRole).toInt(), node->data(0, kNodeNameRole).toString()};
}

// Leaves the visible text alone; a rename has to set that separately.
void SetNodeData(QTreeWidgetItem* node, const TNodeData& data) {
    node->setData(0, kNodeIdRole, data.id);
    node->setData(0, kNodeNameRole, data.name);
}

QTreeWidgetItem* AddTypeNode(QTreeWidget* tree, QTreeWidgetItem* parent, const TNodeData& data) {
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, data.name);
    SetNodeData(node, data);
    return node;
}

void BuildGoodsTypeTree(QTreeWidget* tree, db::Query& types) {
    tree->clear();
    QTreeWidgetItem* root = AddTypeNode(tree, nullptr, {0, kGoodsTypeRootText});
    // The first node of each id: ids are unique, so this is the first node found by
    // walking the tree in absolute order.
    QHash<int, QTreeWidgetItem*> nodes{{0, root}};
    types.open();
    for (types.first(); !types.eof(); types.next()) {
        // An id not in the hash gives null. Rows 5 (parent 0) and then 7 (parent 5) put 7 under 5;
        // read the other way round, 7 is dropped.
        QTreeWidgetItem* parent = nodes.value(types.fieldByName(QStringLiteral("父结点")).asInteger());
        if (!parent) continue;
        const TNodeData data{int(types.fieldByName(QStringLiteral("编号")).asInteger()),
                             types.fieldByName(QStringLiteral("商品类型")).asString()};
        QTreeWidgetItem* node = AddTypeNode(tree, parent, data);
        if (!nodes.contains(data.id)) nodes.insert(data.id, node);
    }
    types.close();
    root->setExpanded(true);
}

QTreeWidgetItem* NodeAt(QTreeWidget* tree, int index) {
    if (index < 0) return nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (index-- == 0) return *it;
    return nullptr;
}

int IndexOfNode(QTreeWidget* tree, const QTreeWidgetItem* node) {
    if (!node) return -1;
    int index = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++index)
        if (*it == node) return index;
    return -1;
}

int NodeCount(QTreeWidget* tree) {
    int n = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) ++n;
    return n;
}
