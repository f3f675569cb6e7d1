/*
 * Pins down how the report code turns values and format strings into printed text. One value table
 * runs through report::formatValue, a second test checks which formats isValidFormat and the data
 * field setters accept, and a third checks which texts report::Expression parses as a sum. Bad
 * formats and bad expressions are expected to fail with std::invalid_argument at the moment they
 * are set, so layout code does not have to deal with them.
 */
#include "report/format.h"
#include "report/report.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    // The variant's type matters as well as its content: the table passes doubles, integers,
    // texts, dates and an invalid QVariant through the same formats.
    QVariant value;
    const char* format;
    const char* printed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormatCase.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << '"' << c.value.toString().toStdString() << "\" with \"" << c.format << '"';
}

class FormatValue : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatValue, PrintsAsTheFormatSays) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(report::formatValue(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.printed))
        << "value " << c.value.toString().toStdString() << " format " << c.format;
}

// 2.675 is stored as a double slightly below 2.675, so rounding the binary value would print 2.67;
// the expected 2.68 rounds the decimal reading. -0.001 rounds to zero and must lose its minus
// sign. Text that is neither number nor date comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatValue,
    ::testing::Values(
        // Fixed decimals: no thousands separator, halves away from zero as the value reads.
        FormatCase{1234567.5, "0.00", "1234567.50"}, FormatCase{2.675, "0.00", "2.68"},
        FormatCase{0.125, "0.00", "0.13"}, FormatCase{-0.125, "0.00", "-0.13"}, FormatCase{9.995, "0.00", "10.00"},
        FormatCase{-0.001, "0.00", "0.00"}, FormatCase{0.0, "0.00", "0.00"}, FormatCase{12.34565, "0.0000", "12.3457"},
        FormatCase{1e-7, "0.0000", "0.0000"}, FormatCase{2.5, "0", "3"}, FormatCase{qlonglong(42), "0.00", "42.00"},
        FormatCase{QString("12.5"), "0.00", "12.50"}, FormatCase{QString("abc"), "0.00", "abc"},
        FormatCase{QVariant(), "0.00", ""},
        // Dates, from date values and from the stored "yyyy-mm-dd" texts.
        FormatCase{QDate(2025, 1, 5), "yyyy-mm-dd", "2025-01-05"},
        FormatCase{QString("2025-01-05"), "yyyy-mm-dd", "2025-01-05"},
        FormatCase{QString("2025-01-05"), "yyyy年m月d日", "2025年1月5日"},
        FormatCase{QString("2025-01-05"), "yy.mm.dd", "25.01.05"},
        FormatCase{QString("没有日期"), "yyyy-mm-dd", "没有日期"},
        // No format: the value as it stands; numbers with at most 15 significant digits.
        FormatCase{2.5, "", "2.5"}, FormatCase{0.1 + 0.2, "", "0.3"}, FormatCase{100.0, "", "100"},
        FormatCase{qlonglong(7), "", "7"}, FormatCase{QString("文字 "), "", "文字 "}, FormatCase{QVariant(), "", ""}));

TEST(DisplayFormat, UnknownFormatsAreRefusedWhenSet) {
    for (const char* format : {"", "0", "0.00", "0.0000", "yyyy-mm-dd", "yyyy\"年\"mm\"月\""})
        EXPECT_TRUE(report::isValidFormat(QString::fromUtf8(format))) << format;
    for (const char* format : {"#,##0.00", "0.00%", "hh:nn", "dddd", "abc"})
        EXPECT_FALSE(report::isValidFormat(QString::fromUtf8(format))) << format;

    report::Report r;
    r.detail().setHeight(5);
    EXPECT_THROW(r.detail().addDataField("QRDBText1", {}, "金额", "#,##0.00"), std::invalid_argument);
    auto* field = r.detail().addDataField("QRDBText2", {}, "金额", "0.00");
    // A refused format must leave the old one in place, which the next line checks.
    EXPECT_THROW(field->setFormat("hh:nn"), std::invalid_argument);
    EXPECT_EQ(field->format(), "0.00");
}

TEST(SumExpression, NamesTheSummedField) {
    // The brackets around the field name are optional, as are capitals in sum and blanks inside
    // the parentheses.
    const std::pair<const char*, const char*> accepted[] = {
        {"sum([数量])", "数量"}, {"SUM( [金额] )", "金额"}, {"sum(当日销售金额)", "当日销售金额"}};
    report::Report r;
    for (const auto& [text, field] : accepted) {
        report::Expression e("QRExpr1", {}, QString::fromUtf8(text));
        EXPECT_EQ(e.sumField(), QString::fromUtf8(field)) << text;
    }
    for (const char* text : {"count([数量])", "[金额]", "sum([数量]) + 1", ""})
        EXPECT_THROW(report::Expression("QRExpr1", {}, QString::fromUtf8(text)), std::invalid_argument) << text;
}

}  // namespace
