// The goods-type tree of the goods file: building, the type editor, deleting a type.
#include "goods_fixture.h"

#include "masterfiles/goodstypetree.h"
#include "masterfiles/teditlbform.h"
#include "masterfiles/thpdaform.h"
#include "masterfiles/thpdasingleform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using goods_testing::GoodsTest;

// The tree as "text{id}" lines indented by depth, in absolute order.
QStringList treeLines(QTreeWidget* tree) {
    QStringList lines;
    for (int i = 0; QTreeWidgetItem* node = NodeAt(tree, i); ++i) {
        int depth = 0;
        for (QTreeWidgetItem* p = node->parent(); p; p = p->parent()) ++depth;
        lines << QString(depth * 2, ' ') + node->text(0) + "{" + QString::number(NodeData(node).id) + "}";
    }
    return lines;
}

class GoodsTypeTreeTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        appliances = addType("电器");
        tv = addType("电视", appliances);
        fridge = addType("冰箱", appliances);
        food = addType("食品");
    }
    void open() { hpdaForm->Prepare(kGoodsMaintenance); }
    void choose(int index) { hpdaForm->TreeView1MouseDown(NodeAt(hpdaForm->TreeView1, index)); }
    // Runs the type editor as its buttons prepare it, typing the text.
    void editType(QPushButton* button, const QString& text) {
        modal->setCallback([&](QDialog* d) {
            if (d == editlbForm) {
                editlbForm->Edit1->setText(text);
                editlbForm->BitBtn1->click();
            }
            return 0;
        });
        button->click();
        modal->setCallback({});
    }
    int appliances = 0, tv = 0, fridge = 0, food = 0;
};

TEST_F(GoodsTypeTreeTest, BuildsInOnePassSkippingRowsBeforeTheirParent) {
    // A type whose row comes before its parent's, and its sub-type, are left out.
    exec("insert into [商品类型] ([编号],[商品类型],[父结点]) values(50,'孤儿',60),(60,'后来的父',0),(70,'孙',50)");
    open();
    EXPECT_EQ(treeLines(hpdaForm->TreeView1),
              QStringList({"所有类型{0}", "  电器{1}", "    电视{2}", "    冰箱{3}", "  食品{4}", "  后来的父{60}"}));
    EXPECT_TRUE(NodeAt(hpdaForm->TreeView1, 0)->isExpanded());
    EXPECT_EQ(hpdaForm->FTypeNodeIndex, -1);
    EXPECT_FALSE(hpdaForm->ADODS_splx.isOpen());
}

TEST_F(GoodsTypeTreeTest, AddRenameAndTheTreeAfterReload) {
    open();
    choose(1);  // 电器
    editType(hpdaForm->BitBtn5, "  洗衣机 ");
    const int washer = scalar("select [编号] from [商品类型] where [商品类型]='洗衣机'").toInt();
    EXPECT_EQ(scalar("select [父结点] from [商品类型] where [编号]=" + QString::number(washer)).toInt(), appliances);
    EXPECT_EQ(treeLines(hpdaForm->TreeView1).mid(1, 4),
              QStringList({"  电器{1}", "    电视{2}", "    冰箱{3}", QString("    洗衣机{%1}").arg(washer)}));

    choose(5);  // 食品, after the new node
    editType(hpdaForm->BitBtn8, "副食");
    EXPECT_EQ(scalar("select [商品类型] from [商品类型] where [编号]=" + QString::number(food)).toString(), "副食");
    EXPECT_EQ(NodeAt(hpdaForm->TreeView1, 5)->text(0), "副食");
    EXPECT_EQ(NodeData(NodeAt(hpdaForm->TreeView1, 5)), (TNodeData{food, "副食"}));

    // An empty name is refused.
    editType(hpdaForm->BitBtn8, "  ");
    EXPECT_EQ(messages->last().text, "类型名称不能为空！");

    const QStringList before = treeLines(hpdaForm->TreeView1);
    open();
    EXPECT_EQ(treeLines(hpdaForm->TreeView1), before);
    // The goods dialog's chooser reads the same tree.
    hpdasingleForm->SpeedButton1Click();
    EXPECT_EQ(treeLines(hpdasingleForm->TreeView1), before);
}

TEST_F(GoodsTypeTreeTest, DeleteRefusesTypesWithSubTypesOrGoods) {
    addGoods(tv, "TV01", "电视", "电视机", "X1");
    open();
    choose(0);
    hpdaForm->Edit1->setText("冰");
    hpdaForm->Edit1KeyPress();  // the goods list now shows only 冰箱, hiding the TV
    ASSERT_EQ(hpdaForm->FTypeNodeIndex, 3);
    EXPECT_EQ(hpdaForm->ADODS_hpda.recordCount(), 0);

    struct Attempt {
        int index;
        QString refusal;
    };
    for (const Attempt& a : {Attempt{1, "该类型下有子类型，不能删除！"}, Attempt{2, "该类型下有货品信息，不能删除！"}}) {
        messages->clear();
        hpdaForm->FTypeNodeIndex = a.index;  // chosen while the list shows only 冰箱
        hpdaForm->BitBtn9Click();
        EXPECT_EQ(messages->texts(), QStringList({"该类型将会被删除，确认吗？", a.refusal}));
        EXPECT_EQ(count("商品类型"), 4);
    }
    // Cancel keeps it; OK deletes a leaf without goods.
    choose(3);
    messages->answer(false);
    hpdaForm->BitBtn9Click();
    EXPECT_EQ(count("商品类型"), 4);
    hpdaForm->BitBtn9Click();
    EXPECT_EQ(count("商品类型"), 3);
    EXPECT_EQ(hpdaForm->FTypeNodeIndex, -1);
    EXPECT_EQ(treeLines(hpdaForm->TreeView1), QStringList({"所有类型{0}", "  电器{1}", "    电视{2}", "  食品{4}"}));
    open();
    EXPECT_EQ(treeLines(hpdaForm->TreeView1), QStringList({"所有类型{0}", "  电器{1}", "    电视{2}", "  食品{4}"}));
}

TEST_F(GoodsTypeTreeTest, ClickingATypeFiltersTheGoodsList) {
    addGoods(tv, "TV01", "电视", "电视机", "X1");
    addGoods(fridge, "BX01", "冰箱", "冰箱", "B1");
    addGoods(food, "SP01", "食品", "饼干", "");
    open();
    EXPECT_EQ(hpdaForm->ADODS_hpda.recordCount(), 3);
    choose(2);  // 电视
    EXPECT_EQ(hpdaForm->ADODS_hpda.recordCount(), 1);
    choose(1);  // 电器 has sub-types: the list stays as it is
    EXPECT_EQ(hpdaForm->FTypeNodeIndex, 1);
    EXPECT_EQ(hpdaForm->ADODS_hpda.recordCount(), 1);
    choose(0);
    EXPECT_EQ(hpdaForm->ADODS_hpda.recordCount(), 3);
}

}  // namespace
