/*
 * Turns page models in millimetres into paint calls, with one drawing routine for screen, printer
 * and PDF. printDocument and writePdf each set up a device and pass a page range to paintPages,
 * which opens the painter, works out the scale and calls paintPage for each page. The device's
 * resolution and layout have to be final before that, because the scale is read once and used for
 * the whole run. printDocument leaves paper and orientation as preparePrinter or a dialog set
 * them.
 */
#include "report/painter.h"

#include <QFont>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace report {
namespace {

QPageLayout fullSheet(const PageSetup& setup) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       setup.orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Pages first..last (1-based, inclusive) on a device already set to the document's paper.
bool paintPages(QPagedPaintDevice& device, const Document& document, int first, int last) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // At 600 dpi this gives about 23.6 pixels to the millimetre. The horizontal resolution serves
    // both axes.
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    for (int number = first; number <= last; ++number) {
        // The device already stands on its first page when painting begins; a call before that
        // page would put out a blank sheet.
        if (number > first) device.newPage();
        paintPage(painter, document.pages[std::size_t(number - 1)], pixelsPerMm);
    }
    return painter.end();
}

}  // namespace

void paintPage(QPainter& painter, const Page& page, double pixelsPerMm, const QPointF& origin) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    auto toDevice = [&](const QRectF& r) {
        return QRectF(origin.x() + r.x() * pixelsPerMm, origin.y() + r.y() * pixelsPerMm, r.width() * pixelsPerMm,
                      r.height() * pixelsPerMm);
    };
    auto pen = [&](double widthMm) {
        // The half-pixel floor keeps thin lines visible at small zooms: 0.25 mm at 1 pixel per mm
        // would be only a quarter pixel wide.
        QPen p(Qt::black, std::max(0.5, widthMm * pixelsPerMm));
        p.setJoinStyle(Qt::MiterJoin);
        return p;
    };

    painter.setBrush(Qt::NoBrush);
    for (const PageBox& box : page.boxes) {
        painter.setPen(pen(box.width));
        painter.drawRect(toDevice(box.rect));
    }
    for (const PageLine& line : page.lines) {
        painter.setPen(pen(line.width));
        painter.drawLine(QLineF(origin + line.line.p1() * pixelsPerMm, origin + line.line.p2() * pixelsPerMm));
    }

    // Point sizes are converted by the device's resolution; scale them to the zoom.
    const double fontScale = pixelsPerMm * 25.4 / std::max(1, painter.device()->logicalDpiY());
    QHash<QString, QFont> fonts;
    painter.setPen(Qt::black);
    for (const PageText& text : page.texts) {
        if (text.text.isEmpty()) continue;
        const QString key = QStringLiteral("%1|%2|%3").arg(text.style.effectiveFamily()).arg(text.style.pointSize).arg(text.style.bold);
        auto it = fonts.find(key);
        if (it == fonts.end()) {
            QFont font(text.style.effectiveFamily());
            // On a 96 dpi screen at 200 per cent fontScale is 2, so 10 pt text is set at 20 pt; on
            // a printer with equal resolutions it stays 10 pt.
            font.setPointSizeF(std::max(0.5, text.style.pointSize * fontScale));
            font.setBold(text.style.bold);
            it = fonts.insert(key, font);
        }
        painter.setFont(*it);
        painter.drawText(toDevice(text.rect), int(text.alignment) | Qt::TextSingleLine, text.text);
    }
    painter.restore();
}

void preparePrinter(QPrinter& printer, const PageSetup& setup) {
    printer.setFullPage(true);
    printer.setPageLayout(fullSheet(setup));
}

bool printDocument(const Document& document, QPrinter& printer) {
    if (document.pages.empty()) return false;
    // Without full-page mode the origin would be the corner of the printable area, shifting every
    // page by the printer's margins.
    printer.setFullPage(true);
    int first = 1;
    int last = document.pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // With 5 pages, a choice of 3 to 9 prints 3 to 5, and 7 to 9 prints page 5 alone. An end
        // page of 0 means the last page.
        first = std::clamp(printer.fromPage(), 1, last);
        last = std::clamp(printer.toPage() > 0 ? printer.toPage() : last, first, last);
    }
    return paintPages(printer, document, first, last);
}

bool writePdf(const Document& document, const QString& fileName) {
    if (document.pages.empty()) return false;
    QPdfWriter writer(fileName);
    writer.setTitle(document.title);
    writer.setResolution(600);
    writer.setPageLayout(fullSheet(document.pageSetup));
    return paintPages(writer, document, 1, document.pageCount());
}

}  // namespace report
