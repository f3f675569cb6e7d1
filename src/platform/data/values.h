#pragma once
// How the data layer reads the values it carries (QVariant): Null, numbers, dates.
#include <QVariant>

namespace db {

inline bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// A value stored or bound as a number (integers, reals, yes/no).
inline bool isNumeric(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Bool:
            return true;
        default:
            return false;
    }
}

}  // namespace db
