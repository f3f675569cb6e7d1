/*
 * Turns the ticked conditions into one filter and opens a list's query with it. Building can
 * refuse, so a caller applies the result only when there is one. Separately, the auto-tick
 * handlers keep each box in step with its field.
 */
#include "masterfiles/crudlistfilter.h"

#include "data/query.h"
#include "masterfiles/crudlist.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

std::optional<db::Filter> BuildConditionFilter(const std::vector<Condition>& conditions, TextMatch match) {
    db::Filter filter;
    for (const Condition& c : conditions) {
        // Skipped before the field is read, so an invalid number beside an unticked box stops
        // nothing.
        if (!c.box->isChecked()) continue;
        const QString value = controlText(c.field).trimmed();
        if (c.numeric()) {
            const std::optional<double> number = ui::NumericFieldValue(value);
            if (!number) {
                ui::ShowError(c.box->text() + QStringLiteral("必须是数字！"));
                c.field->setFocus();
                // No result means refused input. It differs from the empty filter returned when no
                // box is ticked, which leaves the list unfiltered.
                return std::nullopt;
            }
            const db::CompareOp op = c.comparison[0]->isChecked()   ? db::CompareOp::Greater
                                     : c.comparison[1]->isChecked() ? db::CompareOp::Equal
                                                                    : db::CompareOp::Less;
            // Compared as a number; kept as typed where it reads as one, as the filter text shows it.
            const bool plain = ui::TypedNumber(value).has_value();
            filter.where(c.column, op, plain ? QVariant(value) : QVariant(QString::number(*number)));
        } else if (match == TextMatch::Fuzzy) {
            // An empty text is not skipped: a ticked box with an empty field still adds its
            // clause, here and in the strict branch.
            filter.like(c.column, value, db::LikeMode::Contains);
        } else {
            filter.equals(c.column, value);
        }
    }
    return filter;
}

void ApplyConditionFilter(db::Query& target, const db::Filter& filter) { target.open(filter, target.sort()); }

void AutoTickCondition(const Condition& condition) {
    QCheckBox* box = condition.box;
    // The handler copies the box pointer, not the Condition, which may be gone by then. With the
    // box as context object, the connection ends when the box is destroyed. Text set by code ticks
    // the box too.
    auto tick = [box](const QString& text) { box->setChecked(!text.trimmed().isEmpty()); };
    if (auto* edit = qobject_cast<QLineEdit*>(condition.field))
        QObject::connect(edit, &QLineEdit::textChanged, box, tick);
    else if (auto* combo = qobject_cast<QComboBox*>(condition.field))
        QObject::connect(combo, &QComboBox::currentTextChanged, box, tick);
}

void AutoTickConditions(const std::vector<Condition>& conditions) {
    for (const Condition& c : conditions) AutoTickCondition(c);
}
