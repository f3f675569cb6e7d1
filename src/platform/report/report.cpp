/*
 * Keeps a report's bands and their elements, and writes each element into a page model as text,
 * boxes and lines. The report owns one band of each kind and the bands own their elements, so the
 * pointers handed out by the add and find functions are borrowed. Rendering moves an element's
 * rectangle to the given origin and asks for its text with a context of report, row and page
 * numbers. Data is read from the query at that moment, so the query must still exist then. Bad
 * formats and expressions throw when they are set, while missing data at rendering gives empty
 * text or a zero sum.
 */
#include "report/report.h"

#include "data/query.h"
#include "report/format.h"
#include "report/pagemodel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <atomic>
#include <stdexcept>

namespace report {
namespace {

// Runs before a setter stores the new format, so a refused one leaves the element's old format in
// place.
void requireFormat(const QString& format) {
    if (!isValidFormat(format))
        throw std::invalid_argument(("unsupported display format: " + format).toStdString());
}

// A number as a sum sees it: Null and texts that are no number count 0.
double asNumber(const QVariant& value) {
    if (value.isNull()) return 0;
    bool ok = false;
    // Text is trimmed and read in the C locale: " 12.5 " counts 12.5, while "1,5" counts 0.
    const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                                 : value.toDouble(&ok);
    return ok ? number : 0;
}

}  // namespace

// Returns millimetres: an advance of 600 pixels at 1200 dpi is 600 * 25.4 / 1200 = 12.7.
double textWidth(const QString& text, const TextStyle& style) {
    // Measured at printer resolution, where hinting does not round the advances.
    constexpr int dpi = 1200;
    // Nothing is drawn on this image; it only carries the resolution to the font metrics, so one
    // pixel is enough and it is built once.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        return image;
    }();
    QFont font(style.effectiveFamily());
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    return QFontMetricsF(font, &device).horizontalAdvance(text) * 25.4 / dpi;
}

void TextElement::render(Page& page, BandKind band, const QPointF& origin, const RenderContext& context) const {
    const QRectF box = rect().translated(origin);
    if (framed_) page.boxes.push_back({box, 0.25});
    // Only the text moves in from the sides; the frame keeps the full rectangle, so neighbouring
    // cells still share an edge.
    const QRectF textRect = framed_ ? box.adjusted(kCellPadding, 0, -kCellPadding, 0) : box;
    page.texts.push_back({textRect, text(context), style_, alignment_, name(), band});
}

DataField::DataField(QString name, const QRectF& rect, QString field, QString format)
    : TextElement(Kind::DataField, std::move(name), rect), field_(std::move(field)) {
    setFormat(format);
}

void DataField::setFormat(const QString& format) {
    requireFormat(format);
    format_ = format;
}

QString DataField::text(const RenderContext& context) const {
    db::Query* reportSet = context.report ? context.report->dataSet() : nullptr;
    // A data set given to the field itself comes before the report's. Fields without one, such as
    // those added after bindDataSet, fall back to the report's.
    db::Query* source = dataSet_ ? dataSet_ : reportSet;
    if (!source || !source->isOpen()) return {};
    const int column = source->fieldIndex(field_);
    if (column < 0) return {};
    // The report's own data set is printed row by row; another one at its current row.
    const int row = source == reportSet ? context.row : source->currentRow();
    // detailRowCount gives one row even for an empty data set, and this check makes that row print
    // blank.
    if (row < 0 || row >= source->recordCount()) return {};
    return formatValue(source->value(row, column), format_);
}

Expression::Expression(QString name, const QRectF& rect, const QString& expression, QString format)
    : TextElement(Kind::Expression, std::move(name), rect) {
    setExpression(expression);
    setFormat(format);
}

void Expression::setExpression(const QString& expression) {
    // Accepts a single sum in any letter case, with or without brackets: "SUM([Amount])" and "sum(
    // Amount )" both capture "Amount". Something like "sum(a)+1" is refused, and the previous
    // expression then stays.
    static const QRegularExpression sum(QStringLiteral("^\\s*sum\\s*\\(\\s*\\[?\\s*([^\\[\\]()]+?)\\s*\\]?\\s*\\)\\s*$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto match = sum.match(expression);
    if (!match.hasMatch())
        throw std::invalid_argument(("unsupported report expression: " + expression).toStdString());
    expression_ = expression;
    sumField_ = match.captured(1);
}

void Expression::setFormat(const QString& format) {
    requireFormat(format);
    format_ = format;
}

// Adds up the whole data set, whatever row or page is being printed, so each call walks all the
// records. A missing, closed or unknown source gives 0.
double Expression::value(const Report& report) const {
    const db::Query* data = report.dataSet();
    if (!data || !data->isOpen()) return 0;
    const int column = data->fieldIndex(sumField_);
    if (column < 0) return 0;
    double total = 0;
    for (int row = 0, rows = data->recordCount(); row < rows; ++row) total += asNumber(data->value(row, column));
    return total;
}

QString Expression::text(const RenderContext& context) const {
    const double total = context.report ? value(*context.report) : 0;
    return format_.isEmpty() ? formatGeneral(total) : formatValue(total, format_);
}

QString PageNumber::text(const RenderContext& context) const {
    QString out = format_;
    // "%1/%2" on page 3 of 12 becomes "3/12". The inserted digits contain no percent sign, so the
    // second replacement cannot hit the first one's result.
    out.replace(QLatin1String("%1"), QString::number(context.page));
    out.replace(QLatin1String("%2"), QString::number(context.pageCount));
    return out;
}

void Shape::render(Page& page, BandKind, const QPointF& origin, const RenderContext&) const {
    const QRectF box = rect().translated(origin);
    switch (form_) {
    case Form::HorizontalLine:
        // The line runs through the middle of the rectangle: with top 10 and height 4 it lies at y
        // = 12.
        page.lines.push_back({QLineF(box.left(), box.center().y(), box.right(), box.center().y()), penWidth_});
        break;
    case Form::VerticalLine:
        page.lines.push_back({QLineF(box.center().x(), box.top(), box.center().x(), box.bottom()), penWidth_});
        break;
    case Form::Rectangle:
        page.boxes.push_back({box, penWidth_});
        break;
    }
}

template <class T>
T* Band::add(std::unique_ptr<T> element) {
    // Taken before the move empties the smart pointer. It stays valid as the vector grows, because
    // only the smart pointers move and not the elements.
    T* raw = element.get();
    elements_.push_back(std::move(element));
    return raw;
}

Label* Band::addLabel(const QString& name, const QRectF& rect, const QString& caption, const TextStyle& style,
                      Qt::Alignment alignment) {
    auto* label = add(std::make_unique<Label>(name, rect, caption));
    label->setStyle(style);
    label->setAlignment(alignment);
    return label;
}

DataField* Band::addDataField(const QString& name, const QRectF& rect, const QString& field, const QString& format,
                              Qt::Alignment alignment) {
    // The constructor throws on a bad format before add is reached, so the band gains no half-made
    // field.
    auto* dataField = add(std::make_unique<DataField>(name, rect, field, format));
    dataField->setAlignment(alignment);
    return dataField;
}

Expression* Band::addExpression(const QString& name, const QRectF& rect, const QString& expression,
                                const QString& format, Qt::Alignment alignment) {
    auto* element = add(std::make_unique<Expression>(name, rect, expression, format));
    element->setAlignment(alignment);
    return element;
}

PageNumber* Band::addPageNumber(const QString& name, const QRectF& rect, const QString& format,
                                Qt::Alignment alignment) {
    auto* element = add(std::make_unique<PageNumber>(name, rect, format));
    element->setAlignment(alignment);
    return element;
}

Shape* Band::addShape(const QString& name, const QRectF& rect, Shape::Form form, double penWidth) {
    return add(std::make_unique<Shape>(name, rect, form, penWidth));
}

Report::Report(QString name) : name_(std::move(name)) {
    // Ids are not reused while the process runs, so the preview map cannot mistake a new report
    // for an earlier one, even at the same address. The counter is atomic so that reports made on
    // different threads get different ids.
    static std::atomic<quint64> next{1};
    id_ = next++;
    // Each band sits at the index of its kind and none is left null, which lets the loops over
    // bands_ skip a null test.
    for (int kind = 0; kind < kBandKinds; ++kind) bands_[std::size_t(kind)] = std::make_unique<Band>(BandKind(kind));
}

// Overwrites the data set of every data field already present, including one set individually; a
// field meant to read another query must be given it after this call.
void Report::bindDataSet(db::Query* dataSet) {
    dataSet_ = dataSet;
    for (const auto& band : bands_)
        for (const auto& element : band->elements())
            if (element->kind() == Element::Kind::DataField) static_cast<DataField*>(element.get())->setDataSet(dataSet);
}

int Report::detailRowCount() const {
    if (!dataSet_ || !dataSet_->isOpen()) return 1;
    return std::max(1, dataSet_->recordCount());
}

Element* Report::findElement(const QString& name) const {
    // When names repeat, the first match in band order wins, and within a band the one added
    // first.
    for (const auto& band : bands_)
        for (const auto& element : band->elements())
            if (element->name() == name) return element.get();
    return nullptr;
}

template <class T>
T* Report::typed(const QString& name, const char* kind) const {
    // A missing element and one of another type end in the same exception, since dynamic_cast
    // gives null for both.
    if (auto* found = dynamic_cast<T*>(findElement(name))) return found;
    throw std::invalid_argument(
        QStringLiteral("report %1 has no %2 %3").arg(name_, QLatin1String(kind), name).toStdString());
}

Label* Report::label(const QString& name) const { return typed<Label>(name, "label"); }
DataField* Report::dataField(const QString& name) const { return typed<DataField>(name, "data field"); }
Expression* Report::expression(const QString& name) const { return typed<Expression>(name, "expression"); }

// Places the columns side by side: from left 10, widths 20 and 30 start at 10 and 30. Cells take
// the band heights as they are now, so those must be set beforehand. The returned fields follow
// the column order and belong to the detail band.
std::vector<DataField*> Report::addColumns(const std::vector<Column>& columns, double left, const TextStyle& style) {
    std::vector<DataField*> fields;
    double x = left;
    for (const Column& column : columns) {
        // Counts from 1 and includes named columns, so an unnamed third column is called QRDBText3
        // even if the first two have names.
        const int position = int(fields.size()) + 1;
        auto* heading = columnHeader().addLabel(column.labelName, QRectF(x, 0, column.width, columnHeader().height()),
                                                column.caption, style, Qt::AlignCenter);
        heading->setFramed(true);
        const QString name =
            column.dataFieldName.isEmpty() ? QStringLiteral("QRDBText%1").arg(position) : column.dataFieldName;
        auto* field = detail().addDataField(name, QRectF(x, 0, column.width, detail().height()), column.field,
                                            column.format, column.alignment);
        field->setStyle(style);
        field->setFramed(true);
        fields.push_back(field);
        x += column.width;
    }
    return fields;
}

QString Report::printedTitle() const {
    const auto* title = titleLabelName_.isEmpty() ? nullptr : dynamic_cast<const Label*>(findElement(titleLabelName_));
    // Falls back to the report's name when no title label is set, it is not found, it is not a
    // Label, or its caption is empty.
    return title && !title->caption().isEmpty() ? title->caption() : name_;
}

void Report::preview() const {
    if (previewHandler_) previewHandler_();
}

}  // namespace report
