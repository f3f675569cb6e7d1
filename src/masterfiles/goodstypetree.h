#pragma once
// The goods-type tree of [商品类型] in a tree view: the goods file's type side and the
// goods dialog's type chooser.
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace db {
class Query;
}

// What every node of a type tree carries: the type's [编号] (0 for the root) and name.
struct TNodeData {
    int id = 0;
    QString name;
    bool operator==(const TNodeData&) const = default;
};

inline const QString kGoodsTypeRootText = QStringLiteral("所有类型");

// Clears the tree and fills it from the rows of the types data set ("select * from
// [商品类型]", opened here and closed at the end): the root "所有类型" {0}, then each row
// under the node whose id is its [父结点], in the order read. A row whose parent has
// no node yet is skipped, and with it, in effect, its descendants. The root ends
// expanded one level.
void BuildGoodsTypeTree(QTreeWidget* tree, db::Query& types);

// Adds a child node under parent (a top-level node when parent is null).
QTreeWidgetItem* AddTypeNode(QTreeWidget* tree, QTreeWidgetItem* parent, const TNodeData& data);
TNodeData NodeData(const QTreeWidgetItem* node);
void SetNodeData(QTreeWidgetItem* node, const TNodeData& data);

// Nodes by absolute index: every node of the tree in display order (a node, then its
// children), from 0. NodeAt gives null outside the range; IndexOfNode -1 for null.
QTreeWidgetItem* NodeAt(QTreeWidget* tree, int index);
int IndexOfNode(QTreeWidget* tree, const QTreeWidgetItem* node);
int NodeCount(QTreeWidget* tree);
