#pragma once
#include "report/reportform.h"

namespace qlgl {
struct MoneyJournalKind;
}

// The one printed layout of the money-flow daily and monthly journals: the title and
// its date line, three boxed columns (the kind's grouping column and the two sums),
// the page number. No totals line.
class TqlglrbbreportForm : public report::ReportForm {
    Q_OBJECT
public:
    explicit TqlglrbbreportForm(QWidget* parent = nullptr);

    // Retargets the layout on the kind before the preview: the title, the date line,
    // the first heading, the first field's name and every binding are set anew, so
    // nothing of an earlier print survives.
    void Print(const qlgl::MoneyJournalKind& kind, const QString& titleWord, const QString& dateLine,
               db::Query* rows);
};

extern TqlglrbbreportForm* qlglrbbreportForm;
