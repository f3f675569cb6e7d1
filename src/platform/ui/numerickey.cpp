/*
 * Judges typing into a line edit one character at a time, and separately parses the finished text
 * into a number. An event filter on the field turns a key press into a character with
 * typedCharacter and puts it to acceptsNumericKey; text from an input method is rebuilt without
 * its refused characters and sent again. Text such as "1-2" can therefore be typed in a Decimal
 * field, and is turned down only when TypedNumber reads it.
 */
#include "ui/numerickey.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

namespace ui {

bool acceptsNumericKey(NumericKeys variant, QChar typed) {
    // isDigit() also holds for digits of other scripts, such as full-width ones; the bound leaves
    // 0 to 9.
    if (typed.isDigit() && typed.unicode() < 128) return true;
    const bool control = typed.unicode() < 32 || typed.unicode() == 127;
    switch (variant) {
        case NumericKeys::Decimal:
            return typed == QLatin1Char('-') || typed == QLatin1Char('.') || control;
        case NumericKeys::WholeNumber:
            return control;  // backspace and the other control characters
        case NumericKeys::DigitsOnly:
            return false;
    }
    return false;
}

std::optional<QChar> typedCharacter(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Backspace: return QChar(8);
        case Qt::Key_Return:
        case Qt::Key_Enter: return QChar(13);
        case Qt::Key_Escape: return QChar(27);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete: return std::nullopt;  // navigation and editing keys type nothing
        default: break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Ctrl+C gives 3, for example. Ctrl with Alt is left to the text below, since AltGr can arrive
    // as that pair and type a character.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && event.key() >= Qt::Key_A &&
        event.key() <= Qt::Key_Z)
        return QChar(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    const QChar c = text.at(0);
    if (c.unicode() < 32 || c.unicode() == 127) return std::nullopt;  // keys without a character
    return c;
}

namespace {
class NumericKeyFilter : public QObject {
public:
    NumericKeyFilter(QLineEdit* field, NumericKeys variant) : QObject(field), variant_(variant) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto typed = typedCharacter(*static_cast<QKeyEvent*>(event));
            return typed && !acceptsNumericKey(variant_, *typed);
        }
        if (event->type() == QEvent::InputMethod && !resending_) return filterCommit(watched, event);
        return false;
    }

private:
    bool filterCommit(QObject* watched, QEvent* event) {
        auto* im = static_cast<QInputMethodEvent*>(event);
        const QString commit = im->commitString();
        QString kept;
        for (QChar c : commit)
            if (acceptsNumericKey(variant_, c) && c.unicode() >= 32) kept.append(c);
        // Also the way out for an event that only updates the composition: its commit string is
        // empty, and so is kept.
        if (kept == commit) return false;
        QInputMethodEvent filtered(im->preeditString(), im->attributes());
        filtered.setCommitString(kept, im->replacementStart(), im->replacementLength());
        // The resent event passes through this same filter; the flag lets it go straight on to the
        // field.
        resending_ = true;
        QCoreApplication::sendEvent(watched, &filtered);
        resending_ = false;
        return true;
    }

    NumericKeys variant_;
    bool resending_ = false;
};
}  // namespace

void FilterNumericKey(QLineEdit* field, NumericKeys variant) {
    // The field is the filter's parent and deletes it. A second call adds another filter, and a
    // key must then pass both.
    field->installEventFilter(new NumericKeyFilter(field, variant));
}

std::optional<double> TypedNumber(const QString& text) {
    bool ok = false;
    // Reads in the C locale whatever the system's: "1.5" parses, "1,5" fails. NaN needs the
    // isfinite test, as it would slip past the limit comparison.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) >= kTypedNumberLimit) return std::nullopt;
    return value;
}

std::optional<double> NumericFieldValue(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("-")) return 0.0;
    return TypedNumber(t);
}

}  // namespace ui
