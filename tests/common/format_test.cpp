#include "common/format.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct FormatCase {
    const char* pattern;
    double value;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.pattern << " of " << c.value; }

class FormatFloatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFloatTest, FixedDecimalsWithoutSeparators) {
    const FormatCase c = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromLatin1(c.pattern), c.value), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFloatTest,
    ::testing::Values(FormatCase{"0.00", 0, "0.00"}, FormatCase{"0.00", 1234567.891, "1234567.89"},
                      FormatCase{"0.00", 0.125, "0.13"},    // halves away from zero
                      FormatCase{"0.00", -0.125, "-0.13"}, FormatCase{"0.00", 1.005, "1.01"},  // as read, not as stored
                      FormatCase{"0.00", 0.1 + 0.2, "0.30"}, FormatCase{"0.00", 99.995, "100.00"},
                      FormatCase{"0.00", -0.001, "0.00"},   // no "-0.00"
                      FormatCase{"0.0000", 3.14159265, "3.1416"}, FormatCase{"0.0000", 12, "12.0000"},
                      FormatCase{"0", 2.5, "3"}, FormatCase{"0", 0.4, "0"}, FormatCase{"0", -7.5, "-8"},
                      FormatCase{"0.00", 1e-9, "0.00"}, FormatCase{"0.00", 123456789012.345, "123456789012.35"}));

class FormatFloatExactTest : public ::testing::TestWithParam<FormatCase> {};

// What is shown and typed back unchanged is the stored value, never its rounding.
TEST_P(FormatFloatExactTest, MoreDecimalsThanThePatternAreShownInFull) {
    const FormatCase c = GetParam();
    EXPECT_EQ(FormatFloatExact(QString::fromLatin1(c.pattern), c.value), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatFloatExactTest,
                         ::testing::Values(FormatCase{"0.00", 1.12, "1.12"}, FormatCase{"0.00", 10, "10.00"},
                                           FormatCase{"0.00", 1.125, "1.125"}, FormatCase{"0.00", -2.001, "-2.001"},
                                           FormatCase{"0.00", 0.1 + 0.2, "0.30"}, FormatCase{"0.0000", 1.03125, "1.03125"},
                                           FormatCase{"0.0000", 2.5, "2.5000"}));

TEST(FormatFloatPatternTest, OtherPatternsAreRefused) {
    EXPECT_EQ(FormatFloatDecimals(QStringLiteral("0.00")), 2);
    EXPECT_EQ(FormatFloatDecimals(QStringLiteral("0")), 0);
    EXPECT_EQ(FormatFloatDecimals(QStringLiteral("#,##0.00")), -1);
    EXPECT_EQ(FormatFloatDecimals(QStringLiteral("0.")), -1);
    EXPECT_THROW(FormatFloat(QStringLiteral("yyyy-mm-dd"), 1), std::invalid_argument);
}

}  // namespace
