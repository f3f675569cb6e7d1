#include "common/rounding.h"

#include <cfenv>
#include <cmath>

namespace {

// A value already scaled by 10^n, rounded to the nearest integer with halves to even,
// and scaled back.
double roundScaled(long double scaled, long double scale) {
    // nearbyint rounds in the current mode, which is to-nearest-even unless changed.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const long double whole = std::nearbyintl(scaled);
    if (mode != FE_TONEAREST) std::fesetround(mode);
    return static_cast<double>(whole / scale);
}

}  // namespace

double RoundDecimals(double x, int n) {
    long double scale = 1.0L;
    for (int i = 0; i < n; ++i) scale *= 10.0L;
    return roundScaled(static_cast<long double>(x) * scale, scale);
}

double RoundedLineAmount(double quantity, double price) {
    const long double scaledQuantity = static_cast<long double>(quantity) * 100.0L;
    return roundScaled(static_cast<long double>(price) * scaledQuantity, 100.0L);
}
