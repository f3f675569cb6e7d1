// Every print layout printed to a PDF file as the preview prints it: the file's text
// extracts as the characters drawn (so it can be searched and copied), and the file is
// named and titled by the printed title.
#include "../shell/shell_fixture.h"
#include "samplerow.h"
#include "data/query.h"
#include "report/pagemodel.h"
#include "report/painter.h"
#include "report/preview.h"
#include "report/reportform.h"

#include <QApplication>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using namespace report;

// A title with the characters a CJK face may draw from its radicals' glyphs, and
// Latin letters that a face without them would leave to another.
const QString kCompany = QStringLiteral("示范商贸入日Co.");

// Characters other than blanks, with how often each occurs.
QMap<QChar, int> inkOf(const QString& text) {
    QMap<QChar, int> ink;
    for (const QChar c : text)
        if (!c.isSpace()) ++ink[c];
    return ink;
}

QString difference(const QMap<QChar, int>& a, const QMap<QChar, int>& b) {
    QString out;
    for (auto it = a.begin(); it != a.end(); ++it)
        for (int n = b.value(it.key()); n < it.value(); ++n) out += it.key();
    return out;
}

QString codePoints(const QString& text) {
    QStringList out;
    for (const QChar c : text) out << QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return out.join(' ');
}

QString run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PdfTextTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "poppler-utils missing";
        ASSERT_TRUE(folder_.isValid());
    }

    // A number for a sum, a date, else a text with the title's characters.
    static QVariant sampleValue(const QString& field, bool summed) {
        if (summed) return 1234.5;
        if (field.contains(QStringLiteral("日期"))) return QStringLiteral("2026-12-26");
        return QStringLiteral("示入日");
    }

    struct Printed {
        QString className;
        QString title;     // as printed in the title label
        QString docName;   // what the print dialog proposes the file after
        Document document; // as laid out
        QString pdf;       // the file
    };

    // Prints every report window's layout through a preview's printer into a PDF file.
    void printEach(const std::function<void(const Printed&)>& check) {
        const int reports = testing_support::forEachReportWithSampleRow(sampleValue, [&](ReportForm& form) {
            const QString before = form.titleLabel()->caption();
            form.titleLabel()->setCaption(kCompany + form.windowTitle());

            Printed p;
            p.className = QString::fromLatin1(form.metaObject()->className());
            p.title = form.titleLabel()->caption();
            TVornPreview preview;
            preview.bindReport(form.QuickRep1);
            p.docName = preview.printer().docName();
            p.document = preview.QRPreview1->document();
            p.pdf = folder_.filePath(p.className + ".pdf");
            preview.printer().setOutputFormat(QPrinter::PdfFormat);
            preview.printer().setOutputFileName(p.pdf);
            const bool printed = printDocument(p.document, preview.printer());

            form.titleLabel()->setCaption(before);
            EXPECT_TRUE(printed) << p.className.toStdString();
            if (printed) check(p);
        });
        EXPECT_GT(reports, 20) << "the report windows are found among the program's windows";
    }

    QTemporaryDir folder_;
};

// The print font maps each glyph to one character; a face that shares glyphs between
// radicals and ideographs (as the screen's CJK face does) extracts the radicals.
TEST_F(PdfTextTest, EveryPrintedTextExtractsAsTheCharactersDrawn) {
    QStringList found;
    printEach([&](const Printed& p) {
        const QStringList fonts = run(QStringLiteral("pdffonts"), {p.pdf}).split('\n').mid(2);
        for (const QString& line : fonts)
            if (!line.trimmed().isEmpty() && !line.contains(QStringLiteral("WenQuanYi")))
                found << QStringLiteral("%1: printed in %2").arg(p.className, line.section(' ', 0, 0));
        const QStringList pages =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), p.pdf, QStringLiteral("-")})
                .split(QLatin1Char('\f'));
        for (const Page& page : p.document.pages) {
            QString drawn;
            for (const PageText& t : page.texts) drawn += t.text;
            const QString extracted = page.number <= pages.size() ? pages[page.number - 1] : QString();
            const QString missing = difference(inkOf(drawn), inkOf(extracted));
            const QString extra = difference(inkOf(extracted), inkOf(drawn));
            if (!missing.isEmpty() || !extra.isEmpty())
                found << QStringLiteral("%1 page %2: drawn but not extracted \"%3\" (%4), extracted but not drawn \"%5\" (%6)")
                             .arg(p.className)
                             .arg(page.number)
                             .arg(missing, codePoints(missing), extra, codePoints(extra));
        }
    });
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

TEST_F(PdfTextTest, EveryPdfIsNamedAndTitledByThePrintedTitle) {
    QStringList found;
    printEach([&](const Printed& p) {
        if (p.docName != p.title)
            found << QStringLiteral("%1: the file is proposed as \"%2\", the title printed is \"%3\"")
                         .arg(p.className, p.docName, p.title);
        const QRegularExpressionMatch title = QRegularExpression(QStringLiteral("(?m)^Title:\\s*(.*)$"))
                                                  .match(run(QStringLiteral("pdfinfo"), {p.pdf}));
        if (title.captured(1).trimmed() != p.title)
            found << QStringLiteral("%1: the PDF's title is \"%2\", the title printed is \"%3\"")
                         .arg(p.className, title.captured(1).trimmed(), p.title);
    });
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

// A slash in the company name must not make the proposed file a path into a folder.
TEST_F(PdfTextTest, ATitleWithASlashIsProposedAsOneFileName) {
    Report r(QStringLiteral("往来单位报表"));
    r.title().setHeight(10);
    r.title().addLabel(QStringLiteral("QRLabel1"), QRectF(0, 0, 100, 8), QStringLiteral("甲/乙\\丙公司往来单位"));
    r.setTitleLabel(QStringLiteral("QRLabel1"));
    TVornPreview preview;
    preview.bindReport(r);
    EXPECT_EQ(preview.printer().docName(), QStringLiteral("甲／乙＼丙公司往来单位"));
}

}  // namespace
