#pragma once
// How the data layer reads the values it carries (QVariant): Null, numbers, dates.
#include <QDate>
#include <QDateTime>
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

// The kind a value is stored as when bound: integers and yes/no as integers, reals,
// byte arrays as blobs, everything else (dates among them) as text.
enum class StoredKind { Null, Integer, Real, Text, Blob };

inline StoredKind storedKind(const QVariant& v) {
    if (isNull(v)) return StoredKind::Null;
    switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::Short:
            return StoredKind::Integer;
        case QMetaType::Double:
        case QMetaType::Float:
            return StoredKind::Real;
        case QMetaType::QByteArray:
            return StoredKind::Blob;
        default:
            return StoredKind::Text;
    }
}

// The text a value of the text kind is stored as: a date (or a date and time) as
// "yyyy-mm-dd".
inline QString storedText(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    return v.toString();
}

// A value stored or bound as a number (integers, reals, yes/no).
inline bool isNumeric(const QVariant& v) {
    const StoredKind kind = storedKind(v);
    return kind == StoredKind::Integer || kind == StoredKind::Real;
}

}  // namespace db
