#include "common/rounding.h"

#include <cfenv>
#include <cmath>

double RoundDecimals(double x, int n) {
    long double scale = 1.0L;
    for (int i = 0; i < n; ++i) scale *= 10.0L;
    const long double product = static_cast<long double>(x) * scale;
    // nearbyint rounds in the current mode, which is to-nearest-even unless changed.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const long double whole = std::nearbyintl(product);
    if (mode != FE_TONEAREST) std::fesetround(mode);
    return static_cast<double>(whole / scale);
}
