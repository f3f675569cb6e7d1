// Every print layout, laid out over a row of the widest values the system writes:
// each printed text fits its box in the print font, the summary values stand in their
// own columns under details aligned like them, and the summary box stays within the table.
#include "samplerow.h"
#include "screenlayout.h"

#include "../shell/shell_fixture.h"
#include "data/query.h"
#include "report/pagemodel.h"
#include "report/reportform.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

namespace {

using namespace report;

// Texts are measured at printer resolution, in millimetres.
double inkWidth(const PageText& text) {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(int(1200 / 0.0254));
        image.setDotsPerMeterY(int(1200 / 0.0254));
        return image;
    }();
    QFont font(text.style.effectiveFamily());
    font.setPointSizeF(text.style.pointSize);
    font.setBold(text.style.bold);
    return QFontMetricsF(font, &device).horizontalAdvance(text.text) * 25.4 / 1200;
}

// The value a field of the system is printed with at its widest; empty: not measured.
QVariant widestValue(const QString& field, bool summed) {
    if (field.contains(QRegularExpression(QStringLiteral("凭证号|单据编号|单号"))))
        return testing_support::kWidestVoucherNumber;
    if (field.contains(QStringLiteral("日期"))) return QStringLiteral("2026-12-26");
    if (summed) return 1234.5;
    return {};
}

// Between two texts of a summary line: more than half a character of the type.
constexpr double kClearGap = 1.8;

// The number columns of the lists and documents.
const QSet<QString> kNumberFields = {QStringLiteral("数量"), QStringLiteral("单价"), QStringLiteral("金额")};

class PrintLayoutTest : public testing_support::ShellTest {
protected:
    // The header labels a print fills with a voucher number: empty at design, right
    // after a caption that names the number.
    static QList<Label*> voucherNumberLabels(const Report& r) {
        QList<Label*> labels;
        const auto& elements = r.band(BandKind::Title).elements();
        for (const auto& e : elements) {
            auto* value = dynamic_cast<Label*>(e.get());
            if (!value || !value->caption().isEmpty()) continue;
            for (const auto& c : elements) {
                const auto* caption = dynamic_cast<const Label*>(c.get());
                if (caption && caption->caption().contains(QRegularExpression(QStringLiteral("凭证号|单据编号"))) &&
                    std::abs(caption->rect().right() - value->rect().left()) < 0.5 &&
                    std::abs(caption->rect().top() - value->rect().top()) < 0.5)
                    labels << value;
            }
        }
        return labels;
    }

    static QStringList faultsOf(const Report& r, const Document& doc) {
        QStringList faults;
        const Page& page = doc.pages.front();
        for (const PageText& t : page.texts) {
            if (t.text.isEmpty()) continue;
            if (const double need = inkWidth(t); need > t.rect.width() + 0.05)
                faults << QStringLiteral("\"%1\" (%2) needs %3 mm, has %4").arg(t.text, t.element).arg(need, 0, 'f', 1).arg(t.rect.width(), 0, 'f', 1);
        }
        std::vector<const PageText*> summary;
        double tableLeft = 1e9, tableRight = -1e9;
        for (const PageText& t : page.texts) {
            if (t.band == BandKind::Summary && !t.text.isEmpty()) summary.push_back(&t);
            if (t.band == BandKind::ColumnHeader) tableLeft = std::min(tableLeft, t.rect.left()), tableRight = std::max(tableRight, t.rect.right());
        }
        for (std::size_t i = 0; i < summary.size(); ++i)
            for (std::size_t j = i + 1; j < summary.size(); ++j)
                if (const QRectF o = summary[i]->rect.intersected(summary[j]->rect); o.width() > 0.01 && o.height() > 0.01)
                    faults << QStringLiteral("summary \"%1\" runs into \"%2\"").arg(summary[i]->text, summary[j]->text);
        if (tableRight > tableLeft)
            for (const PageBox& box : page.boxes)
                for (const PageText* t : summary)
                    if (box.rect.contains(t->rect.center()) && (box.rect.left() < tableLeft - 1 || box.rect.right() > tableRight + 1))
                        faults << QStringLiteral("summary box %1..%2 mm, the table %3..%4 mm")
                                      .arg(box.rect.left(), 0, 'f', 1).arg(box.rect.right(), 0, 'f', 1)
                                      .arg(tableLeft, 0, 'f', 1).arg(tableRight, 0, 'f', 1);
        // Texts of the summary read apart: on one line, a clear gap between the ink of
        // each and the next (a sum and the caption of the one after it).
        auto ink = [](const PageText* t) {
            const double w = std::min(inkWidth(*t), t->rect.width());
            const Qt::Alignment h = t->alignment & Qt::AlignHorizontal_Mask;
            const double left = h & Qt::AlignRight     ? t->rect.right() - w
                                : h & Qt::AlignHCenter ? t->rect.center().x() - w / 2
                                                       : t->rect.left();
            return std::pair(left, left + w);
        };
        for (const PageText* a : summary)
            for (const PageText* b : summary) {
                const bool oneLine = std::abs(a->rect.center().y() - b->rect.center().y()) < 1;
                const auto [aLeft, aRight] = ink(a);
                const auto [bLeft, bRight] = ink(b);
                if (a != b && oneLine && aLeft <= bLeft && bLeft - aRight < kClearGap)
                    faults << QStringLiteral("summary \"%1\" and \"%2\" stand %3 mm apart")
                                  .arg(a->text, b->text)
                                  .arg(bLeft - aRight, 0, 'f', 2);
            }
        // Numbers stand right-aligned in their columns, as their totals do.
        for (const auto& d : r.band(BandKind::Detail).elements())
            if (const auto* field = dynamic_cast<const DataField*>(d.get());
                field && kNumberFields.contains(field->field()) && !(field->alignment() & Qt::AlignRight))
                faults << QStringLiteral("the details of %1 are not right-aligned").arg(field->field());
        // A total standing in its column is aligned like the details printed above it.
        for (const auto& e : r.band(BandKind::Summary).elements()) {
            const auto* sum = dynamic_cast<const Expression*>(e.get());
            if (!sum) continue;
            const double centre = sum->rect().center().x();
            for (const auto& d : r.band(BandKind::Detail).elements()) {
                const auto* field = dynamic_cast<const DataField*>(d.get());
                if (!field || field->field() != sum->sumField() || centre < field->rect().left() ||
                    centre > field->rect().right())
                    continue;
                if ((field->alignment() & Qt::AlignHorizontal_Mask) != (sum->alignment() & Qt::AlignHorizontal_Mask))
                    faults << QStringLiteral("the details above the total of %1 are aligned unlike it").arg(sum->sumField());
            }
        }
        return faults;
    }
};

TEST_F(PrintLayoutTest, EveryPrintedTextFitsAndSummariesKeepToTheirColumns) {
    QStringList found;
    const int reports = testing_support::forEachReportWithSampleRow(widestValue, [&](ReportForm& form) {
        Report& r = form.QuickRep1;
        const QList<Label*> numbers = voucherNumberLabels(r);
        for (Label* l : numbers) l->setCaption(testing_support::kWidestVoucherNumber);
        const QStringList faults = faultsOf(r, layout(r));
        for (Label* l : numbers) l->setCaption(QString());
        if (!faults.isEmpty()) found << QString::fromLatin1(form.metaObject()->className()) + ": " + faults.join("\n    ");
    });
    EXPECT_GT(reports, 20) << "the report windows are found among the program's windows";
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

}  // namespace
