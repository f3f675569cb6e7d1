#pragma once

// x rounded to n decimals as Round(x * 10^n) / 10^n: the product is formed in extended
// precision and rounded to the nearest integer with halves going to the even one, so
// 0.125 gives 0.12 and 0.375 gives 0.38.
double RoundDecimals(double x, int n);

// The amount of a line added in the goods-document browser, from the two typed numbers:
// Round(price * (quantity * 100)) / 100 with both products formed in extended precision
// and halves going to the even integer. 0.01 x 1.5 gives 0.02: its product in double
// falls just below the half.
double RoundedLineAmount(double quantity, double price);
