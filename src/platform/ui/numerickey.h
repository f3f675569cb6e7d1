#pragma once
#include <QChar>
#include <QString>

#include <optional>

class QKeyEvent;
class QLineEdit;

namespace ui {

// Which typed characters a numeric text field accepts.
enum class NumericKeys {
    Decimal,      // digits, "-", ".", backspace; other control characters pass
    WholeNumber,  // digits and backspace; other control characters pass
    DigitsOnly,   // digits; every control character (backspace, Enter, Escape, Ctrl+key) is swallowed
};

// Whether a field of the variant accepts the typed character (control characters as
// their codes: backspace 8, Enter 13, Escape 27, Ctrl+A to Ctrl+Z 1 to 26).
bool acceptsNumericKey(NumericKeys variant, QChar typed);

// The character a key press types, as the keyboard delivers it to a text field:
// Backspace, Enter and Escape as their control codes, Ctrl+letter as its control
// code, printable text as its first character. Keys that type nothing (arrows,
// Delete, Home, Tab, function keys) give nothing and are never filtered.
std::optional<QChar> typedCharacter(const QKeyEvent& event);

// Filters what is typed into the field: a refused character is dropped and the field
// stays as it was. The text as a whole is never checked. Characters committed by an
// input method are filtered the same way.
void FilterNumericKey(QLineEdit* field, NumericKeys variant);

// The bound of every typed quantity, price and amount: far above what a small firm
// counts or pays, far below where sums and products lose their cents or overflow.
inline constexpr double kTypedNumberLimit = 1e12;

// A number as the operator typed it (blanks around it ignored): finite and below
// kTypedNumberLimit in absolute value. Empty text, "nan", "inf", 1e308 or letters give
// nothing. The one reader of every typed number, in fields and in conditions.
std::optional<double> TypedNumber(const QString& text);

// Reads a numeric field: empty text (or blanks) and a lone "-" count as 0; otherwise
// TypedNumber, so the caller can tell the operator.
std::optional<double> NumericFieldValue(const QString& text);

}  // namespace ui
