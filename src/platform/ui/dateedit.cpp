/*
 * Display, text() and setText() share one date format, so what text() returns can be passed back
 * to setText().
 */
#include "ui/dateedit.h"

namespace ui {

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
    connect(this, &QDateEdit::dateChanged, this, &DateEdit::changed);
}

QString DateEdit::text() const { return date().toString(QStringLiteral("yyyy-MM-dd")); }

bool DateEdit::setText(const QString& text) {
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) return false;
    // Setting the date already held emits no changed().
    setDate(d);
    return true;
}

}  // namespace ui
