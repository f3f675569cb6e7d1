/*
 * Selects one row of constants named after the fields a report reads, and lends it to each report
 * form in turn while a callback runs.
 */
#include "samplerow.h"

#include "data/query.h"
#include "report/report.h"
#include "report/reportform.h"

#include <QApplication>

namespace testing_support {

using namespace report;

std::unique_ptr<db::Query> sampleRow(const Report& r, const SampleValue& valueOf) {
    QSet<QString> fields, summed;
    for (int b = 0; b < kBandKinds; ++b)
        for (const auto& e : r.band(BandKind(b)).elements()) {
            // A field with its own data set is left out, as the row replaces only the report's.
            if (const auto* f = dynamic_cast<const DataField*>(e.get()); f && !f->dataSet()) fields << f->field();
            if (const auto* x = dynamic_cast<const Expression*>(e.get())) fields << x->sumField(), summed << x->sumField();
        }
    QStringList columns;
    for (const QString& field : fields) {
        const QVariant v = valueOf(field, summed.contains(field));
        // Doubles go in unquoted, as 1234.5; other values become quoted text with inner quotes
        // doubled, so O'K gives 'O''K'.
        const QString value = v.isNull()                         ? QStringLiteral("null")
                              : v.typeId() == QMetaType::Double ? QString::number(v.toDouble())
                                                                : "'" + v.toString().replace('\'', "''") + "'";
        columns << value + " as [" + field + "]";
    }
    // With no fields to read, a dummy column keeps the select valid and still yields one row.
    auto q = std::make_unique<db::Query>("select " + (columns.isEmpty() ? QStringLiteral("1 as [x]") : columns.join(',')));
    q->open();
    return q;
}

int forEachReportWithSampleRow(const SampleValue& valueOf, const std::function<void(ReportForm&)>& visit) {
    int reports = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<ReportForm*>(w);
        if (!form) continue;
        ++reports;
        Report& r = form->QuickRep1;
        db::Query* own = r.dataSet();
        const auto row = sampleRow(r, valueOf);
        r.setDataSet(row.get());
        visit(*form);
        // Must come before row is destroyed at the end of this pass, or the report would point at
        // a deleted query.
        r.setDataSet(own);
    }
    return reports;
}

}  // namespace testing_support
