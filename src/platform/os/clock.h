#pragma once
#include <QDate>
#include <QDateTime>

namespace os {

// "Today" for the whole program. Tests fix it; otherwise it is the local clock.
class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    static void setFixed(const QDateTime& moment);
    static void reset();
};

}  // namespace os
