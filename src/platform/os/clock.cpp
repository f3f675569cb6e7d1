/*
 * Serves the time from one process-wide optional moment: once set, now() repeats it unchanged
 * until reset() returns to the system clock.
 */
#include "os/clock.h"

#include <optional>

namespace os {
namespace {
std::optional<QDateTime>& fixedMoment() {
    static std::optional<QDateTime> moment;
    return moment;
}
}  // namespace

QDateTime Clock::now() { return fixedMoment() ? *fixedMoment() : QDateTime::currentDateTime(); }
void Clock::setFixed(const QDateTime& moment) { fixedMoment() = moment; }
void Clock::reset() { fixedMoment().reset(); }

}  // namespace os
