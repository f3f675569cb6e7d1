#include "data/query.h"
#include "report/pagemodel.h"

namespace report {
namespace {

struct Placement {
    const Band* band;
    int row;   // detail row, -1 for none
    double y;  // the band's top on the paper
};

// Where every band goes, page by page. Band heights are fixed, so the page count is
// known before anything is printed and "n of N" needs no second pass.
std::vector<std::vector<Placement>> plan(const Report& report) {
    const PageSetup& setup = report.pageSetup();
    const double top = setup.margins.top();
    const Band& footer = report.band(BandKind::PageFooter);
    const double bottom =
        setup.paperSize().height() - setup.margins.bottom() - (footer.isPresent() ? footer.height() : 0);

    std::vector<std::vector<Placement>> pages;
    double y = top;
    bool pageHasBody = false;

    auto place = [&](const Band& band, int row) {
        pages.back().push_back({&band, row, y});
        y += band.height();
    };
    auto startPage = [&] {
        pages.emplace_back();
        y = top;
        pageHasBody = false;
        const Band& title = report.band(BandKind::Title);
        if (pages.size() == 1 && title.isPresent()) place(title, -1);
        const Band& header = report.band(BandKind::ColumnHeader);
        if (header.isPresent()) place(header, -1);
    };
    // A band that does not fit goes to a new page, unless the page holds nothing but
    // its headers (a band taller than a page is printed where it is).
    auto flow = [&](const Band& band, int row) {
        if (!band.isPresent()) return;
        if (pageHasBody && y + band.height() > bottom + 1e-9) startPage();
        place(band, row);
        pageHasBody = true;
    };

    startPage();
    const db::Query* data = report.dataSet();
    const bool hasRows = data && data->isOpen() && data->recordCount() > 0;
    const Band& detail = report.band(BandKind::Detail);
    const int rows = report.detailRowCount();
    pages.back().reserve(std::size_t(std::min(rows, 200)) + 4);
    for (int row = 0; row < rows; ++row) flow(detail, hasRows ? row : -1);
    flow(report.band(BandKind::Summary), -1);
    return pages;
}

}  // namespace

Document layout(const Report& report) {
    Document document;
    document.title = report.printedTitle();
    document.pageSetup = report.pageSetup();
    const auto placements = plan(report);
    const double left = document.pageSetup.margins.left();
    const Band& footer = report.band(BandKind::PageFooter);
    const double footerTop = document.paperSize().height() - document.pageSetup.margins.bottom() - footer.height();

    RenderContext context;
    context.report = &report;
    context.pageCount = int(placements.size());
    document.pages.resize(placements.size());
    for (std::size_t i = 0; i < placements.size(); ++i) {
        Page& page = document.pages[i];
        page.number = int(i) + 1;
        context.page = page.number;
        auto renderBand = [&](const Band& band, int row, double y) {
            context.row = row;
            for (const auto& element : band.elements()) element->render(page, band.kind(), QPointF(left, y), context);
        };
        for (const Placement& placement : placements[i]) renderBand(*placement.band, placement.row, placement.y);
        if (footer.isPresent()) renderBand(footer, -1, footerTop);
    }
    return document;
}

QStringList Page::textsOf(BandKind band) const {
    QStringList out;
    for (const PageText& text : texts)
        if (text.band == band) out << text.text;
    return out;
}

const PageText* Page::find(const QString& element) const {
    for (const PageText& text : texts)
        if (text.element == element) return &text;
    return nullptr;
}

QStringList Page::textsOf(const QString& element) const {
    QStringList out;
    for (const PageText& text : texts)
        if (text.element == element) out << text.text;
    return out;
}

}  // namespace report
