#include "samplerow.h"

#include "data/query.h"
#include "report/report.h"

namespace testing_support {

using namespace report;

std::unique_ptr<db::Query> sampleRow(const Report& r, const SampleValue& valueOf) {
    QSet<QString> fields, summed;
    for (int b = 0; b < kBandKinds; ++b)
        for (const auto& e : r.band(BandKind(b)).elements()) {
            if (const auto* f = dynamic_cast<const DataField*>(e.get()); f && !f->dataSet()) fields << f->field();
            if (const auto* x = dynamic_cast<const Expression*>(e.get())) fields << x->sumField(), summed << x->sumField();
        }
    QStringList columns;
    for (const QString& field : fields) {
        const QVariant v = valueOf(field, summed.contains(field));
        const QString value = v.isNull()                         ? QStringLiteral("null")
                              : v.typeId() == QMetaType::Double ? QString::number(v.toDouble())
                                                                : "'" + v.toString().replace('\'', "''") + "'";
        columns << value + " as [" + field + "]";
    }
    auto q = std::make_unique<db::Query>("select " + (columns.isEmpty() ? QStringLiteral("1 as [x]") : columns.join(',')));
    q->open();
    return q;
}

}  // namespace testing_support
