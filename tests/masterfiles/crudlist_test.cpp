// The add-and-delete master lists: warehouses, borrowers and the three money-item
// lists, each driven through its window and dialog from one table of entries.
#include "crudlist_fixture.h"

#include <array>

#include "masterfiles/addjhhrform.h"
#include "masterfiles/ckszform.h"
#include "masterfiles/ckszsingleform.h"
#include "masterfiles/fylxfirstform.h"
#include "masterfiles/fylxform.h"
#include "masterfiles/jhhrform.h"

#include <QPushButton>

namespace {

using testing_support::CrudListTest;

// One entry typed into the dialog: the values of its fields in the list's field
// order; an empty message means the row is added.
struct Entry {
    QStringList values;
    QString message;
    int emptied = -1;  // the field a refusal empties
};

// One list window with its entry dialog, and what the shared test expects of them. The windows and
// buttons are held as functions because googletest generates the parameters before the tests run:
// a pointer stored here would keep whatever the global held then, while a function reads it when
// called. The tables below fill the struct by position, so a member moved or inserted here has to
// move in the initialisers too.
struct SimpleList {
    const char* name;
    std::function<void()> open;  // as the opener or the calling window opens it
    std::function<CrudListDialog*()> list;
    std::function<QPushButton*()> add, remove, exit;
    std::function<CrudEntryDialog*()> dialog;
    std::function<QPushButton*()> save;
    std::function<std::vector<QLineEdit*>()> fields;
    QString table, listCaption, dialogCaption;
    std::vector<Entry> entries;
    QString keyColumn;
    QStringList stored;  // the key column after the entries: trimmed, in order
};

// The entries build on each other: a refusal for a duplicate needs the row an earlier entry
// stored, so their order matters. The second, fourth and fifth are added, which leaves 现金, 工行 and
// 农行 in the table. The values with spaces around them are refused as duplicates of the same text
// without spaces, so the comparison works on trimmed text.
std::vector<Entry> moneyItemEntries() {
    // Fields: 科目全名, 科目编号, 科目简名. Checks: full name, code, short name.
    return {{{"", "", ""}, "科目简名不能为空！"},
            {{"", "", "现金"}, ""},
            {{"", "", "工行"}, "存在与其它项目相同的全名！", 0},  // an empty full name is a full name
            {{"中国工商银行", "01", "工行"}, ""},
            {{"中国农业银行", "", "农行"}, ""},  // a second item without a code
            {{" 中国工商银行 ", "02", "工行2"}, "存在与其它项目相同的全名！", 0},
            {{"中国银行", "01", "中行"}, "存在与其它项目相同的编号！", 1},
            {{"中国银行", "", " 工行 "}, "存在与其它项目相同的简名！", 2},
            {{"中国工商银行", "", "工行"}, "存在与其它项目相同的全名！", 0}};  // full name reported first
}

// All three kinds share the one window and the one dialog; the kind given to OpenKind decides
// which table they work on, so the same entries serve for each. The kind is captured by value
// because the function outlives this call.
SimpleList moneyItems(int kind, const char* name, const char* table, const char* caption, const char* dialogCaption) {
    return {name,
            [kind] { fylxFirstForm->OpenKind(kind); },
            [] { return fylxFirstForm; },
            [] { return fylxFirstForm->BitBtn1; },
            [] { return fylxFirstForm->BitBtn2; },
            [] { return fylxFirstForm->BitBtn3; },
            [] { return fylxForm; },
            [] { return fylxForm->BitBtn1; },
            [] { return std::vector<QLineEdit*>{fylxForm->Edit1, fylxForm->Edit2, fylxForm->Edit3}; },
            table,
            caption,
            dialogCaption,
            moneyItemEntries(),
            "科目简名",
            {"现金", "工行", "农行"}};
}

// A local static is built on the first call and lives to the end of the program, so the reference
// handed out stays valid for the parameter generator.
const std::vector<SimpleList>& simpleLists() {
    static const std::vector<SimpleList> lists = {
        {"warehouses",
         [] { ckszForm->OpenList(); },
         [] { return ckszForm; },
         [] { return ckszForm->BitBtn1; },
         [] { return ckszForm->BitBtn2; },
         [] { return ckszForm->BitBtn3; },
         [] { return ckszsingleForm; },
         [] { return ckszsingleForm->BitBtn1; },
         [] { return std::vector<QLineEdit*>{ckszsingleForm->Edit1, ckszsingleForm->Edit2}; },
         "仓库设置",
         "仓库设置",
         "请输入要增加的仓库编号及名称",
         // Fields: 仓库编号, 仓库名称. The name is checked before the code.
         {{{"01", "  "}, "仓库名称不能为空！"},
          {{" 01 ", " 一号库 "}, ""},
          {{"", "二号库"}, ""},
          {{"", "三号库"}, ""},  // a second warehouse without a code
          {{"02", "一号库"}, "存在与其它仓库相同的名称！", 1},
          {{"01", "四号库"}, "存在与其它仓库相同的编号！", 0},
          {{"01", "二号库"}, "存在与其它仓库相同的名称！", 1}},
         "仓库名称",
         {"一号库", "二号库", "三号库"}},
        {"borrowers",
         [] { jhhrForm->Open(); },
         [] { return jhhrForm; },
         [] { return jhhrForm->BitBtn1; },
         [] { return jhhrForm->BitBtn2; },
         [] { return jhhrForm->BitBtn3; },
         [] { return AddJhhrForm; },
         [] { return AddJhhrForm->BitBtn1; },
         [] { return std::vector<QLineEdit*>{AddJhhrForm->Edit1}; },
         "借还货人",
         "借/还货人设置",
         "借／还货人录入",
         {{{" "}, "借／还货人不能为空！"},
          {{"张三"}, ""},
          {{"李四"}, ""},
          {{" 张三 "}, "该借／还货人已存在,请重新输入！", 0}},
         "人员",
         {"张三", "李四"}},
        moneyItems(1, "bank_accounts", "银行帐户", "银行帐户设置", "银行帐户录入"),
        moneyItems(2, "expense_items", "费用类型", "费用类型设置", "费用类型录入"),
        moneyItems(3, "income_items", "其它收入", "其它收入设置", "其它收入录入"),
    };
    // The order here is the order in which the lists are run, and the name of each one becomes
    // part of its test's name.
    return lists;
}

// googletest finds this overload by the argument's type and prints the list's name in its
// messages; without it the struct would appear as a dump of bytes.
void PrintTo(const SimpleList& l, std::ostream* os) { *os << l.name; }

class SimpleListTest : public CrudListTest, public testing::WithParamInterface<SimpleList> {};

// Runs one list through its whole life: open, add or refuse each entry, compare what was stored,
// delete with Cancel and with OK, delete on an empty list, exit. The later steps rely on the rows
// the entries left behind.
TEST_P(SimpleListTest, AddsRefusesAndDeletesThroughItsWindows) {
    const SimpleList& l = GetParam();
    l.open();
    CrudListDialog* list = l.list();
    ASSERT_TRUE(list->dataSet()->isOpen());
    EXPECT_EQ(list->windowTitle(), l.listCaption);

    for (const Entry& e : l.entries) {
        SCOPED_TRACE(e.values.join('|').toStdString());
        messages->clear();
        // Taken anew for each entry, since the accepted ones before it have made the table grow:
        // an accepted entry has to end at before + 1, a refused one at before.
        const int before = count(l.table);
        bool stayedOpen = false;
        // The script stays registered after this round and refers to locals of the loop body; the
        // next whenShown for the same dialog replaces it before the add button is pressed again.
        // Visibility is read inside the script because the dialog's modal showing is over as soon
        // as the callback returns.
        whenShown(l.dialog(), [&] {
            for (int i = 0; i < e.values.size(); ++i) l.fields()[size_t(i)]->setText(e.values[i]);
            l.save()->click();
            stayedOpen = l.dialog()->isVisible();
        });
        // The click returns only after the dialog has been shown and the script has run, so the
        // checks below see the finished result.
        l.add()->click();
        EXPECT_EQ(l.dialog()->windowTitle(), l.dialogCaption);
        if (e.message.isEmpty()) {
            EXPECT_TRUE(messages->empty()) << messages->texts().join('/').toStdString();
            EXPECT_EQ(count(l.table), before + 1);
            EXPECT_FALSE(stayedOpen);
            // The list is read again and shows the new row.
            EXPECT_EQ(list->dataSet()->recordCount(), before + 1);
        } else {
            // Exactly one message is required, so an entry with two faults reports just the first.
            // The last money entry repeats both a full name and a short name and is told only
            // about the full name.
            EXPECT_EQ(onlyMessage(), "Marbex|" + e.message);
            EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
            EXPECT_EQ(count(l.table), before);
            EXPECT_TRUE(stayedOpen);
            // The field at fault is emptied and the others keep what was typed, spaces included.
            // With emptied at -1 no index matches, so after a "must not be empty" refusal all
            // fields are expected unchanged: the first warehouse entry keeps "01" and its two
            // spaces.
            for (int i = 0; i < e.values.size(); ++i)
                EXPECT_EQ(l.fields()[size_t(i)]->text(), i == e.emptied ? QString() : e.values[i]) << "field " << i;
        }
    }
    // Rows come back in rowid order, which here is the order of entry. The warehouse typed as "
    // 一号库 " must read "一号库", which shows that the text is trimmed when stored and not just when
    // compared.
    EXPECT_EQ(tableColumn(l.table, l.keyColumn), l.stored);

    // Delete: Cancel keeps the row, OK deletes the current one.
    const int rows = count(l.table);
    // Deleting works on the current row, so the data set is placed on a known one first.
    list->dataSet()->first();
    // First and last column are joined to tell rows apart, because one column may repeat: two
    // warehouses, for instance, are stored with an empty code.
    const QString firstKey = list->dataSet()->value(0, 0).toString() + list->dataSet()->value(0, list->dataSet()->fieldCount() - 1).toString();
    messages->clear();
    // The answer has to be in place before the click, as the question is put while the click is
    // being handled.
    messages->answer(false);
    l.remove()->click();
    EXPECT_EQ(onlyMessage(), "删除|您确定删除本记录吗？");
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Confirmation);
    EXPECT_EQ(count(l.table), rows);
    messages->clear();
    messages->answer(true);
    l.remove()->click();
    EXPECT_EQ(onlyMessage(), "删除|您确定删除本记录吗？");
    EXPECT_EQ(count(l.table), rows - 1);
    // The table and the open data set are checked separately: the row must be gone from the
    // database, and the list must have been read again.
    EXPECT_EQ(list->dataSet()->recordCount(), rows - 1);
    const QString nowFirst = list->dataSet()->value(0, 0).toString() + list->dataSet()->value(0, list->dataSet()->fieldCount() - 1).toString();
    // The row that went must be the one that was current, so another row now stands first.
    EXPECT_NE(nowFirst, firstKey);

    // An empty list deletes nothing and asks nothing.
    db::Query("delete from [" + l.table + "]").execSQL();
    // The statement above empties the table behind the list's back, so the list is opened again to
    // read that it has no rows.
    list->OpenList();
    messages->clear();
    l.remove()->click();
    EXPECT_TRUE(messages->empty());

    // 退出 closes the data set.
    l.exit()->click();
    EXPECT_FALSE(list->dataSet()->isOpen());
}

// The generated name becomes part of the test's name, for which googletest accepts only letters,
// digits and underscores and wants no duplicates; hence names such as bank_accounts and not the
// Chinese captions.
INSTANTIATE_TEST_SUITE_P(Lists, SimpleListTest, testing::ValuesIn(simpleLists()),
                         [](const testing::TestParamInfo<SimpleList>& info) { return std::string(info.param.name); });

// Adds one item under each kind in turn through the same window and dialog. Each table must then
// hold its own item alone, so a kind left over from the previous opening would show up as a
// missing row in one table and an extra one in another.
TEST_F(CrudListTest, MoneyItemsWriteOnlyTheTableOfTheShownKind) {
    for (int kind = 1; kind <= 3; ++kind) {
        fylxFirstForm->OpenKind(kind);
        EXPECT_EQ(fylxFirstForm->FListKind, kind);
        whenShown(fylxForm, [kind] {
            // A short name alone is enough for an entry. The empty full name meets no duplicate,
            // because each table receives just one row.
            fylxForm->Edit3->setText(QStringLiteral("项目%1").arg(kind));
            fylxForm->BitBtn1->click();
        });
        fylxFirstForm->BitBtn1->click();
    }
    EXPECT_EQ(tableColumn("银行帐户", "科目简名"), QStringList({"项目1"}));
    EXPECT_EQ(tableColumn("费用类型", "科目简名"), QStringList({"项目2"}));
    EXPECT_EQ(tableColumn("其它收入", "科目简名"), QStringList({"项目3"}));
    // The window's data set follows the kind opened last, which is 3 after the loop.
    EXPECT_EQ(column(*fylxFirstForm->dataSet(), "科目简名"), QStringList({"项目3"}));
    // Closing the window closes all three data sets.
    fylxFirstForm->ADODS_yhzh.open();
    // ADODS_yhzh was opened by hand just above, so it is open at this point whatever kind was
    // shown last, and closing the window has to deal with more than the current list.
    fylxFirstForm->close();
    EXPECT_FALSE(fylxFirstForm->ADODS_yhzh.isOpen());
    EXPECT_FALSE(fylxFirstForm->ADODS_qtsr.isOpen());
}

// A warehouse whose ledger ever held stock is kept: the all-warehouse journals would
// lose its openings and closings. One whose rows are all zero, or that has none, goes.
TEST_F(CrudListTest, AWarehouseThatHoldsStockIsNotDeleted) {
    struct Case {
        const char* warehouse;
        // {0, 5, 0, 5} receives 5 and ends the day with 5; {5, 0, 5, 0} issues them the next day.
        // The third warehouse receives and issues 3 within one day, so its opening and closing are
        // both 0 and it may go in spite of the movement.
        std::vector<std::array<double, 4>> rows;  // opening, in, out, closing by day
        bool deleted;
    };
    const Case cases[] = {
        {"一号库", {{0, 5, 0, 5}}, false},
        {"二号库", {{0, 5, 0, 5}, {5, 0, 5, 0}}, false},  // empty now, but held stock on earlier days
        {"三号库", {{0, 3, 3, 0}}, true},
        {"四号库", {}, true},
    };
    for (const Case& c : cases) {
        db::Query insert("insert into [仓库设置] values(:code, :name)");
        // The distance from the start of the array gives the index, so the codes run from 01 to
        // 04. This needs c to be a reference into the array; a copy would have an unrelated
        // address.
        insert.setParam("code", QString("0") + QString::number(int(&c - cases) + 1));
        insert.setParam("name", QString::fromUtf8(c.warehouse));
        insert.execSQL();
        int day = 1;
        for (const auto& [opening, in, out, closing] : c.rows) {
            db::Query row("insert into [仓库清单] ([日期],[商品编号],[商品类型],[商品名称],[商品型号],[单位],[仓库编号],[存放仓库],"
                          "[期初库存],[本期入库],[本期出库],[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],[库存数量],"
                          "[进货价格],[销售价格]) values(:d,'','电器','电视','X1','台','',:w,:o,:i,:u,0,0,0,0,0,:c,1,2)");
            row.setParam("d", QString("2025-01-0%1").arg(day++));
            row.setParam("w", QString::fromUtf8(c.warehouse));
            row.setParam("o", opening);
            row.setParam("i", in);
            row.setParam("u", out);
            row.setParam("c", closing);
            row.execSQL();
        }
    }
    ckszForm->OpenList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warehouse);
        messages->clear();
        // Yes is scripted for the refused warehouses as well: if the stock check let one through,
        // the question would be answered and the missing row would fail the test.
        messages->answer(true);
        // The delete handler takes the current row, so the warehouse is looked up first; the
        // assertion stops the test before a wrong row could be deleted.
        ASSERT_TRUE(ckszForm->ADODS_cksz.locate("仓库名称", QString::fromUtf8(c.warehouse)));
        ckszForm->BitBtn2Click();
        db::Query left("select count(*) from [仓库设置] where [仓库名称]=:n");
        left.setParam("n", QString::fromUtf8(c.warehouse));
        left.open();
        EXPECT_EQ(left.field(0).asInteger(), c.deleted ? 0 : 1);
        if (c.deleted) {
            EXPECT_EQ(messages->texts(), QStringList({"您确定删除本记录吗？"}));
        } else {
            ASSERT_EQ(messages->texts().size(), 1) << "refused before the question";
            EXPECT_EQ(messages->texts().front(),
                      QString("仓库“%1”中尚有货品库存，不能删除！请先将其库存出库或调出。").arg(QString::fromUtf8(c.warehouse)));
            EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
        }
    }
    // The cases wrote 1 + 2 + 1 + 0 = 4 ledger rows, and deleting a warehouse leaves those of the
    // third one in place.
    EXPECT_EQ(count("仓库清单"), 4) << "the ledger itself is never touched";
}

TEST_F(CrudListTest, AFailedDeleteKeepsTheRowAndSaysSo) {
    db::Query("insert into [仓库设置] values('01','一号库')").execSQL();
    ckszForm->OpenList();
    // The trigger makes SQLite abort any delete on this table with a known text. Being temporary,
    // it belongs to the connection and is not stored in the database file.
    db::Query("create temp trigger t before delete on [仓库设置] begin select raise(abort,'injected'); end").execSQL();
    messages->answer(true);
    EXPECT_FALSE(ConfirmDelete(ckszForm->ADODS_cksz));
    EXPECT_EQ(count("仓库设置"), 1);
    EXPECT_EQ(ckszForm->ADODS_cksz.recordCount(), 1);
    // The first message is the question, answered with yes; the second is the error, which carries
    // the database's own text.
    ASSERT_EQ(messages->shown().size(), 2);
    EXPECT_TRUE(messages->last().text.contains("injected")) << messages->last().text.toStdString();
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
}

}  // namespace
