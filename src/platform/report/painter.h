#pragma once
// Draws page models: on a printer, into a PDF file, or on the preview's page.
#include "report/pagemodel.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace report {

// Paints one page with its top-left paper corner at origin (device pixels),
// pixelsPerMm device pixels to the millimetre. Fonts follow the scale.
void paintPage(QPainter& painter, const Page& page, double pixelsPerMm, const QPointF& origin = {});

// Sets the printer to the report's paper and orientation, printing the whole sheet
// (the page model carries the margins).
void preparePrinter(QPrinter& printer, const PageSetup& setup);

// Prints the document's pages (the printer's page range when one was chosen).
// Returns false when the printer could not start.
bool printDocument(const Document& document, QPrinter& printer);

// Writes the document as a PDF file. Returns false when the file could not be written.
bool writePdf(const Document& document, const QString& fileName);

}  // namespace report
