/*
 * Shows a laid-out report in a window and prints it from there. ShowReportPreview creates the
 * window, and bindReport lays the report out into a Document held by PagePreview; the screen and
 * the printer both read that one Document, so they show the same pages. Toolbar handlers go
 * through setZoom and setPageNumber, which drop values out of range. A static map from report id
 * to window finds a preview that is already open, and its entry goes when the window is destroyed.
 */
#include "report/preview.h"

#include "ui/messagebox.h"

#include "report/painter.h"
#include "ui/modal.h"

#include <QApplication>
#include <QHash>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <memory>

namespace report {

// The page itself: white paper with the page model painted on it.
class PageView : public QWidget {
public:
    explicit PageView(PagePreview* owner) : QWidget(owner), owner_(owner) {}
    // Stores the scale without repainting or resizing; PagePreview::updatePage does both right
    // after, so that paper and drawing keep the same scale.
    void setPixelsPerMm(double ppm) { pixelsPerMm_ = ppm; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const Document& document = owner_->document();
        // The page number stays 1 even when the document has no pages, so the range check is what
        // leaves such a preview as blank white paper.
        const int number = owner_->pageNumber();
        if (number >= 1 && number <= document.pageCount())
            paintPage(painter, document.pages[std::size_t(number - 1)], pixelsPerMm_);
    }

private:
    // Kept because QScrollArea::setWidget moves this view under the viewport, after which
    // parentWidget() is no longer the PagePreview.
    PagePreview* owner_;
    double pixelsPerMm_ = 1;
};

namespace {

constexpr int kPaperGap = 12;  // pixels of background around the page

PrinterDialogHook& pageSetupHook() {
    static PrinterDialogHook hook;
    return hook;
}

PrinterDialogHook& printDialogHook() {
    static PrinterDialogHook hook;
    return hook;
}

bool runPageSetup(QPrinter& printer, QWidget* parent) {
    if (pageSetupHook()) return pageSetupHook()(printer, parent);
    QPageSetupDialog dialog(&printer, parent);
    return ui::ShowModal(&dialog) == QDialog::Accepted;
}

bool runPrintDialog(QPrinter& printer, QWidget* parent) {
    if (printDialogHook()) return printDialogHook()(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return ui::ShowModal(&dialog) == QDialog::Accepted;
}

// Keyed by report id. A QPointer turns null when its window is destroyed, so a lookup cannot
// return a dangling pointer even if the entry is still there.
QHash<quint64, QPointer<TVornPreview>>& openPreviews() {
    static QHash<quint64, QPointer<TVornPreview>> previews;
    return previews;
}

// The toolbar pictures, drawn rather than loaded.
enum class Picture { FitPage, FitWidth, ActualSize, First, Previous, Next, Last, PageSetup, Print };

// Coordinates are pixels on the 24 x 24 canvas, with the arrows centred on y = 12. The helpers
// leave their own pen and brush set, so a case that draws after calling one sets its own first.
QIcon drawPicture(Picture picture) {
    constexpr int size = 24;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(40, 40, 40), 1.2);
    const QColor accent(30, 90, 180);
    auto sheet = [&](const QRectF& r) {
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawRect(r);
    };
    // x is the left edge of a triangle 7 wide and 12 high, whichever way it points.
    auto triangle = [&](bool pointsLeft, double x) {
        QPainterPath path;
        if (pointsLeft) {
            path.moveTo(x, 12);
            path.lineTo(x + 7, 6);
            path.lineTo(x + 7, 18);
        } else {
            path.moveTo(x + 7, 12);
            path.lineTo(x, 6);
            path.lineTo(x, 18);
        }
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawPath(path);
    };
    auto bar = [&](double x) { p.fillRect(QRectF(x, 6, 2, 12), accent); };
    // The order makes the overlaps: the body covers the bottom of the upper sheet, and the lower
    // sheet then covers the bottom of the body.
    auto printerBody = [&] {
        sheet(QRectF(7, 3, 10, 7));
        p.setPen(outline);
        p.setBrush(QColor(200, 200, 200));
        p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);
        sheet(QRectF(7, 15, 10, 6));
    };
    switch (picture) {
    case Picture::FitPage:
        sheet(QRectF(6, 2, 12, 20));
        p.setPen(QPen(accent, 1.5));
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(9, 8), QPointF(12, 5));
        p.drawLine(QPointF(15, 8), QPointF(12, 5));
        p.drawLine(QPointF(9, 16), QPointF(12, 19));
        p.drawLine(QPointF(15, 16), QPointF(12, 19));
        break;
    case Picture::FitWidth:
        sheet(QRectF(2, 5, 20, 14));
        p.setPen(QPen(accent, 1.5));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        p.drawLine(QPointF(8, 9), QPointF(5, 12));
        p.drawLine(QPointF(8, 15), QPointF(5, 12));
        p.drawLine(QPointF(16, 9), QPointF(19, 12));
        p.drawLine(QPointF(16, 15), QPointF(19, 12));
        break;
    case Picture::ActualSize: {
        sheet(QRectF(3, 3, 18, 18));
        QFont font = p.font();
        // A pixel size keeps the text inside the 18-pixel sheet whatever the screen's resolution;
        // a point size would grow with it.
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.setPen(accent);
        p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter, QStringLiteral("1:1"));
        break;
    }
    case Picture::First:
        bar(5);
        // The bar covers x 5 to 7 and the triangles 8 to 15 and 14 to 21; Last uses the mirror
        // image, 3 to 19.
        triangle(true, 8);
        triangle(true, 14);
        break;
    case Picture::Previous:
        triangle(true, 8);
        break;
    case Picture::Next:
        triangle(false, 9);
        break;
    case Picture::Last:
        triangle(false, 3);
        triangle(false, 9);
        bar(17);
        break;
    case Picture::PageSetup:
        printerBody();
        p.setPen(QPen(accent, 1.5));
        p.drawLine(QPointF(9, 17), QPointF(15, 17));
        p.drawLine(QPointF(9, 19), QPointF(13, 19));
        break;
    case Picture::Print:
        printerBody();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 170, 60));
        p.drawEllipse(QRectF(16, 11, 3, 3));
        break;
    }
    return QIcon(pixmap);
}

// Holds only while Print is the last enumerator and the values run from 0 without gaps; a new
// picture belongs before Print.
constexpr int kPictureCount = int(Picture::Print) + 1;

// The pictures are drawn once and shared by every preview; they go with the application.
class ToolbarPictures : public QObject {
public:
    static const QIcon& icon(Picture picture) {
        static QPointer<ToolbarPictures> pictures;
        // The application owns the set and deletes it at its end, which clears the pointer. A
        // later application object in the same process then gets a fresh set instead of a dangling
        // one.
        if (!pictures) pictures = new ToolbarPictures(qApp);
        return pictures->icons_[std::size_t(picture)];
    }

private:
    explicit ToolbarPictures(QObject* parent) : QObject(parent) {
        for (int i = 0; i < kPictureCount; ++i) icons_[std::size_t(i)] = drawPicture(Picture(i));
    }
    std::array<QIcon, kPictureCount> icons_;
};

}  // namespace

void setPageSetupHook(PrinterDialogHook hook) { pageSetupHook() = std::move(hook); }
void setPrintDialogHook(PrinterDialogHook hook) { printDialogHook() = std::move(hook); }

// --- PagePreview -------------------------------------------------------------------

PagePreview::PagePreview(QWidget* parent) : QScrollArea(parent), view_(new PageView(this)) {
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    // The view's size comes from the zoom. A resizable widget would be stretched to the viewport
    // instead of being centred or scrolled.
    setWidgetResizable(false);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    setWidget(view_);
    updatePage();
}

// Goes back to page 1, since the old page number may not exist in the new document; the zoom is
// kept.
void PagePreview::setDocument(Document document) {
    document_ = std::move(document);
    pageNumber_ = 1;
    updatePage();
}

// The toolbar relies on out-of-range numbers being ignored: Next on the last page asks for
// pageCount + 1, and Last on an empty document asks for 0. A repaint is enough here because the
// paper size belongs to the document, not to the page.
void PagePreview::setPageNumber(int number) {
    if (number < 1 || number > pageCount()) return;
    pageNumber_ = number;
    view_->update();
}

void PagePreview::setZoom(int percent) {
    if (percent < kMinZoom || percent > kMaxZoom) return;
    zoom_ = percent;
    updatePage();
}

// On a 96 dpi screen 100 per cent gives about 3.78 pixels to the millimetre and 50 per cent about
// 1.89.
double PagePreview::pixelsPerMmAt(int percent) const { return logicalDpiX() / 25.4 * percent / 100.0; }

QSize PagePreview::pageSizeOnScreen() const {
    // Rounded up so that the last partial pixel of paper is kept: 210 x 297 mm at 96 dpi and 100
    // per cent is 793.7 x 1122.5, giving 794 x 1123.
    const QSizeF paper = document_.paperSize() * pixelsPerMmAt(zoom_);
    return QSize(int(std::ceil(paper.width())), int(std::ceil(paper.height())));
}

// Rounds down so that the page does not outgrow the area it was fitted to: 53.4 becomes 53. The
// clamp keeps a very small window, whose area may even be negative, at the lowest zoom instead of
// having setZoom ignore the request.
void PagePreview::fitZoom(double percent) {
    setZoom(std::clamp(int(std::floor(percent)), kMinZoom, kMaxZoom));
}

void PagePreview::zoomToFit() {
    // The tighter direction decides. A viewport of 824 x 624 leaves 800 x 600; 210 x 297 mm paper
    // at 96 dpi gives ratios of 1.008 and 0.534, so the zoom becomes 53.
    const QSize area = viewport()->size() - QSize(2 * kPaperGap, 2 * kPaperGap);
    const QSizeF paper = document_.paperSize() * pixelsPerMmAt(100);
    fitZoom(100.0 * std::min(area.width() / paper.width(), area.height() / paper.height()));
}

void PagePreview::zoomToWidth() {
    // Leaves room for the vertical scroll bar that a page taller than the window needs.
    const int bar = verticalScrollBar()->sizeHint().width();
    // A visible bar is already missing from the viewport's width and must not be subtracted twice.
    // With a hidden 16-pixel bar, a viewport of 1000 leaves 960, which is 120 per cent for 210 mm
    // paper at 96 dpi.
    const double width = viewport()->width() - 2 * kPaperGap - (verticalScrollBar()->isVisible() ? 0 : bar);
    fitZoom(100.0 * width / (document_.paperSize().width() * pixelsPerMmAt(100)));
}

void PagePreview::updatePage() {
    view_->setPixelsPerMm(pixelsPerMmAt(zoom_));
    view_->setFixedSize(pageSizeOnScreen());
    // Setting an unchanged size causes no repaint, so a new document on the same paper would
    // otherwise leave the old page showing.
    view_->update();
}

// --- TVornPreview ------------------------------------------------------------------

// A dialog-type window: the window system keeps it above its owner (X11 window
// managers hear of the owner only for dialogs), so switching windows cannot bury it
// behind the window that asked for it.
TVornPreview::TVornPreview(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("VornPreview"));
    setWindowTitle(QStringLiteral("打印预览"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(24, 24));
    // Buttons appear in the order of these calls, mixed with the slider and separators added
    // between them.
    auto tool = [this](const char* name, const QString& hint, Picture picture, void (TVornPreview::*handler)()) {
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(hint);
        button->setIcon(ToolbarPictures::icon(picture));
        button->setAutoRaise(true);
        ToolBar1->addWidget(button);
        connect(button, &QToolButton::clicked, this, handler);
        return button;
    };
    ToolButton1 = tool("ToolButton1", QStringLiteral("按页面高度显示"), Picture::FitPage, &TVornPreview::ToolButton1Click);
    ToolButton2 = tool("ToolButton2", QStringLiteral("按页面宽度显示"), Picture::FitWidth, &TVornPreview::ToolButton2Click);
    ToolButton3 = tool("ToolButton3", QStringLiteral("按实际大小显示"), Picture::ActualSize, &TVornPreview::ToolButton3Click);

    TrackBar1 = new QSlider(Qt::Horizontal, ToolBar1);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setToolTip(QStringLiteral("任意比例调节"));
    TrackBar1->setRange(0, 100);
    TrackBar1->setSingleStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setFixedWidth(150);
    ToolBar1->addWidget(TrackBar1);
    // The handler uses QRPreview1, which is created further down, so the slider's value must not
    // change before then. That is why the starting value is set at the very end of the
    // constructor.
    connect(TrackBar1, &QSlider::valueChanged, this, &TVornPreview::TrackBar1Change);
    ToolBar1->addSeparator();

    ToolButton5 = tool("ToolButton5", QStringLiteral("第一页"), Picture::First, &TVornPreview::ToolButton5Click);
    ToolButton6 = tool("ToolButton6", QStringLiteral("前一页"), Picture::Previous, &TVornPreview::ToolButton6Click);
    ToolButton7 = tool("ToolButton7", QStringLiteral("后一页"), Picture::Next, &TVornPreview::ToolButton7Click);
    ToolButton8 = tool("ToolButton8", QStringLiteral("最后一页"), Picture::Last, &TVornPreview::ToolButton8Click);
    ToolBar1->addSeparator();
    ToolButton10 =
        tool("ToolButton10", QStringLiteral("打印机和页面设置"), Picture::PageSetup, &TVornPreview::ToolButton10Click);
    ToolButton11 = tool("ToolButton11", QStringLiteral("打印"), Picture::Print, &TVornPreview::ToolButton11Click);
    ToolBar1->addSeparator();

    BitBtn1 = new QPushButton(QStringLiteral("关闭"), ToolBar1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    ToolBar1->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &TVornPreview::BitBtn1Click);

    QRPreview1 = new PagePreview(this);
    QRPreview1->setObjectName(QStringLiteral("QRPreview1"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    // The stretch factor gives the preview all the height the toolbar does not need.
    layout->addWidget(QRPreview1, 1);
    resize(800, 600);

    // A third of the track bar; its change handler sets the zoom to 66 per cent.
    TrackBar1->setValue(TrackBar1->maximum() / 3);
}

void TVornPreview::bindReport(const Report& report) {
    // The layout is finished before setDocument runs, so if it throws, the window still has its
    // earlier document and printer settings.
    QRPreview1->setDocument(report::layout(report));
    preparePrinter(printer_, report.pageSetup());
    // The printed title names the print job, which Qt's print dialog proposes as the
    // PDF file name and writes as the PDF's title. A separator in it (a company name
    // with a slash) would turn the proposal into a path into another folder.
    QString name = QRPreview1->document().title;
    // Replaces both separators with their full-width forms, so "A/B" becomes "A／B". Only this copy
    // changes; the document's own title stays as it was.
    name.replace(QLatin1Char('/'), QChar(0xFF0F)).replace(QLatin1Char('\\'), QChar(0xFF3C));
    printer_.setDocName(name);
}

void TVornPreview::ToolButton1Click() { QRPreview1->zoomToFit(); }
void TVornPreview::ToolButton2Click() { QRPreview1->zoomToWidth(); }
void TVornPreview::ToolButton3Click() { QRPreview1->setZoom(100); }
// The slider's 0 to 100 stands for 0 to 200 per cent. Position 0 falls below kMinZoom and is
// ignored, leaving the previous zoom; position 1 gives 2 per cent.
void TVornPreview::TrackBar1Change() { QRPreview1->setZoom(2 * TrackBar1->value()); }
void TVornPreview::ToolButton5Click() { QRPreview1->setPageNumber(1); }

void TVornPreview::ToolButton6Click() {
    const int page = QRPreview1->pageNumber() - 1;
    // On page 1 the result is 0, which is turned back into 1.
    QRPreview1->setPageNumber(page == 0 ? 1 : page);
}

void TVornPreview::ToolButton7Click() { QRPreview1->setPageNumber(QRPreview1->pageNumber() + 1); }
void TVornPreview::ToolButton8Click() { QRPreview1->setPageNumber(QRPreview1->pageCount()); }
// The result is not needed: the dialog works on printer_ itself, the same printer
// ToolButton11Click prints with.
void TVornPreview::ToolButton10Click() { runPageSetup(printer_, this); }

void TVornPreview::ToolButton11Click() {
    if (!runPrintDialog(printer_, this)) return;
    // A printer that cannot start is told to the operator, never taken for a printout.
    if (!printDocument(QRPreview1->document(), printer_))
        ui::ShowError(QStringLiteral("打印机无法开始打印，请检查打印机和页面设置后重试。"));
}

// For a window made by ShowReportPreview, closing also deletes it, through WA_DeleteOnClose.
void TVornPreview::BitBtn1Click() { close(); }

// --- the preview handler -------------------------------------------------------------

namespace {

// Brings an open preview back in front of the operator, owned by the window now asking
// for it: under a modal window it would otherwise be blocked, or buried behind it.
void bringToFront(TVornPreview* preview) {
    QWidget* opener = ui::currentOpener();
    bool ownable = opener && opener != preview->parentWidget();
    // Walks up from the opener to see whether it is the preview itself or a window inside it, such
    // as a dialog the preview opened. Making that the preview's parent would tie the two into a
    // cycle.
    for (QWidget* w = opener; ownable && w; w = w->parentWidget()) ownable = w != preview;
    if (ownable) {
        const Qt::WindowStates state = preview->windowState();
        // The flags are passed on because setParent without them would turn the window into an
        // embedded child. The state is saved before and set again after, so a maximised preview
        // stays maximised under its new owner.
        preview->setParent(opener, preview->windowFlags());  // hides it
        preview->setWindowState(state);
    }
    // Clears only the minimised bit, so a window that was maximised before being minimised comes
    // back maximised.
    preview->setWindowState((preview->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    preview->show();
    preview->raise();
    preview->activateWindow();
}

}  // namespace

TVornPreview* ShowReportPreview(const Report& report) {
    if (TVornPreview* open = previewOf(report)) {
        bringToFront(open);
        return nullptr;
    }
    // Owned by the window that asked for it: a modal caller blocks every window but
    // its own, and the preview must take input while the caller stays open.
    auto owned = std::make_unique<TVornPreview>(ui::currentOpener());
    owned->bindReport(report);  // may throw: then no window is left behind
    TVornPreview* preview = owned.release();
    // From here the window frees itself on closing, so the returned pointer is good only until
    // then.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    const quint64 id = report.id();
    openPreviews().insert(id, preview);
    // Captures the id by value and not the report, which may be gone before its preview is closed.
    QObject::connect(preview, &QObject::destroyed, [id] { openPreviews().remove(id); });
    preview->showMaximized();
    return preview;
}

void CloseAllPreviews() {
    // values() returns a copy, so the loop stays valid if closing a window changes the map. The
    // null test covers a preview destroyed along with another one that owned it.
    for (const QPointer<TVornPreview>& preview : openPreviews().values())
        if (preview) preview->close();
}

TVornPreview* previewOf(const Report& report) {
    const auto it = openPreviews().constFind(report.id());
    // An entry whose window is already destroyed also gives null, as its QPointer has been
    // cleared.
    return it == openPreviews().constEnd() ? nullptr : it.value().data();
}

}  // namespace report
