#pragma once
// Condition rows of the money and payment condition windows turned into client-side
// filter clauses. Engine code: no widget header. A typed value is always data.
#include "data/filter.h"

#include <QString>
#include <optional>

namespace moneyconditions {

// The comparison chosen by a numeric row's radio group.
enum class Comparison { Greater, Equal, Less };

db::CompareOp OpOf(Comparison comparison);

// The trimmed text of a numeric condition when it reads as a number; nothing for an
// empty text, a lone "-", a text such as 1.2.3 or one that is no finite number within
// the bound of typed numbers ("nan", "inf", 1e308), which the caller refuses.
std::optional<QString> NumberText(const QString& text);

// The refusal of a numeric condition whose value is not a number.
QString NotANumberMessage(const QString& caption);

}  // namespace moneyconditions
