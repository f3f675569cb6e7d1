#pragma once
#include "queries/zhcxreport.h"

namespace db {
class Query;
}

// The thirteen-column landscape list of the goods-flow query and of the purchase query's
// receipt tabs; every print retargets it (title, three variable columns, every binding).
class ThwjcreportForm : public CombinedListReportForm {
    Q_OBJECT
public:
    explicit ThwjcreportForm(QWidget* parent = nullptr);
};

extern ThwjcreportForm* hwjcreportForm;

// What one tab prints in the variable places; a heading is also the field it shows.
struct SharedReportTarget {
    QString titleWord;
    QString column1;   // the date column
    QString column10;  // empty: the column stays blank
    QString column11;
};

// Sets the title, the three headings and fields and binds the report and all thirteen data
// fields to the list, then previews: nothing of an earlier print survives.
void RetargetSharedReport(ThwjcreportForm& form, const SharedReportTarget& target, db::Query* list);
