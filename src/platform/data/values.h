#pragma once
// How the data layer reads the values it carries (QVariant): Null, numbers, dates.
#include <QDate>
#include <QVariant>

namespace db {

inline bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The typed readings of a field's value.
inline QString textOf(const QVariant& v) { return isNull(v) ? QString() : v.toString(); }  // Null reads as ""
inline double numberOf(const QVariant& v) {  // Null or text that is no number reads as 0
    if (isNull(v)) return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}
inline QDate dateOf(const QVariant& v) {  // from "yyyy-mm-dd"; invalid when Null
    if (isNull(v)) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    return QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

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
