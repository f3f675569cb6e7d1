// The six money documents end to end: openers, line dialogs, the save with its
// running balances, refusals, a failing save, printing.
#include "money_fixture.h"

#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "report/report.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/userinfoform.h"
#include "support/faultydisk.h"
#include "trade/moneyreportform.h"
#include "trade/tfyglform.h"
#include "trade/tqllrform1.h"
#include "trade/tqllrform2.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using testing_support::MoneyTest;

// What each kind must look like and store; written out here, not read from the kinds table.
struct KindCase {
    int kind;
    const char* handler;
    const char* right;
    const char* caption;
    const char* prefix;
    const char* table;
    const char* scratch;
    const char* partnerLabel;
    const char* groupColumn;  // empty: the whole table is one group
    const char* item;         // the first line's item or account
    const char* itemNumber;
    const char* item2;
    const char* accountLabel;  // empty: hidden
    const char* accountColumn;
    const char* amountLabel;   // empty: hidden
    const char* amountColumn;
    int sign;
    const char* printTitle;
};

const KindCase kKinds[] = {
    {1, "BitBtn28Click", "一般费用管理", "一般费用单", "FY", "一般费用单", "临时一般费用单", "收费单位", "费用项目名称",
     "办公费", "F01", "差旅费", "付款帐户", "付款帐户", "实付金额", "实付金额", +1, "一般费用单"},
    {2, "BitBtn29Click", "其它收入管理", "其它收入单", "SR", "其它收入单", "临时其它收入单", "付款单位", "收入项目名称",
     "利息", "S01", "租金", "收款帐户", "收款帐户", "实收金额", "实收金额", -1, "其它收入单"},
    {3, "BitBtn30Click", "应付帐款管理", "应付帐款", "YF", "应付帐款单", "临时应付帐款单", "收款单位", "付款帐户名称",
     "工行", "B01", "建行", "", "", "", "", -1, "应付帐款单"},
    {4, "BitBtn31Click", "应收帐款管理", "应收帐款", "YS", "应收帐款单", "临时应收帐款单", "付款单位", "收款帐户名称",
     "工行", "B01", "建行", "", "", "", "", +1, "应收帐款单"},
    {5, "BitBtn32Click", "银行结算管理", "银行结算单", "YH", "银行结算单", "临时银行结算单", "单位名称", "", "", "", "",
     "帐户名称", "帐户名称", "", "", +1, "银行结算单"},
    {6, "BitBtn33Click", "现金结算管理", "现金结算单", "XJ", "现金结算单", "临时现金结算单", "单位名称", "", "", "", "",
     "", "", "", "", +1, "现金结算单"},
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.prefix; }

class MoneyKindTest : public MoneyTest, public ::testing::WithParamInterface<KindCase> {
protected:
    bool hasItems() const { return *GetParam().groupColumn != 0; }
    // A stored row of the first line's group (for kinds 5 and 6 any row of the table).
    void storeRow(const char* date, double balance) {
        const KindCase& c = GetParam();
        const QString column = hasItems() ? c.groupColumn : "单位名称";
        db::Query q(QString("insert into [%1] ([录单日期],[单据编号],[%2],[余额]) values(:d,'OLD',:g,:b)").arg(c.table, column));
        q.setParam("d", date);
        q.setParam("g", hasItems() ? QString(c.item) : QString("别家"));
        q.setParam("b", balance);
        q.execSQL();
    }
};

TEST_P(MoneyKindTest, OpenerRefusesWithoutTheRightAndPreparesANewDocumentWithIt) {
    const KindCase& c = GetParam();
    addStaff("张一", "1");
    addRight("张一", c.right, 0);
    LoginForm->FOperatorName = "张一";
    db::Query(QString("insert into [%1] ([序号]) values (1)").arg(c.scratch)).execSQL();
    mainForm->RunOpener(c.handler);
    EXPECT_EQ(messages->texts(), QStringList({QString("对不起，你无权进行%1！").arg(c.right)}));
    EXPECT_EQ(messages->last().caption, "提示信息");
    EXPECT_TRUE(modal->shown().isEmpty());
    EXPECT_EQ(count(c.scratch), 1) << "a refusal prepares nothing";

    db::Query("update [工作人员操作权限] set [操作权限]=1").execSQL();
    db::Query(QString("insert into [%1] ([单据编号],[录单日期]) values ('%2','2025-01-15')").arg(c.table, QString(c.prefix) + "250115-00003"))
        .execSQL();
    fyglForm->Edit2->setText("old");
    openMoney(c.kind, [&] {
        EXPECT_EQ(fyglForm->windowTitle(), c.caption);
        EXPECT_EQ(fyglForm->FMoneyKind, c.kind);
        EXPECT_EQ(fyglForm->Edit1->text(), QString(c.prefix) + "250115-00004");
        EXPECT_EQ(fyglForm->DateEdit1->text(), "2025-01-15");
        EXPECT_EQ(fyglForm->Label5->text(), c.partnerLabel);
        EXPECT_TRUE(fyglForm->Edit2->text().isEmpty());
        EXPECT_EQ(fyglForm->Edit6->text(), "0.00");
        EXPECT_EQ(fyglForm->ComboBox1->count(), 0);
        EXPECT_EQ(fyglForm->Edit5->isVisible(), *c.accountLabel != 0);
        EXPECT_EQ(fyglForm->SpeedButton1->isVisible(), *c.accountLabel != 0);
        EXPECT_EQ(fyglForm->Edit6->isVisible(), *c.amountLabel != 0);
        if (*c.accountLabel) EXPECT_EQ(fyglForm->Label1->text(), c.accountLabel);
        if (*c.amountLabel) EXPECT_EQ(fyglForm->Label2->text(), c.amountLabel);
        EXPECT_EQ(fyglForm->DBGrid1->height(), *c.accountLabel ? 217 : 238);
        EXPECT_FALSE(fyglForm->ListBox1->isVisible());
        EXPECT_EQ(count(c.scratch), 0) << "the kind's scratch table is emptied";
        EXPECT_EQ(fyglForm->DBGrid1->query(), &fyglForm->linesQuery());
        EXPECT_EQ(fyglForm->DBGrid1->columnWidth(0), 30);
    });
}

TEST_P(MoneyKindTest, LinesThroughTheDialogAreSavedWithTheirRunningBalances) {
    const KindCase& c = GetParam();
    const int s = c.sign;
    storeRow("2025-01-10", 100);
    storeRow("2025-01-20", 200);
    const QString numberColumn = QString(c.groupColumn).replace("名称", "编号");
    openMoney(c.kind, [&] {
        fillHeader();
        if (*c.amountLabel) fyglForm->Edit6->setText("0.125");
        addLine(c.item, "30", "10.125", "第一行");
        if (hasItems()) {
            EXPECT_EQ(scalar(QString("select [%1] from [%2]").arg(numberColumn, c.scratch)).toString(), c.itemNumber)
                << "the typed name found its number";
            addLine(c.item2, "", "5");
        } else {
            addLine("", "1", "1");
            EXPECT_EQ(messages->texts().last(), "请执行修改金额即可！");
        }
        EXPECT_EQ(fyglForm->linesQuery().recordCount(), hasItems() ? 2 : 1);
        // The preview: 100 + s × (30 − 10.125) from the amounts as entered, rounded once.
        EXPECT_DOUBLE_EQ(scalar(QString("select [余额] from [%1] where [序号]=1").arg(c.scratch)).toDouble(),
                         s > 0 ? 119.88 : 80.12);
        EXPECT_DOUBLE_EQ(scalar(QString("select [贷方金额] from [%1] where [序号]=1").arg(c.scratch)).toDouble(), 10.12);

        messages->clear();
        messages->answer(true);
        fyglForm->BitBtn6->click();
        EXPECT_EQ(messages->texts(), QStringList({"请确定对单据是否保存？"}));
        EXPECT_EQ(messages->last().caption, "保存单据");
        EXPECT_FALSE(fyglForm->isVisible());
    });
    const QString number = QString(c.prefix) + "250115-00001";
    QStringList columns = {"序号", "录单日期", "单据编号", c.partnerLabel, "经手人", "附加说明", "摘要"};
    if (hasItems()) columns << numberColumn << c.groupColumn;
    columns << "借方金额" << "贷方金额" << "余额" << "备注" << "操作员";
    if (*c.accountColumn) columns << c.accountColumn;
    if (*c.amountColumn) columns << c.amountColumn;
    const QString header = QString("2025-01-15:%1:华东公司:王五:附注:摘要一:").arg(number);
    const QString account = *c.accountColumn ? ":建行" : "";
    const QString amount = *c.amountColumn ? ":0.12" : "";  // rounded, halves to even, on every row
    // The stored balance continues from the stored amounts: 100 + s × 30 − s × 10.12.
    QStringList expected = {"1:" + header + (hasItems() ? QString("%1:%2:").arg(c.itemNumber, c.item) : "") +
                            QString("30.0:10.12:%1:第一行:超级用户").arg(s > 0 ? "119.88" : "80.12") + account + amount};
    if (hasItems())
        expected << "2:" + header + QString("B02:%1:0.0:5.0:%2::超级用户").arg(c.item2, s > 0 ? "-5.0" : "5.0") + account + amount;
    if (hasItems() && c.kind <= 2) expected.last().replace("B02", c.kind == 1 ? "F02" : "S02");
    QStringList saved = rows(c.table, columns);
    saved.removeIf([](const QString& row) { return !row.contains("250115-00001"); });
    EXPECT_EQ(saved, expected);
    EXPECT_DOUBLE_EQ(scalar(QString("select [余额] from [%1] where [录单日期]='2025-01-20'").arg(c.table)).toDouble(),
                     200 + s * (30 - 10.12))
        << "the later row of the group moved";
    EXPECT_DOUBLE_EQ(scalar(QString("select [余额] from [%1] where [录单日期]='2025-01-10'").arg(c.table)).toDouble(), 100);
}

TEST_P(MoneyKindTest, CancelDiscardsAndTheNextOpeningEmptiesTheLines) {
    const KindCase& c = GetParam();
    openMoney(c.kind, [&] {
        fyglForm->BitBtn6->click();
        EXPECT_TRUE(messages->empty()) << "no line: no question";
        EXPECT_FALSE(fyglForm->isVisible());
    });
    openMoney(c.kind, [&] {
        fillHeader();
        addLine(c.item, "7", "");
        messages->answer(false);
        fyglForm->BitBtn6->click();
        EXPECT_FALSE(fyglForm->isVisible());
    });
    EXPECT_EQ(count(c.table), 0);
    EXPECT_EQ(count(c.scratch), 1) << "the lines stay until the kind opens again";
    openMoney(c.kind, [&] { EXPECT_EQ(fyglForm->linesQuery().recordCount(), 0); });
    EXPECT_EQ(count(c.scratch), 0);
}

TEST_P(MoneyKindTest, RequiredFieldsAndAUsedNumberAreRefusedAndNothingIsWritten) {
    const KindCase& c = GetParam();
    db::Query(QString("insert into [%1] ([单据编号],[录单日期]) values ('%2','2025-01-01')").arg(c.table, QString(c.prefix) + "250101-00009"))
        .execSQL();
    openMoney(c.kind, [&] {
        addLine(c.item, "1", "");
        struct Step {
            std::function<void()> change;
            QString message;
            QWidget* focus;
        };
        std::vector<Step> steps = {
            {[] {}, QString("%1不能为空！").arg(c.partnerLabel), fyglForm->Edit2},
            {[] { fyglForm->Edit2->setText("散客"); }, "经手人不能为空！", fyglForm->ComboBox1},
        };
        if (*c.accountLabel)
            steps.push_back({[] {
                                 fyglForm->ComboBox1DropDown();
                                 fyglForm->ComboBox1->setCurrentIndex(fyglForm->ComboBox1->findText("王五"));
                             },
                             QString("%1不能为空！").arg(c.accountLabel), fyglForm->Edit5});
        if (*c.amountLabel)
            steps.push_back({[] {
                                 fyglForm->Edit5->setText("现金");
                                 fyglForm->Edit6->setText("12.3.4");
                             },
                             QString("%1必须是数字！").arg(c.amountLabel), fyglForm->Edit6});
        steps.push_back({[&] {
                             fyglForm->ComboBox1DropDown();
                             fyglForm->ComboBox1->setCurrentIndex(fyglForm->ComboBox1->findText("王五"));
                             fyglForm->Edit5->setText("现金");
                             fyglForm->Edit6->setText("8");
                             fyglForm->Edit1->setText(QString(c.prefix) + "250101-00009");
                         },
                         "该编号已使用，请录入其它编号！", fyglForm->Edit1});
        for (const Step& s : steps) {
            s.change();
            messages->clear();
            messages->answer(true);
            fyglForm->BitBtn6->click();
            EXPECT_EQ(messages->texts().last(), s.message);
            EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
            EXPECT_EQ(messages->last().caption, "Marbex");
            EXPECT_TRUE(fyglForm->isVisible()) << "the window stays with its lines";
            EXPECT_EQ(fyglForm->focusWidget(), s.focus) << s.message.toStdString();
            EXPECT_EQ(count(c.table), 1) << "nothing written";
        }
        EXPECT_TRUE(fyglForm->Edit1->text().isEmpty()) << "the used number is emptied";
        fyglForm->DateEdit1->setText("2025-01-01");
        EXPECT_EQ(fyglForm->Edit1->text(), QString(c.prefix) + "250101-00010") << "a new date proposes its number";
        messages->answer(true);
        fyglForm->BitBtn6->click();
        EXPECT_FALSE(fyglForm->isVisible());
    });
    EXPECT_EQ(count(c.table), 2);
}

TEST_P(MoneyKindTest, PrintFillsTheKindsLabelsFromTheWindow) {
    const KindCase& c = GetParam();
    userinfoForm->FCompanyName = "东方贸易";
    openMoney(c.kind, [&] {
        fillHeader();
        if (*c.amountLabel) fyglForm->Edit6->setText("12.5");
        addLine(c.item, "3", "");
        fyglForm->BitBtn4->click();
        MoneyReportForm* form = MoneyReportFor(c.kind);
        report::Report& r = form->QuickRep1;
        const MoneyPrintLayout& p = form->kind().print;
        EXPECT_EQ(form->titleLabel()->caption(), QString("东方贸易") + c.printTitle);
        EXPECT_EQ(r.label(p.dateLabel)->caption(), "2025-01-15");
        EXPECT_EQ(r.label(p.numberLabel)->caption(), QString(c.prefix) + "250115-00001");
        EXPECT_EQ(r.label(p.partnerLabel)->caption(), "华东公司");
        EXPECT_EQ(r.label(p.handlerLabel)->caption(), "王五");
        EXPECT_EQ(r.dataSet(), &fyglForm->linesQuery());
        EXPECT_EQ(r.detailRowCount(), 1);
        EXPECT_EQ(r.summary().isPresent(), c.kind == 1 || c.kind == 2 || c.kind == 5);
        if (*c.accountLabel) EXPECT_EQ(r.label(p.accountLabel)->caption(), "建行");
        if (*c.amountLabel) EXPECT_EQ(r.label(p.amountLabel)->caption(), "12.5") << "printed as typed";
        fyglForm->BitBtn6->click();
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, MoneyKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.prefix); });

TEST_F(MoneyTest, PrintLayoutsNameTheirLabelsAndColumns) {
    struct Layout {
        int kind;
        const char* labels[5];  // date, number, partner, handler, title
        const char* partnerCaption;
        QStringList columns;
        const char* summary[2];
    };
    const Layout layouts[] = {
        {1, {"QRLabel13", "QRLabel14", "QRLabel15", "QRLabel16", "QRLabel19"}, "收费单位：",
         {"序号", "费用项目编号", "费用项目名称", "借方金额", "贷方金额", "余额"}, {"QRLabel17", "QRLabel18"}},
        {2, {"QRLabel13", "QRLabel14", "QRLabel15", "QRLabel16", "QRLabel19"}, "付款单位：",
         {"序号", "收入项目编号", "收入项目名称", "借方金额", "贷方金额", "余额"}, {"QRLabel17", "QRLabel18"}},
        {3, {"QRLabel11", "QRLabel12", "QRLabel13", "QRLabel14", "QRLabel15"}, "收款单位：",
         {"序号", "付款帐户编号", "付款帐户名称", "借方金额", "贷方金额", "余额"}, {nullptr, nullptr}},
        {4, {"QRLabel11", "QRLabel12", "QRLabel13", "QRLabel14", "QRLabel15"}, "付款单位：",
         {"序号", "收款帐户编号", "收款帐户名称", "借方金额", "贷方金额", "余额"}, {nullptr, nullptr}},
        {5, {"QRLabel9", "QRLabel10", "QRLabel11", "QRLabel12", "QRLabel13"}, "单位名称：",
         {"序号", "借方金额", "贷方金额", "余额"}, {"QRLabel15", nullptr}},
        {6, {"QRLabel9", "QRLabel10", "QRLabel11", "QRLabel12", "QRLabel13"}, "单位名称：",
         {"序号", "借方金额", "贷方金额", "余额"}, {nullptr, nullptr}},
    };
    for (const Layout& l : layouts) {
        report::Report& r = MoneyReportFor(l.kind)->QuickRep1;
        for (const char* name : l.labels) EXPECT_NO_THROW(r.label(name)) << l.kind << " " << name;
        QStringList captions;
        for (const auto& e : r.title().elements())
            if (auto* label = dynamic_cast<const report::Label*>(e.get())) captions << label->caption();
        EXPECT_TRUE(captions.contains(l.partnerCaption)) << l.kind;
        QStringList fields;
        for (const auto& e : r.detail().elements())
            if (auto* field = dynamic_cast<const report::DataField*>(e.get())) fields << field->field();
        EXPECT_EQ(fields, l.columns) << l.kind;
        for (const char* name : l.summary)
            if (name) EXPECT_NO_THROW(r.label(name)) << l.kind << " " << name;
        EXPECT_EQ(r.summary().isPresent(), l.summary[0] != nullptr) << l.kind;
    }
}

TEST_F(MoneyTest, AFailureInTheMiddleOfTheSaveWritesNothingAndKeepsTheLines) {
    db::Query("insert into [一般费用单] ([录单日期],[单据编号],[费用项目名称],[余额]) values "
              "('2025-01-20','OLD','办公费',50), ('2025-01-20','OLD','差旅费',70)")
        .execSQL();
    const QString before = dump("一般费用单");
    // The second line's row cannot be written, after the first line's balances moved.
    db::Query("create temp trigger fail_second before insert on [一般费用单] when new.[费用项目名称]='差旅费' "
              "begin select raise(abort, 'disk full'); end")
        .execSQL();
    openMoney(1, [&] {
        fillHeader();
        addLine("办公费", "10", "");
        addLine("差旅费", "4", "");
        messages->clear();
        messages->answer(true);
        fyglForm->BitBtn6->click();
        EXPECT_TRUE(messages->texts().last().contains("单据没有保存")) << messages->texts().join("|").toStdString();
        EXPECT_TRUE(fyglForm->isVisible());
        EXPECT_EQ(dump("一般费用单"), before) << "no balance shifted, no row written";
        EXPECT_EQ(fyglForm->linesQuery().recordCount(), 2) << "nothing typed is lost";

        db::Query("drop trigger fail_second").execSQL();
        messages->answer(true);
        fyglForm->BitBtn6->click();  // the retry under the same number
        EXPECT_FALSE(fyglForm->isVisible());
    });
    EXPECT_EQ(scalar("select group_concat([余额]) from (select [余额] from [一般费用单] order by [编号])").toString(),
              "60.0,74.0,10.0,4.0");
}

// The disk fails one step of the save's commit: after the commit point the document and
// its balances are saved and said to be, and the window closes; before it nothing is
// stored and the lines stay for a second try. Either way the balances move once.
TEST_F(MoneyTest, ASaveIsToldAsWhatTheDiskMadeOfIt) {
    using Fault = testing_support::FaultyDisk::Fault;
    struct Case {
        Fault fault;
        bool saved;
    };
    const Case cases[] = {{Fault::FolderSyncAfterJournalDeletion, true}, {Fault::JournalSync, false}};
    testing_support::FaultyDisk disk;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved ? "after the commit point" : "before the commit point");
        const int struck = disk.struck();
        QString voucher;
        openMoney(1, [&] {
            fillHeader();
            addLine("办公费", "10", "");
            voucher = fyglForm->Edit1->text();
            disk.arm(c.fault);
            messages->clear();
            messages->answer(true);
            fyglForm->BitBtn6->click();
            ASSERT_EQ(messages->shown().size(), 2) << messages->texts().join("|").toStdString();  // the question, the outcome
            const testing_support::ShownMessage told = messages->last();
            if (c.saved) {
                EXPECT_TRUE(told.text.startsWith("数据已经保存，但磁盘报告了错误：")) << told.text.toStdString();
                EXPECT_EQ(told.kind, ui::MessageKind::Notice);
                EXPECT_FALSE(fyglForm->isVisible()) << "treated as saved";
            } else {
                EXPECT_TRUE(told.text.startsWith("单据没有保存：")) << told.text.toStdString();
                EXPECT_TRUE(fyglForm->isVisible());
                EXPECT_EQ(scalar(QString("select count(*) from [一般费用单] where [单据编号]='%1'").arg(voucher)).toInt(), 0);
                EXPECT_EQ(fyglForm->linesQuery().recordCount(), 1) << "nothing typed is lost";
                messages->clear();
                messages->answer(true);
                fyglForm->BitBtn6->click();  // the retry on a sound disk
                EXPECT_FALSE(fyglForm->isVisible()) << messages->texts().join("|").toStdString();
            }
        });
        EXPECT_EQ(disk.struck(), struck + 1);
        EXPECT_EQ(scalar(QString("select count(*) from [一般费用单] where [单据编号]='%1'").arg(voucher)).toInt(), 1)
            << "stored once";
    }
    EXPECT_EQ(scalar("select group_concat([余额]) from (select [余额] from [一般费用单] order by [编号])").toString(),
              "10.0,20.0");
}

// Deleting a money line numbers the others 1..n again in the same change; a failure part
// way is told and leaves the lines, shown as stored.
TEST_F(MoneyTest, DeletingALineAndNumberingTheOthersIsOneChange) {
    db::Query("insert into [银行帐户] values ('B03','农行','农业银行'), ('B04','中行','中国银行')").execSQL();
    const auto stored = [this] {
        return scalar("select group_concat([序号]||':'||[收款帐户名称]) from (select * from [临时应收帐款单] order by [序号])")
            .toString();
    };
    openMoney(4, [&] {
        for (const char* account : {"工行", "建行", "农行", "中行"}) addLine(account, "1", "");
        ASSERT_EQ(stored(), "1:工行,2:建行,3:农行,4:中行") << messages->texts().join("|").toStdString();
        fyglForm->linesQuery().setCurrentRow(1);
        messages->clear();
        messages->answer(true);
        fyglForm->BitBtn3Click();
        EXPECT_EQ(stored(), "1:工行,2:农行,3:中行");

        db::Query("create temp trigger fail_renumber before update on [临时应收帐款单] when old.[收款帐户名称]='中行' "
                  "begin select raise(abort, 'disk full'); end")
            .execSQL();
        fyglForm->linesQuery().setCurrentRow(0);
        messages->clear();
        messages->answer(true);
        fyglForm->BitBtn3Click();
        EXPECT_TRUE(messages->texts().last().startsWith("该行没有删除：")) << messages->texts().join("|").toStdString();
        EXPECT_EQ(stored(), "1:工行,2:农行,3:中行");
        EXPECT_EQ(fyglForm->linesQuery().recordCount(), 3) << "shown as stored";
        db::Query("drop trigger fail_renumber").execSQL();
    });
}

TEST_F(MoneyTest, LineDialogRefusalsLeaveTheLinesAsTheyWere) {
    openMoney(1, [&] {
        addLine("", "1", "");
        EXPECT_EQ(messages->texts().last(), "费用项目不能为空！");
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
        addLine("办公费", "1", "");
        messages->clear();
        addLine("办公费", "2", "");
        EXPECT_EQ(messages->texts(), QStringList({"该项目名称已存在，请修改单据中该项目的数据即可！"}));
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Notice);
        // Neither a text that is no number nor one beyond any balance is taken.
        for (const char* bad : {"-.", "1e308", "inf", "nan"}) {
            messages->clear();
            addLine("差旅费", bad, "");
            EXPECT_EQ(messages->texts(), QStringList({"借方金额必须是数字！"})) << bad;
        }
        messages->clear();
        addLine("差旅费", "", "1e308");
        EXPECT_EQ(messages->texts(), QStringList({"贷方金额必须是数字！"}));
        EXPECT_EQ(count("临时一般费用单"), 1);
        EXPECT_EQ(fyglForm->linesQuery().recordCount(), 1);
    });
    openMoney(3, [&] {
        addLine("", "1", "");
        EXPECT_EQ(messages->texts().last(), "付款帐户名称不能为空！");
        addLine("工行", "1", "");
        addLine("工行", "1", "");
        EXPECT_EQ(messages->texts().last(), "该帐户名称已存在，请修改单据中该帐户的数据即可！");
    });
}

TEST_F(MoneyTest, ModifyKeepsTheNameAndDeleteRenumbers) {
    openMoney(4, [&] {
        addLine("工行", "10", "");
        addLine("建行", "20", "");
        addLine("", "", "");  // refused: no name
        fyglForm->linesQuery().setCurrentRow(0);
        lineScript = [] {
            EXPECT_EQ(qllrForm1->windowTitle(), "应收帐款修改");
            EXPECT_EQ(qllrForm1->Label2->text(), "收款帐户名称");
            EXPECT_EQ(qllrForm1->ComboBox1->currentText(), "工行");
            EXPECT_EQ(qllrForm1->Edit1->text(), "B01");
            EXPECT_FALSE(qllrForm1->ComboBox1->isEnabled());
            EXPECT_EQ(qllrForm1->Edit2->text(), "10.00");
            EXPECT_TRUE(qllrForm1->Edit3->text().isEmpty()) << "an amount of 0 shows empty";
            qllrForm1->Edit2->setText("15");
            qllrForm1->BitBtn1->click();
        };
        fyglForm->BitBtn2->click();
        lineScript = nullptr;
        EXPECT_EQ(rows("临时应收帐款单", {"序号", "收款帐户编号", "收款帐户名称", "借方金额", "余额"}),
                  QStringList({"1:B01:工行:15.0:15.0", "2:B02:建行:20.0:20.0"}));

        fyglForm->linesQuery().setCurrentRow(0);
        messages->clear();
        messages->answer(false);
        fyglForm->BitBtn3->click();
        EXPECT_EQ(messages->last().text, "您确定删除本记录吗？");
        EXPECT_EQ(messages->last().caption, "删除");
        EXPECT_EQ(count("临时应收帐款单"), 2);
        messages->answer(true);
        fyglForm->BitBtn3->click();
        EXPECT_EQ(rows("临时应收帐款单", {"序号", "收款帐户名称"}), QStringList({"1:建行"}));
    });
    openMoney(5, [&] {
        addLine("", "", "", "  备注 ");
        EXPECT_EQ(rows("临时银行结算单", {"序号", "借方金额", "贷方金额", "余额", "备注"}), QStringList({"1:0.0:0.0:0.0:  备注 "}))
            << "an empty line is written, the remark as typed";
        modifyLine("8", "3");
        EXPECT_EQ(qllrForm2->windowTitle(), "银行结算修改");
        EXPECT_EQ(rows("临时银行结算单", {"序号", "借方金额", "贷方金额", "余额"}), QStringList({"1:8.0:3.0:5.0"}));
    });
}

}  // namespace
