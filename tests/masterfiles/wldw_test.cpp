// The partner list: its dialog, its query window and its printed list.
#include "crudlist_fixture.h"

#include "masterfiles/wldwcxform.h"
#include "masterfiles/wldwform.h"
#include "masterfiles/wldwreportform.h"
#include "masterfiles/wldwsingleform.h"
#include "report/pagemodel.h"
#include "report/preview.h"
#include "shell/userinfoform.h"
#include "ui/datagrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using testing_support::CrudListTest;

// Drives the partner list through its own buttons and dialogs, then checks the 往来单位 table, the
// messages shown, the rows left in the list and the printed pages. The forms are globals shared by
// the tests, and SetUp opens the list while the table may still be empty, so a test that inserts
// rows directly calls OpenList again before it relies on them. A dialog is handled by giving
// whenShown an action first and clicking the button that opens the dialog afterwards; the action
// then types and clicks inside it. Anything true only while the dialog is up is copied into a
// local there and checked after the click returns.
class PartnerTest : public CrudListTest {
protected:
    void SetUp() override {
        CrudListTest::SetUp();
        wldwForm->OpenList();
    }
    void TearDown() override {
        // A print leaves its preview open as a top-level window. Closing may only post a deferred
        // delete, so those events are delivered here, before the base fixture takes down what a
        // preview could still refer to.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<report::TVornPreview*>(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CrudListTest::TearDown();
    }
    // The dialog's thirteen controls in table order.
    static std::vector<QWidget*> controls() {
        // The order is a contract with type() and with the value lists of the adding test:
        // position 0 is the code, 1 the name, 2 the category and 12 the remarks.
        auto* f = wldwsingleForm;
        return {f->Edit1, f->Edit2, f->ComboBox1, f->Edit3, f->Edit4, f->Edit5, f->Edit6,
                f->Edit7, f->Edit8, f->Edit9, f->Edit10, f->Edit11, f->Memo1};
    }
    // Fills by position and leaves the controls beyond the list untouched, so {"P01", "另一家"} sets
    // only code and name. At most thirteen values may be passed, since the index into controls()
    // is not checked.
    static void type(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) setControlText(controls()[size_t(i)], values[i]);
    }
    // Writes straight to the table, past the dialog's checks, and fills only three columns. The
    // values go in as parameters, so a name such as O'Brien & Co needs no quoting.
    void insert(const QString& code, const QString& name, const QString& category) {
        db::Query q("insert into [往来单位] ([单位编号],[单位名称],[类别]) values(:a,:b,:c)");
        q.setParam("a", code);
        q.setParam("b", name);
        q.setParam("c", category);
        q.execSQL();
    }
};

// Adding: each entry is typed into the dialog (code, name, category, ...) and saved.
TEST_F(PartnerTest, AddKeepsTheDialogOpenAndRefusesEmptyNamesAndTakenCodes) {
    struct Entry {
        QStringList values;
        QString message;  // caption|text
        bool added;
    };
    // The blanks around the code, the name and the remarks are deliberate: the query at the end
    // expects the first two trimmed and the remarks unchanged.
    const QStringList full = {" P01 ", " 华泰商贸 ", "客户", "南京路1号", "200001", "王五", "13800000000",
                              "021-1234", "工商银行", "6222", "TAX1", "HG1", " 备注\n第二行 "};
    // The entries share one table, so their order matters: P01 is refused in the fifth only
    // because the second has stored it. A name of two blanks counts as empty.
    const std::vector<Entry> entries = {
        {{"P09", "  "}, "Marbex|单位名称不能为空！", false},
        {full, "Marbex|已成功录入往来单位！", true},
        {{"", "无编号甲"}, "Marbex|已成功录入往来单位！", true},
        {{"", "无编号乙"}, "Marbex|已成功录入往来单位！", true},  // an empty code twice
        {{"P01", "另一家"}, "Marbex|存在与其它单位相同的编号！", false},
        {{"", "华泰商贸"}, "Marbex|已成功录入往来单位！", true},  // names may repeat
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.values.join('|').toStdString());
        messages->clear();
        const int before = count("往来单位");
        bool stayedOpen = false;
        // Visibility is read inside the action, right after the save, because the dialog is no
        // longer up once the click that opened it returns.
        whenShown(wldwsingleForm, [&] {
            type(e.values);
            wldwsingleForm->BitBtn1->click();
            stayedOpen = wldwsingleForm->isVisible();
        });
        wldwForm->BitBtn1->click();
        EXPECT_EQ(wldwsingleForm->windowTitle(), "往来单位录入");
        EXPECT_EQ(onlyMessage(), e.message);
        EXPECT_EQ(messages->last().kind, e.added ? ui::MessageKind::Notice : ui::MessageKind::Error);
        EXPECT_EQ(count("往来单位"), before + (e.added ? 1 : 0));
        EXPECT_TRUE(stayedOpen);
        if (e.added) {
            for (QWidget* c : controls()) EXPECT_TRUE(controlText(c).isEmpty()) << c->objectName().toStdString();
            // The count comes from the list's own dataset, so this also shows that the list was
            // read again after the save.
            EXPECT_EQ(wldwForm->ADODS_wldw.recordCount(), before + 1);
        } else if (e.message.contains("编号")) {
            // A taken code empties only the code field and keeps the name for another try. The
            // empty-name refusal does not get here, as its text lacks 编号.
            EXPECT_TRUE(wldwsingleForm->Edit1->text().isEmpty());
            EXPECT_EQ(wldwsingleForm->Edit2->text(), e.values[1]);
        }
    }
    // Texts trimmed, the remarks as typed.
    db::Query row("select * from [往来单位] where [单位编号]='P01'");
    row.open();
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.fieldByName("单位名称").asString(), "华泰商贸");
    EXPECT_EQ(row.fieldByName("海关代码").asString(), "HG1");
    EXPECT_EQ(row.fieldByName("备注").asString(), " 备注\n第二行 ");
}

TEST_F(PartnerTest, ModifyCopiesTheRowAndWritesItBackWithoutKeyChecks) {
    insert("P01", "甲", "客户");
    insert("P02", "乙", "同行");
    wldwForm->OpenList();
    // The modify button works on the list's current row, so the row is chosen first.
    ASSERT_TRUE(wldwForm->ADODS_wldw.locate("单位名称", "乙"));
    bool copied = false;
    whenShown(wldwsingleForm, [&] {
        copied = wldwsingleForm->Edit1->text() == "P02" && wldwsingleForm->ComboBox1->currentText() == "同行";
        wldwsingleForm->Edit1->setText("P01");  // another partner's code is accepted
        wldwsingleForm->Edit5->setText(" 赵六 ");
        wldwsingleForm->BitBtn1->click();
    });
    wldwForm->BitBtn2->click();
    EXPECT_TRUE(copied);
    EXPECT_EQ(wldwsingleForm->windowTitle(), "往来单位修改");
    EXPECT_EQ(wldwsingleForm->FAddMode, 0);
    EXPECT_TRUE(messages->empty()) << messages->texts().join('/').toStdString();
    EXPECT_FALSE(wldwsingleForm->isVisible());
    // One joined value checks both edits: the duplicate code P01 was stored, and " 赵六 " lost its
    // blanks.
    EXPECT_EQ(scalar("select [单位编号]||[联系人] from [往来单位] where [单位名称]='乙'").toString(), "P01赵六");
    // Still two rows: the save updated the row in place and did not add one.
    EXPECT_EQ(count("往来单位"), 2);

    // Cancel writes nothing.
    whenShown(wldwsingleForm, [] {
        wldwsingleForm->Edit2->setText("改名");
        wldwsingleForm->BitBtn2->click();
    });
    wldwForm->BitBtn2->click();
    EXPECT_EQ(scalar("select count(*) from [往来单位] where [单位名称]='改名'").toInt(), 0);

    // Nothing to modify in a closed list.
    wldwForm->BitBtn6->click();
    EXPECT_FALSE(wldwForm->ADODS_wldw.isOpen());
    // modal records each dialog shown, so an unchanged count means the click opened none.
    const int shown = modal->shown().size();
    wldwForm->BitBtn2->click();
    EXPECT_EQ(modal->shown().size(), shown);
}

TEST_F(PartnerTest, DeleteAsksAndObeysTheAnswer) {
    insert("P01", "甲", "客户");
    insert("P02", "乙", "客户");
    wldwForm->OpenList();
    ASSERT_TRUE(wldwForm->ADODS_wldw.locate("单位名称", "乙"));
    // The refusal comes first and must leave 乙 in place and current for the second round. The
    // single check after the loop covers both answers: a row deleted on the refusal would leave
    // only 甲 for the second round to delete.
    for (bool ok : {false, true}) {
        messages->clear();
        messages->answer(ok);
        wldwForm->BitBtn3->click();
        EXPECT_EQ(onlyMessage(), "删除|您确定删除本记录吗？");
    }
    EXPECT_EQ(tableColumn("往来单位", "单位名称"), QStringList({"甲"}));
}

// Partner query: the ticked conditions narrow the list; typed values are data.
struct QueryCase {
    const char* name;
    QList<std::pair<int, QString>> typed;  // condition number (1..12) and the text typed into its field
    // Fuzzy keeps the window's initial setting, Strict ticks box 14, and Neither unticks box 13 so
    // that no matching is chosen, which then compares exactly.
    enum Match { Fuzzy, Strict, Neither } match;
    QStringList shown;   // 单位名称 of the rows shown, in table order
    QString filterText;  // empty: not compared
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

class PartnerQueryTest : public PartnerTest, public testing::WithParamInterface<QueryCase> {};

// Conditions are numbered from 1 but stored from 0: number 2, the name, is element 1. The check
// boxes are indexed by the number itself.
QWidget* conditionField(int number) { return wldwcxForm->conditions()[size_t(number - 1)].field; }

TEST_P(PartnerQueryTest, TickedConditionsFilterTheList) {
    const QueryCase& c = GetParam();
    insert("001", "华泰商贸", "客户");
    insert("002", "华泰", "供货商");
    insert("003", "O'Brien & Co", "客户");
    insert("004", "星*号", "同行");
    insert("005", "星光", "客户");
    wldwForm->OpenList();
    bool anyTicked = false;
    whenShown(wldwcxForm, [&] {
        // The entry: nothing ticked, fuzzy matching.
        for (int i = 1; i <= 12; ++i) EXPECT_FALSE(wldwcxForm->CheckBox[i]->isChecked());
        EXPECT_TRUE(wldwcxForm->CheckBox[13]->isChecked());
        EXPECT_FALSE(wldwcxForm->CheckBox[14]->isChecked());
        // The entries are typed in order and a number may come twice: {2, "华泰"} then {2, ""} ticks
        // box 2 and unticks it again.
        for (const auto& [number, text] : c.typed) {
            QWidget* field = conditionField(number);
            if (auto* combo = qobject_cast<QComboBox*>(field)) combo->setEditText(text);
            else setControlText(field, text);
            // Typing ticks the box; emptying unticks it.
            EXPECT_EQ(wldwcxForm->CheckBox[number]->isChecked(), !text.trimmed().isEmpty());
        }
        if (c.match == QueryCase::Strict) wldwcxForm->CheckBox[14]->click();
        if (c.match == QueryCase::Neither) wldwcxForm->CheckBox[13]->click();
        // Ticking one matching box has to untick the other; both may be off.
        EXPECT_FALSE(wldwcxForm->CheckBox[13]->isChecked() && wldwcxForm->CheckBox[14]->isChecked());
        // Boxes 13 and 14 choose the matching and are no conditions, so they are left out: with
        // none of the twelve ticked the list must stay unfiltered.
        for (int i = 1; i <= 12; ++i) anyTicked = anyTicked || wldwcxForm->CheckBox[i]->isChecked();
        wldwcxForm->BitBtn1->click();
    });
    wldwForm->BitBtn4->click();
    EXPECT_TRUE(messages->empty());
    EXPECT_FALSE(wldwcxForm->isVisible());
    ASSERT_TRUE(wldwForm->ADODS_wldw.isOpen());
    EXPECT_EQ(column(wldwForm->ADODS_wldw, "单位名称"), c.shown);
    if (!QString(c.filterText).isEmpty()) EXPECT_EQ(wldwForm->ADODS_wldw.filter().text(), c.filterText);
    EXPECT_EQ(wldwForm->ADODS_wldw.filtered(), anyTicked);
    EXPECT_TRUE(wldwForm->DBGrid1->isColumnHidden(0)) << "laid out again";

    // Closing the list removes the filter.
    wldwForm->BitBtn6->click();
    EXPECT_FALSE(wldwForm->ADODS_wldw.filtered());
    wldwForm->OpenList();
    EXPECT_EQ(wldwForm->ADODS_wldw.recordCount(), 5);
}

// Must hold the names in the order TickedConditionsFilterTheList inserts them, as the lists are
// compared in order.
const QStringList kAll = {"华泰商贸", "华泰", "O'Brien & Co", "星*号", "星光"};

// Fuzzy conditions become like '*text*', exact ones a plain equality, joined with and. A typed
// star must stand for itself: as a wildcard, "*" would show all five rows and not just 星*号, and
// the strict 星* equals no name, so nothing is shown. In code_and_category every code contains 00,
// so the category alone picks 001, 003 and 005.
INSTANTIATE_TEST_SUITE_P(
    Conditions, PartnerQueryTest,
    testing::Values(
        QueryCase{"fuzzy_name", {{2, "华泰"}}, QueryCase::Fuzzy, {"华泰商贸", "华泰"}, "[单位名称] like '*华泰*'"},
        QueryCase{"fuzzy_name_and_category",
                  {{2, "华泰"}, {3, "客户"}},
                  QueryCase::Fuzzy,
                  {"华泰商贸"},
                  "[单位名称] like '*华泰*' and [类别] like '*客户*'"},
        QueryCase{"strict_name", {{2, "华泰"}}, QueryCase::Strict, {"华泰"}, "[单位名称]='华泰'"},
        QueryCase{"neither_is_strict",
                  {{2, "华泰"}, {3, "供货商"}},
                  QueryCase::Neither,
                  {"华泰"},
                  "[单位名称]='华泰' and [类别]='供货商'"},
        QueryCase{"blanks_trimmed", {{2, "  华泰 "}}, QueryCase::Strict, {"华泰"}, "[单位名称]='华泰'"},
        QueryCase{"quote_is_data", {{2, "O'Brien"}}, QueryCase::Fuzzy, {"O'Brien & Co"}, ""},
        QueryCase{"quote_strict", {{2, "O'Brien & Co"}}, QueryCase::Strict, {"O'Brien & Co"}, ""},
        QueryCase{"star_is_data", {{2, "*"}}, QueryCase::Fuzzy, {"星*号"}, ""},
        QueryCase{"star_strict", {{2, "星*"}}, QueryCase::Strict, {}, ""},
        QueryCase{"code_and_category", {{1, "00"}, {3, "客户"}}, QueryCase::Fuzzy, {"华泰商贸", "O'Brien & Co", "星光"}, ""},
        QueryCase{"emptied_field_does_not_filter", {{2, "华泰"}, {2, ""}}, QueryCase::Fuzzy, kAll, ""},
        QueryCase{"nothing_ticked_shows_all", {}, QueryCase::Fuzzy, kAll, ""}),
    [](const testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

TEST_F(PartnerTest, CancelledQueryLeavesTheList) {
    insert("001", "甲", "客户");
    wldwForm->OpenList();
    whenShown(wldwcxForm, [] {
        // No partner is called 乙, so a filter applied in spite of the cancel would show 0 rows and
        // not 1.
        wldwcxForm->Edit[2]->setText("乙");
        wldwcxForm->BitBtn2->click();
    });
    wldwForm->BitBtn4->click();
    EXPECT_FALSE(wldwForm->ADODS_wldw.filtered());
    EXPECT_EQ(wldwForm->ADODS_wldw.recordCount(), 1);
}

TEST_F(PartnerTest, PrintedListHoldsExactlyTheRowsPassingTheFilter) {
    userinfoForm->FCompanyName = "华泰商贸";
    // Every third partner is a 客户, numbers 3 to 39, so 13 of the 40 rows pass the filter and they
    // never stand next to each other.
    for (int i = 1; i <= 40; ++i)
        insert(QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("单位%1").arg(i), i % 3 == 0 ? "客户" : "同行");
    wldwForm->OpenList();
    whenShown(wldwcxForm, [] {
        wldwcxForm->ComboBox1->setEditText("客户");
        wldwcxForm->BitBtn1->click();
    });
    wldwForm->BitBtn4->click();
    wldwForm->BitBtn5->click();
    report::TVornPreview* preview = report::previewOf(wldwreportForm->QuickRep1);
    ASSERT_NE(preview, nullptr);
    const report::Document& d = preview->QRPreview1->document();
    ASSERT_GE(d.pageCount(), 1);
    EXPECT_EQ(d.pages[0].find("QRLabel12")->text, "华泰商贸往来单位");
    EXPECT_EQ(d.pageSetup.orientation, report::Orientation::Landscape);
    QStringList names, categories;
    // Gathered over all pages, so the check does not depend on where the page breaks fall.
    for (const report::Page& p : d.pages) {
        names << p.textsOf(QStringLiteral("QRDBText2"));
        categories << p.textsOf(QStringLiteral("QRDBText3"));
    }
    QStringList expected;
    for (int i = 3; i <= 40; i += 3) expected << QStringLiteral("单位%1").arg(i);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(categories, QStringList(QList<QString>(expected.size(), "客户")));
    // Eleven headings for the table's thirteen fields: the customs code and the remarks are not
    // printed.
    EXPECT_EQ(d.pages[0].textsOf(report::BandKind::ColumnHeader),
              QStringList({"单位编号", "单位名称", "类别", "地     址", "邮政编码", "联系人", "手  机", "电话", "开户银行",
                           "银行帐号", "税号"}));
}

}  // namespace
