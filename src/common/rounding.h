#pragma once

// x rounded to n decimals as Round(x * 10^n) / 10^n: the product is formed in extended
// precision and rounded to the nearest integer with halves going to the even one, so
// 0.125 gives 0.12 and 0.375 gives 0.38.
double RoundDecimals(double x, int n);
