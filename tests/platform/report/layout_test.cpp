/*
 * Checks where layout() puts the bands and texts of a report, using the sample list report over
 * database rows. A test binds a data set, calls layout() and then queries the resulting Document
 * by element name or band. The expected row counts and sums follow from the sample's band heights
 * and row values, so changing the sample report or makeRows() changes the numbers here. The last
 * two tests build their own Report and need no database.
 */
#include "report/format.h"
#include "report/pagemodel.h"
#include "support/programfixture.h"
#include "platform/report/samplereport.h"

#include <gtest/gtest.h>

namespace {

using namespace report;
using namespace report_testing;

// GoogleTest builds a new fixture for each test, so bindings and captions set on report_ do not
// leak from one test into the next.
class ReportLayout : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        buildListReport(report_);
        report_.label("QRLabel12")->setCaption("某公司货品档案");
    }
    // The 序号 column as printed, page by page.
    static QStringList numbersOn(const Page& page) { return page.textsOf("QRDBText1"); }
    // The lowest position a row or sum may reach, in mm from the top of the paper: the footer band
    // sits directly on the 15 mm bottom margin.
    static double footerTop(const Document& d) { return d.paperSize().height() - 15 - kFooter; }

    Report report_;
};

TEST_F(ReportLayout, LongListBreaksAcrossPagesWithHeadingsAndPageNumbersOnEach) {
    // The report gets a plain pointer and the test keeps ownership, so the rows have to live until
    // layout() has run.
    auto rows = makeRows(120);
    report_.bindDataSet(rows.get());
    const Document d = layout(report_);

    // 257 mm between the margins above the footer: 32 rows under title and headings on
    // page 1, 35 on the others.
    ASSERT_EQ(d.pageCount(), 4);
    // 32 + 35 + 35 + 18 = 120. The later pages have no title, which makes room for three more
    // rows. The page count is asserted first because the loop indexes this array by page number.
    const int perPage[] = {32, 35, 35, 18};
    QStringList printed;
    for (const Page& page : d.pages) {
        SCOPED_TRACE(page.number);
        EXPECT_EQ(numbersOn(page).size(), perPage[page.number - 1]);
        EXPECT_EQ(page.textsOf(BandKind::ColumnHeader), kHeadings);
        EXPECT_EQ(page.textsOf("QRSysData1"), QStringList{QString("第 %1 页 共 4 页").arg(page.number)});
        // The title belongs to page 1 alone and the summary to page 4 alone, while headings and
        // page number repeat.
        EXPECT_EQ(page.textsOf("QRLabel12").size(), page.number == 1 ? 1 : 0);
        EXPECT_EQ(page.textsOf(BandKind::Summary).isEmpty(), page.number != 4);
        for (const PageText& text : page.texts) {
            if (text.band == BandKind::Detail || text.band == BandKind::Summary) {
                // The tolerance absorbs floating-point error from adding up row heights.
                EXPECT_LE(text.rect.bottom(), footerTop(d) + 1e-6) << text.text.toStdString();
            }
        }
        // Collected in page order, so a row lost, repeated or swapped at a page break shows up in
        // the comparison with 1 to 120.
        printed += numbersOn(page);
    }
    QStringList expected;
    for (int i = 1; i <= 120; ++i) expected << QString::number(i);
    EXPECT_EQ(printed, expected);

    // The detail row's cells as formatted, and the sums of all rows.
    const Page& first = d.pages.front();
    EXPECT_EQ(first.textsOf("QRDBText2").front(), "货品1");
    EXPECT_EQ(first.textsOf("QRDBText3").front(), "1.50");
    EXPECT_EQ(first.textsOf("QRDBText4").front(), "10.13");  // 10.125
    EXPECT_EQ(first.textsOf("QRDBText5").front(), "2025-01-01");
    const Page& last = d.pages.back();
    // The database's own sum is checked first, then the literal. 1 + 2 + ... + 120 = 7260, and
    // 7260 × 1.5 = 10890.00, while 7260 × 10.125 = 73507.50. Using the printed 10.13 instead would
    // give 73543.80, so the total has to come from the stored values.
    EXPECT_EQ(last.find("QRExpr1")->text, formatFixed(scalar("select sum([数量]) from t").toDouble(), 2));
    EXPECT_EQ(last.find("QRExpr2")->text, formatFixed(scalar("select sum([金额]) from t").toDouble(), 2));
    EXPECT_EQ(last.find("QRExpr1")->text, "10890.00");
    EXPECT_EQ(last.find("QRExpr2")->text, "73507.50");

    // Bands follow one another down the page: the summary right below the last row.
    const auto& lastRow = *std::find_if(last.texts.rbegin(), last.texts.rend(),
                                        [](const PageText& t) { return t.element == "QRDBText1"; });
    // The sum's box starts 2 mm below the bottom of the last row, wherever that row ended on the
    // page.
    EXPECT_NEAR(last.find("QRExpr1")->rect.top(), lastRow.rect.bottom() + 2, 1e-6);
}

TEST_F(ReportLayout, SummaryThatDoesNotFitGoesToANewPageWithTheHeadings) {
    auto rows = makeRows(32);  // fills page 1 to 5 mm above the footer
    report_.bindDataSet(rows.get());
    const Document d = layout(report_);
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_EQ(numbersOn(d.pages[0]).size(), 32);
    EXPECT_TRUE(d.pages[0].textsOf(BandKind::Summary).isEmpty());
    // The second page carries the summary only. The empty row that stands in for an empty list
    // must not appear here, because the list did have rows.
    EXPECT_TRUE(numbersOn(d.pages[1]).isEmpty());
    EXPECT_EQ(d.pages[1].textsOf(BandKind::ColumnHeader), kHeadings);
    // 1 + ... + 32 = 528, and 528 × 1.5 = 792.00: the sum still covers the rows of page 1 although
    // it is printed on page 2.
    EXPECT_EQ(d.pages[1].find("QRExpr1")->text, "792.00");
    EXPECT_EQ(d.pages[1].find("QRSysData1")->text, "第 2 页 共 2 页");
}

TEST_F(ReportLayout, ListFollowsTheDataSetsFilterAndCurrentBinding) {
    auto rows = makeRows(10);
    report_.bindDataSet(rows.get());
    // The filter is set after binding, so this passes only if layout() reads the data set when it
    // runs and not when it is bound. The sum must follow the filter too: (1 + 2 + 3) × 1.5 = 9.00.
    rows->setFilter(db::Filter().where("序号", db::CompareOp::LessEqual, 3));
    rows->setFiltered(true);
    Document d = layout(report_);
    EXPECT_EQ(numbersOn(d.pages[0]), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(d.pages[0].find("QRExpr1")->text, "9.00");

    // Rebinding to another data set prints that one.
    auto other = std::make_unique<db::Query>("select * from t where [序号] > 8 order by [序号] desc");
    other->open();
    report_.bindDataSet(other.get());
    d = layout(report_);
    EXPECT_EQ(numbersOn(d.pages[0]), (QStringList{"10", "9"}));
    // Rebinding has to reach the single data fields, not just the report, or the cells would go on
    // reading the previous data set.
    EXPECT_EQ(report_.dataField("QRDBText4")->dataSet(), other.get());
}

// Null, closed and empty lists all print one page: title, headings, one empty row,
// the summary with zero sums, the page number.
enum class EmptyKind { NoDataSet, Closed, NoRows };

class EmptyList : public ReportLayout, public ::testing::WithParamInterface<EmptyKind> {};

TEST_P(EmptyList, PrintsOnePageWithOneEmptyRow) {
    // Declared outside the switch so that the query outlives layout(). It stays null for
    // NoDataSet, which makes the bindDataSet() call below pass a null pointer.
    std::unique_ptr<db::Query> rows;
    switch (GetParam()) {
    case EmptyKind::NoDataSet:
        break;
    case EmptyKind::Closed:
        // The table holds five rows, yet a closed query must print like an empty one.
        rows = makeRows(5);
        rows->close();
        break;
    case EmptyKind::NoRows:
        rows = makeRows(0);
        break;
    }
    report_.bindDataSet(rows.get());
    const Document d = layout(report_);
    ASSERT_EQ(d.pageCount(), 1);
    const Page& page = d.pages[0];
    EXPECT_EQ(page.find("QRLabel12")->text, "某公司货品档案");
    EXPECT_EQ(page.textsOf(BandKind::ColumnHeader), kHeadings);
    // One empty text per detail column, the number column included.
    EXPECT_EQ(page.textsOf(BandKind::Detail), QStringList(5, QString()));
    // Five heading cells, five empty detail cells, the summary box.
    EXPECT_EQ(page.boxes.size(), 11u);
    EXPECT_EQ(page.find("QRExpr1")->text, "0.00");
    EXPECT_EQ(page.find("QRExpr2")->text, "0.00");
    EXPECT_EQ(page.find("QRSysData1")->text, "第 1 页 共 1 页");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EmptyList,
                         ::testing::Values(EmptyKind::NoDataSet, EmptyKind::Closed, EmptyKind::NoRows));

TEST(ReportElements, LabelsAreFoundByNameAndKind) {
    Report r("测试");
    buildListReport(r);
    r.label("QRLabel18")->setCaption("2025-01-15");
    EXPECT_EQ(r.label("QRLabel18")->caption(), "2025-01-15");
    EXPECT_EQ(r.dataField("QRDBText3")->field(), "数量");
    EXPECT_EQ(r.expression("QRExpr2")->sumField(), "金额");
    // The typed lookups throw for an unknown name and also for a name of another kind, while
    // findElement() returns null and leaves the check to its caller.
    EXPECT_THROW(r.label("QRLabel99"), std::invalid_argument);
    EXPECT_THROW(r.label("QRDBText1"), std::invalid_argument);  // a data field, not a label
    EXPECT_EQ(r.findElement("QRLabel99"), nullptr);
}

TEST(ReportElements, LandscapePaperAndAbsentBands) {
    // Only the detail band is given a height and no data set is bound. The single text on the page
    // shows that the missing bands add nothing and that the detail band still prints once.
    Report r;
    r.pageSetup().orientation = Orientation::Landscape;
    r.detail().setHeight(6);
    r.detail().addLabel("QRLabel1", QRectF(5, 1, 50, 4), "横向");
    const Document d = layout(r);
    EXPECT_EQ(d.paperSize(), QSizeF(297, 210));
    ASSERT_EQ(d.pageCount(), 1);
    ASSERT_EQ(d.pages[0].texts.size(), 1u);
    // Placed from the left and top margins.
    EXPECT_EQ(d.pages[0].texts[0].rect, QRectF(r.pageSetup().margins.left() + 5, r.pageSetup().margins.top() + 1, 50, 4));
}

}  // namespace
