#pragma once
// The laid-out report: pages of positioned texts, lines and boxes, in millimetres
// from the paper's top-left corner. Painting and tests read this.
#include "report/report.h"

#include <QLineF>
#include <QStringList>

#include <vector>

namespace report {

struct PageText {
    QRectF rect;
    QString text;
    TextStyle style;
    Qt::Alignment alignment;
    QString element;  // the element's name (may be empty)
    BandKind band;
};

struct PageLine {
    QLineF line;
    double width;
};

struct PageBox {
    QRectF rect;
    double width;
};

struct Page {
    int number = 1;
    std::vector<PageText> texts;
    std::vector<PageLine> lines;
    std::vector<PageBox> boxes;

    // The texts of one band, in printing order.
    QStringList textsOf(BandKind band) const;
    // The first text printed by the named element; null when none.
    const PageText* find(const QString& element) const;
    // Every text printed by the named element, in printing order.
    QStringList textsOf(const QString& element) const;
};

struct Document {
    QString title;  // the report's title as printed
    PageSetup pageSetup;
    std::vector<Page> pages;
    int pageCount() const { return int(pages.size()); }
    QSizeF paperSize() const { return pageSetup.paperSize(); }
};

// Lays the report out over its data set as it stands (filter and sort included).
Document layout(const Report& report);

}  // namespace report
