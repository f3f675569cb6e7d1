/*
 * Checks number formatting in two ways: tables of chosen values with their expected texts, and a
 * comparison of FormatFloat with the slower FormatFloatByDigits over thousands of generated
 * values. The tables fix the rounding rules, while the comparison guards the shortcut against
 * departing from them. FormatFloatExact has its own table, as it keeps decimals that FormatFloat
 * would round away. The last test settles which patterns are accepted.
 */
#include "common/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The pattern is a bare pointer and must be a literal or otherwise outlive the case; the expected
// text is a string because one case builds it with 300 zeros.
struct FormatCase {
    const char* pattern;
    double value;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase; without it a failing case would be printed as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.pattern << " of " << c.value; }

class FormatFloatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFloatTest, FixedDecimalsWithoutSeparators) {
    const FormatCase c = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromLatin1(c.pattern), c.value), QString::fromStdString(c.expected));
}

// Rounding starts from the value at fifteen significant digits, not from its exact binary value.
// 1.005 is stored slightly below that figure, reads as 1.00500000000000 and so gives 1.01; 1e15 +
// 5 has sixteen digits, so its last 5 first rounds up to 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFloatTest,
    ::testing::Values(FormatCase{"0.00", 0, "0.00"}, FormatCase{"0.00", 1234567.891, "1234567.89"},
                      FormatCase{"0.00", 0.125, "0.13"},    // halves away from zero
                      FormatCase{"0.00", -0.125, "-0.13"}, FormatCase{"0.00", 1.005, "1.01"},  // as read, not as stored
                      FormatCase{"0.00", 0.1 + 0.2, "0.30"}, FormatCase{"0.00", 99.995, "100.00"},
                      FormatCase{"0.00", -0.001, "0.00"},   // no "-0.00"
                      FormatCase{"0.0000", 3.14159265, "3.1416"}, FormatCase{"0.0000", 12, "12.0000"},
                      FormatCase{"0", 2.5, "3"}, FormatCase{"0", 0.4, "0"}, FormatCase{"0", -7.5, "-8"},
                      FormatCase{"0.00", 1e-9, "0.00"}, FormatCase{"0.00", 123456789012.345, "123456789012.35"},
                      FormatCase{"0.00", -0.0, "0.00"}, FormatCase{"0.00", 0.005, "0.01"},
                      FormatCase{"0.00", 9.995, "10.00"},  // 9.99499999999999921840299066388979554176330566
                      FormatCase{"0.0000", -1234.56785, "-1234.5679"}, FormatCase{"0.00", 99999999.995, "100000000.00"},
                      FormatCase{"0.00", 1e15 + 5, "1000000000000010.00"},  // 16 digits: the 15th rounds up
                      FormatCase{"0.00", 1e300, "1" + std::string(300, '0') + ".00"},
                      FormatCase{"0.00", std::numeric_limits<double>::infinity(), "inf"},
                      FormatCase{"0.00", std::nan(""), "nan"}));

// FormatFloat's texts against the decimal digits' over the values where its binary
// shortcut could go wrong: decimal figures (their halves among them) and their binary
// neighbours, values spread over the magnitudes, powers of ten and what lies just below
// them, binary fractions with long decimal expansions, zeros, the largest and smallest
// values, and sixteen-digit values whose 15th digit is a tie.
TEST(FormatFloatShortcutTest, ShowsTheTextsOfTheDecimalDigits) {
    // The fixed seed makes a build draw the same values at each run, so a reported mismatch can be
    // repeated.
    std::mt19937_64 random(20261227);
    std::vector<double> values = {0.0, -0.0, std::numeric_limits<double>::denorm_min(), 1e-300,
                                  std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                                  1e15 + 5, 123456789012344.5, 4503599627370495.5};
    // Adds five values: v and two doubles on either side. The one just below 0.125 still reads
    // 0.125 at fifteen digits, so two decimals must give 0.13, where plain binary rounding would
    // give 0.12.
    const auto withNeighbours = [&](double v) {
        double below = v, above = v;
        values.push_back(v);
        for (int i = 0; i < 2; ++i) {
            below = std::nextafter(below, -INFINITY);
            above = std::nextafter(above, INFINITY);
            values.push_back(below);
            values.push_back(above);
        }
    };
    for (int i = 0; i < 6000; ++i) {
        const auto digits = int(random() % 15) + 1;
        const auto places = int(random() % 8);
        // Up to fifteen digits fit a double exactly, so the division below yields the double
        // nearest to the decimal figure, as if it had been typed: 1005 with three places becomes
        // 1.005.
        const double figure = double(random() % std::uint64_t(std::pow(10.0, digits)));
        withNeighbours((random() % 2 ? -1 : 1) * figure / std::pow(10.0, places));
    }
    std::uniform_real_distribution<double> mantissa(1, 10);
    // The exponents run from -10 to 15, so the values reach from far below the last shown decimal
    // to sixteen digits before the point.
    for (int i = 0; i < 6000; ++i) values.push_back((random() % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, int(random() % 26) - 10));
    for (int k = -16; k <= 16; ++k) {
        withNeighbours(std::pow(10.0, k));
        withNeighbours(9.99999999999999 * std::pow(10.0, k));
        // The final 5 lies beyond the fifteenth digit, so rounding it up carries through all the
        // nines into the next power of ten.
        withNeighbours(9.999999999999995 * std::pow(10.0, k));
        withNeighbours(5 * std::pow(10.0, k));
    }
    // Scaling by a power of two is exact, so true ties occur: an odd number of eighths ends in 5
    // at the third decimal, halfway for two decimals.
    for (int j = 1; j <= 60; ++j) withNeighbours(double(random() % 100000) * std::ldexp(1.0, -j));

    QStringList wrong;
    for (const int decimals : {0, 1, 2, 3, 4, 6, 8}) {
        // Zero decimals needs its own pattern, because "0." with nothing after the point is
        // refused.
        const QString pattern = decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
        for (const double v : values) {
            const QString shown = FormatFloat(pattern, v), expected = FormatFloatByDigits(decimals, v);
            // Stops collecting at ten mismatches to keep the message readable, though the
            // comparison runs on; 17 digits identify the double without doubt.
            if (shown != expected && wrong.size() < 10)
                wrong << QStringLiteral("%1 of %2: %3, not %4").arg(pattern, QString::number(v, 'g', 17), shown, expected);
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("; ")).toStdString();
}

// A suite's cases are bound to its fixture class, so the same case type needs a second class to
// get a separate table.
class FormatFloatExactTest : public ::testing::TestWithParam<FormatCase> {};

// What is shown and typed back unchanged is the stored value, never its rounding.
TEST_P(FormatFloatExactTest, MoreDecimalsThanThePatternAreShownInFull) {
    const FormatCase c = GetParam();
    EXPECT_EQ(FormatFloatExact(QString::fromLatin1(c.pattern), c.value), QString::fromStdString(c.expected));
}

// 1.125 stays whole here where FormatFloat would show 1.13, and 2.5 is still filled up to the
// pattern's four places. 0.1 + 0.2 gives 0.30 because its stray digit lies beyond the fifteenth.
INSTANTIATE_TEST_SUITE_P(Cases, FormatFloatExactTest,
                         ::testing::Values(FormatCase{"0.00", 1.12, "1.12"}, FormatCase{"0.00", 10, "10.00"},
                                           FormatCase{"0.00", 1.125, "1.125"}, FormatCase{"0.00", -2.001, "-2.001"},
                                           FormatCase{"0.00", 0.1 + 0.2, "0.30"}, FormatCase{"0.0000", 1.03125, "1.03125"},
                                           FormatCase{"0.0000", 2.5, "2.5000"}));

// A refused pattern is reported as -1, since 0 is the valid answer for "0"; callers must test for
// a negative result. FormatFloat itself throws instead.
TEST(FormatFloatPatternTest, OtherPatternsAreRefused) {
    EXPECT_EQ(FormatFloatDecimals(QStringLiteral("0.00")), 2);
    EXPECT_EQ(FormatFloatDecimals(QStringLiteral("0")), 0);
    EXPECT_EQ(FormatFloatDecimals(QStringLiteral("#,##0.00")), -1);
    EXPECT_EQ(FormatFloatDecimals(QStringLiteral("0.")), -1);
    EXPECT_THROW(FormatFloat(QStringLiteral("yyyy-mm-dd"), 1), std::invalid_argument);
}

}  // namespace
