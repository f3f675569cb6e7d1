/*
 * Turns what a numeric condition row holds into parts of a filter clause: its comparison, its
 * checked number text and the message for a refusal.
 */
#include "queries/qlcxtjfilter.h"

#include "ui/numerickey.h"

namespace moneyconditions {

db::CompareOp OpOf(Comparison comparison) {
    switch (comparison) {
        case Comparison::Greater: return db::CompareOp::Greater;
        case Comparison::Less: return db::CompareOp::Less;
        // Equal leaves the switch and shares the final return.
        case Comparison::Equal: break;
    }
    return db::CompareOp::Equal;
}

std::optional<QString> NumberText(const QString& text) {
    const QString v = text.trimmed();
    if (!ui::TypedNumber(v)) return std::nullopt;
    return v;
}

QString NotANumberMessage(const QString& caption) { return caption + QStringLiteral("必须是数字！"); }

}  // namespace moneyconditions
