#include "common/rounding.h"

#include <gtest/gtest.h>

namespace {

struct RoundingCase {
    double x;
    int decimals;
    double expected;
};

void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.x << " to " << c.decimals; }

class RoundDecimalsTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundDecimalsTest, HalvesGoToTheEvenNeighbour) {
    const RoundingCase c = GetParam();
    EXPECT_DOUBLE_EQ(RoundDecimals(c.x, c.decimals), c.expected) << c.x << " at " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundDecimalsTest,
                         ::testing::Values(RoundingCase{0.125, 2, 0.12}, RoundingCase{0.375, 2, 0.38},
                                           RoundingCase{-0.125, 2, -0.12}, RoundingCase{1.03125, 4, 1.0312},
                                           RoundingCase{0.1 + 0.2, 2, 0.3}, RoundingCase{2.5, 0, 2.0},
                                           RoundingCase{3.5, 0, 4.0}, RoundingCase{12.3456, 2, 12.35},
                                           RoundingCase{-7.005, 2, -7.0}, RoundingCase{0.0, 4, 0.0},
                                           // The product is formed in extended precision: in double,
                                           // 1.115 * 100 is exactly 111.5 and would give 1.12, 2.68
                                           // and 48.22; the stored doubles lie just below (or above)
                                           // the half, so the true rounding is this.
                                           RoundingCase{1.115, 2, 1.11}, RoundingCase{2.675, 2, 2.67},
                                           RoundingCase{48.225, 2, 48.23}, RoundingCase{-1.115, 2, -1.11},
                                           RoundingCase{-2.675, 2, -2.67}, RoundingCase{-48.225, 2, -48.23}));

}  // namespace

// The browser's added line: Round(price * (quantity * 100)) / 100 with both products in
// extended precision. The first three are where a product formed in double falls just
// below the half (0.01 * 1.5 is 0.01499...) and would store 0.01.
struct AmountCase {
    double quantity, price;
    double expected;
};
void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.quantity << " x " << c.price; }

class RoundedLineAmountTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(RoundedLineAmountTest, FormsBothProductsInExtendedPrecision) {
    const AmountCase c = GetParam();
    EXPECT_DOUBLE_EQ(RoundedLineAmount(c.quantity, c.price), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundedLineAmountTest,
                         ::testing::Values(AmountCase{1.5, 0.01, 0.02}, AmountCase{0.01, 1.5, 0.02},
                                           AmountCase{3, 0.005, 0.02}, AmountCase{0.75, 0.02, 0.02},
                                           AmountCase{-1.5, 0.01, -0.02},
                                           // Exact halves go to the even cent.
                                           AmountCase{3, 1.125, 3.38}, AmountCase{0.125, 1, 0.12},
                                           AmountCase{2.5, 1.25, 3.12},
                                           // 2.675 is stored just below the half.
                                           AmountCase{1, 2.675, 2.67}, AmountCase{0, 9.99, 0}));
