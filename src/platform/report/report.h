#pragma once
// Band reports: a page setup plus five bands of elements. Engine code: no widget
// header; geometry is in millimetres throughout (px() converts design pixels).
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class Query;
}

namespace report {

struct Page;

// Design units: layouts are drawn in millimetres or in screen pixels at 96 per inch.
constexpr double px(double pixels) { return pixels * 25.4 / 96.0; }

enum class Orientation { Portrait, Landscape };

// A4 paper in one orientation; margins in millimetres.
struct PageSetup {
    Orientation orientation = Orientation::Portrait;
    QMarginsF margins{10, 15, 10, 15};  // left, top, right, bottom
    QSizeF paperSize() const {
        return orientation == Orientation::Portrait ? QSizeF(210, 297) : QSizeF(297, 210);
    }
};

// The family of every printed text unless an element names another one: it is
// embedded in PDF files with its Unicode mapping, so their text extracts correctly.
inline const QString kPrintFontFamily = QStringLiteral("WenQuanYi Micro Hei");

struct TextStyle {
    TextStyle(double pointSize = 9, bool bold = false, QString family = {})
        : pointSize(pointSize), bold(bold), family(std::move(family)) {}
    double pointSize;
    bool bold;
    QString family;  // empty: kPrintFontFamily
    QString effectiveFamily() const { return family.isEmpty() ? kPrintFontFamily : family; }
    bool operator==(const TextStyle&) const = default;
};

// The width in millimetres that a text takes on paper in the style's font.
double textWidth(const QString& text, const TextStyle& style);
// Text in a framed cell keeps off the frame by this much on either side.
constexpr double kCellPadding = 0.6;

enum class BandKind { Title, ColumnHeader, Detail, Summary, PageFooter };
constexpr int kBandKinds = 5;

class Report;

// What an element is printed for: one placement of its band on one page.
struct RenderContext {
    const Report* report = nullptr;
    int row = -1;  // the detail row (visible row of the report's data set); -1 for none
    int page = 1;
    int pageCount = 1;
};

// One thing on a band, placed by its rect relative to the band's top-left corner
// (the left margin, the band's top).
class Element {
public:
    enum class Kind { Label, DataField, Expression, PageNumber, Shape };
    Element(Kind kind, QString name, const QRectF& rect) : kind_(kind), name_(std::move(name)), rect_(rect) {}
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }
    const QRectF& rect() const { return rect_; }
    void setRect(const QRectF& rect) { rect_ = rect; }

    // Adds what the element prints to the page, its band's top-left corner at origin.
    virtual void render(Page& page, BandKind band, const QPointF& origin, const RenderContext& context) const = 0;

private:
    Kind kind_;
    QString name_;
    QRectF rect_;
};

// An element printing one line of text in its rect, optionally framed by a box.
class TextElement : public Element {
public:
    using Element::Element;
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style) { style_ = style; }
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment) { alignment_ = alignment; }
    bool framed() const { return framed_; }
    void setFramed(bool framed) { framed_ = framed; }

    virtual QString text(const RenderContext& context) const = 0;
    void render(Page& page, BandKind band, const QPointF& origin, const RenderContext& context) const override;

private:
    TextStyle style_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool framed_ = false;
};

class Label : public TextElement {
public:
    Label(QString name, const QRectF& rect, QString caption)
        : TextElement(Kind::Label, std::move(name), rect), caption_(std::move(caption)) {}
    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }
    QString text(const RenderContext&) const override { return caption_; }

private:
    QString caption_;
};

// The value of one field of the current detail row. Without a data set of its own it
// reads the report's.
class DataField : public TextElement {
public:
    DataField(QString name, const QRectF& rect, QString field, QString format = {});
    const QString& field() const { return field_; }
    void setField(const QString& field) { field_ = field; }
    const QString& format() const { return format_; }
    void setFormat(const QString& format);  // see format.h; throws on an unknown format
    db::Query* dataSet() const { return dataSet_; }
    void setDataSet(db::Query* dataSet) { dataSet_ = dataSet; }
    QString text(const RenderContext& context) const override;

private:
    QString field_;
    QString format_;
    db::Query* dataSet_ = nullptr;
};

// "sum([金额])": the sum over every detail row of the report's data set (0 without
// rows; Null and texts that are no number count 0).
class Expression : public TextElement {
public:
    Expression(QString name, const QRectF& rect, const QString& expression, QString format = {});
    const QString& expression() const { return expression_; }
    void setExpression(const QString& expression);  // throws std::invalid_argument when not a sum
    const QString& sumField() const { return sumField_; }
    const QString& format() const { return format_; }
    void setFormat(const QString& format);
    double value(const Report& report) const;
    QString text(const RenderContext& context) const override;

private:
    QString expression_;
    QString sumField_;
    QString format_;
};

// The page number: the format's %1 is the page number, %2 the page count
// ("第 %1 页", "第 %1 页 共 %2 页").
class PageNumber : public TextElement {
public:
    PageNumber(QString name, const QRectF& rect, QString format = QStringLiteral("第 %1 页"))
        : TextElement(Kind::PageNumber, std::move(name), rect), format_(std::move(format)) {}
    const QString& format() const { return format_; }
    void setFormat(const QString& format) { format_ = format; }
    QString text(const RenderContext& context) const override;

private:
    QString format_;
};

// Lines and boxes. A horizontal line runs through the middle of its rect, a vertical
// one likewise.
class Shape : public Element {
public:
    enum class Form { HorizontalLine, VerticalLine, Rectangle };
    Shape(QString name, const QRectF& rect, Form form, double penWidth = 0.25)
        : Element(Kind::Shape, std::move(name), rect), form_(form), penWidth_(penWidth) {}
    Form form() const { return form_; }
    double penWidth() const { return penWidth_; }
    void render(Page& page, BandKind band, const QPointF& origin, const RenderContext& context) const override;

private:
    Form form_;
    double penWidth_;
};

// A horizontal strip of the page. The title prints once at the top of the first page,
// the column header at the top of every page (below the title on the first), the
// detail once per row, the summary once after the last row, the page footer at the
// bottom of every page.
class Band {
public:
    explicit Band(BandKind kind) : kind_(kind) {}
    BandKind kind() const { return kind_; }
    double height() const { return height_; }
    void setHeight(double height) { height_ = height; }
    bool isPresent() const { return height_ > 0; }

    Label* addLabel(const QString& name, const QRectF& rect, const QString& caption,
                    const TextStyle& style = {}, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    DataField* addDataField(const QString& name, const QRectF& rect, const QString& field,
                            const QString& format = {}, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    Expression* addExpression(const QString& name, const QRectF& rect, const QString& expression,
                              const QString& format = {}, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);
    PageNumber* addPageNumber(const QString& name, const QRectF& rect, const QString& format = QStringLiteral("第 %1 页"),
                              Qt::Alignment alignment = Qt::AlignCenter);
    Shape* addShape(const QString& name, const QRectF& rect, Shape::Form form, double penWidth = 0.25);

    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }

private:
    template <class T>
    T* add(std::unique_ptr<T> element);

    BandKind kind_;
    double height_ = 0;
    std::vector<std::unique_ptr<Element>> elements_;
};

// One boxed column of a list: its heading in the column header, its data field in
// the detail band, side by side from the left margin.
struct Column {
    Column(QString caption, QString field, double width, QString format = {},
           Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, QString dataFieldName = {},
           QString labelName = {})
        : caption(std::move(caption)), field(std::move(field)), width(width), format(std::move(format)),
          alignment(alignment), dataFieldName(std::move(dataFieldName)), labelName(std::move(labelName)) {}
    QString caption;
    QString field;
    double width;  // millimetres
    QString format;
    Qt::Alignment alignment;
    QString dataFieldName;  // empty: "QRDBText" + its position from 1
    QString labelName;      // empty: unnamed
};

class Report {
public:
    explicit Report(QString name = {});
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const QString& name() const { return name_; }
    // The label that prints the report's title. The title as printed names the report
    // to the printer (the proposed PDF file name) and to the PDF file.
    void setTitleLabel(const QString& labelName) { titleLabelName_ = labelName; }
    // The title label's caption; the report's name when it has no title label or the
    // label is empty.
    QString printedTitle() const;
    // Identifies the report while it lives, for the preview bookkeeping.
    quint64 id() const { return id_; }

    PageSetup& pageSetup() { return pageSetup_; }
    const PageSetup& pageSetup() const { return pageSetup_; }

    // The band of the kind; its height 0 leaves it out.
    Band& band(BandKind kind) { return *bands_[int(kind)]; }
    const Band& band(BandKind kind) const { return *bands_[int(kind)]; }
    Band& title() { return band(BandKind::Title); }
    Band& columnHeader() { return band(BandKind::ColumnHeader); }
    Band& detail() { return band(BandKind::Detail); }
    Band& summary() { return band(BandKind::Summary); }
    Band& pageFooter() { return band(BandKind::PageFooter); }

    // The data set whose visible rows the detail band prints; null or closed prints
    // one empty detail row.
    db::Query* dataSet() const { return dataSet_; }
    void setDataSet(db::Query* dataSet) { dataSet_ = dataSet; }
    // The report and every one of its data fields on one data set.
    void bindDataSet(db::Query* dataSet);
    // The number of detail rows printed: the visible rows, at least one.
    int detailRowCount() const;

    // Elements by name; these throw std::invalid_argument when the report has no
    // element of that name and kind, so a misspelt name fails loudly.
    Element* findElement(const QString& name) const;  // null when absent
    Label* label(const QString& name) const;
    DataField* dataField(const QString& name) const;
    Expression* expression(const QString& name) const;

    // Adds boxed columns: headings in the column header, data fields in the detail
    // band, from x = left. Returns the data fields in column order.
    std::vector<DataField*> addColumns(const std::vector<Column>& columns, double left = 0,
                                       const TextStyle& style = {});

    // Asking for the preview runs the handler (the report window's preview handler).
    void setPreviewHandler(std::function<void()> handler) { previewHandler_ = std::move(handler); }
    void preview() const;

private:
    template <class T>
    T* typed(const QString& name, const char* kind) const;

    QString name_;
    QString titleLabelName_;
    quint64 id_;
    PageSetup pageSetup_;
    std::array<std::unique_ptr<Band>, kBandKinds> bands_;
    db::Query* dataSet_ = nullptr;
    std::function<void()> previewHandler_;
};

}  // namespace report
