#pragma once
// The printed goods in/out reports, daily and monthly: title and date line, boxed
// columns of code, name, model and unit followed by the kind's value columns, their
// sums under them, the page number.
#include "report/reportform.h"

#include <QList>
#include <QStringList>

namespace db {
class Query;
}

class GoodsInOutReportLayout : public report::ReportForm {
    Q_OBJECT
public:
    // The value columns take the column heads and data fields after the first four;
    // widths in design pixels, the four goods columns first.
    GoodsInOutReportLayout(const QString& caption, const QString& titleLabel, const QString& dateLabel,
                      const QStringList& valueHeads, const QList<int>& widths, QWidget* parent);

protected:
    // Titles the page with the company name and the title word, writes the date line,
    // retargets the value heads, fields and sums to the value columns and previews the
    // result as it stands.
    void PrintValues(const QString& titleWord, const QString& dateLine, const QStringList& valueColumns,
                     db::Query& result);

private:
    QString dateLabel_;
    QStringList valueHeads_;
};
