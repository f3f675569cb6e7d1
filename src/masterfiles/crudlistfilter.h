#pragma once
// The condition windows of the lists: every condition a check box with an input
// field; the ticked ones become clauses of a client-side filter on the list's data
// set. A typed value is data: a quote or a star in it matches that character.
#include "data/filter.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QRadioButton;
class QWidget;
namespace db {
class Query;
}

// One condition: its check box, its input field (QLineEdit or QComboBox) and the
// column it filters. A numeric condition names its three radio buttons 大于, 等于, 小于.
struct Condition {
    QCheckBox* box;
    QWidget* field;
    QString column;
    std::array<QRadioButton*, 3> comparison{};  // all null: a text condition
    bool numeric() const { return comparison[0] != nullptr; }
};

// How text conditions match: the whole value, or containing it (like '*v*').
enum class TextMatch { Strict, Fuzzy };

// The clauses of the ticked conditions in their order, each on the trimmed text of
// its field; numeric conditions compare by the ticked radio button (">" for 大于,
// "=" for 等于, "<" otherwise). A numeric value that is no number is told and its
// field focused: nothing is returned and nothing changes.
std::optional<db::Filter> BuildConditionFilter(const std::vector<Condition>& conditions, TextMatch match);

// Opens the target again with the filter replaced (filtered only when there are
// clauses) and its sort kept.
void ApplyConditionFilter(db::Query& target, const db::Filter& filter);

// The change handler of each condition's field ticks its box when the trimmed text
// is not empty and unticks it when it is.
void AutoTickCondition(const Condition& condition);
void AutoTickConditions(const std::vector<Condition>& conditions);
