/*
 * Serves the rows and fields of a db::Query to Qt views and turns each value into display text.
 * Two signals of the query drive it: a reset of its rows leads either to a full model reset or to
 * an adjusted row count, and a single changed row is passed on as dataChanged. The row count and
 * column names held here are what the views were last told, not what the query holds at the
 * moment. Display options are stored by normalized field name and resolved into one entry per
 * column, which the text, alignment and colour methods read by column index.
 */
#include "ui/querymodel.h"

#include "data/values.h"

#include "data/query.h"
#include "text/numberformat.h"

#include <QDate>

namespace ui {
namespace {
// Strips one pair of square brackets and folds case, so an option set for "[Amount]" is found for
// the field "amount".
QString normalized(QString name) {
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']'))) name = name.mid(1, name.size() - 2);
    return name.toCaseFolded();
}


QString formatted(const QVariant& v, const QString& format) {
    // The incoming pattern is matched without case, but Qt needs "MM" for months because its "mm"
    // means minutes. For text only the first ten characters are parsed: "2024-03-05 10:20:00"
    // shows as 2024-03-05, and text that is no date stays as it is.
    if (format.compare(QLatin1String("yyyy-mm-dd"), Qt::CaseInsensitive) == 0) {
        QDate d = v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
        return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : v.toString();
    }
    // A negative count of decimals is taken to mean that this is not a number pattern, and the
    // value keeps its own text.
    if (FormatFloatDecimals(format) >= 0) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? FormatFloat(format, d) : v.toString();
    }
    return v.toString();
}

bool isFloat(const QVariant& v) { return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float; }

// A value's own text; a floating-point one with 15 significant digits, so a sum that
// lies a binary digit beside its cents reads as its cents.
QString plain(const QVariant& v) { return isFloat(v) ? QString::number(v.toDouble(), 'g', 15) : v.toString(); }
}  // namespace

QueryModel::QueryModel(db::Query* query, QObject* parent) : QAbstractTableModel(parent) { setQuery(query); }

void QueryModel::setQuery(db::Query* query) {
    // The former query is disconnected first, otherwise its signals would go on changing a model
    // that shows another one.
    for (auto& c : connections_) disconnect(c);
    query_ = query;
    if (query_) {
        // Opening and closing tell their rows through rowsReset before opened and closed:
        // following those too would replace the rows a second time.
        connections_[0] = connect(query_, &db::Query::rowsReset, this, &QueryModel::followQuery);
        connections_[1] = connect(query_, &db::Query::rowChanged, this, [this](int row) {
            // The query may name a row the views have not been told of yet, and without columns
            // the last index would be -1; neither is passed on.
            if (row >= 0 && row < rows_ && !columns_.isEmpty())
                emit dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
        });
    }
    // A full reset even when the new query has the same field names, since its rows are a
    // different set.
    resetAll();
}

void QueryModel::resetAll() {
    beginResetModel();
    // query_ turns null by itself when the query is destroyed, so a missing, destroyed or closed
    // query gives an empty model.
    const bool open = query_ && query_->isOpen();
    columns_ = open ? query_->fieldNames() : QStringList();
    rows_ = open ? query_->recordCount() : 0;
    // Done before endResetModel, because views may ask for cells at once and shows_ must already
    // match columns_ in size.
    resolveColumns();
    endResetModel();
}

bool QueryModel::sameColumns() const {
    // Needs a non-null query_, which followQuery has checked. Position counts too: the same names
    // in another order are a different layout.
    if (query_->fieldCount() != columns_.size()) return false;
    for (int c = 0; c < columns_.size(); ++c)
        if (query_->fieldName(c) != columns_[c]) return false;
    return true;
}

void QueryModel::followQuery() {
    const int fields = query_ && query_->isOpen() ? query_->fieldCount() : 0;
    if (fields == 0 && columns_.isEmpty() && rows_ == 0) return;  // empty, and told so
    if (fields == 0 || !sameColumns()) return resetAll();
    // Same fields (a filter, a sort, a row added or deleted, a re-open): the views keep
    // their column layout, and lay out their rows again only where their number changed.
    const int rows = query_->recordCount();
    emit rowsAboutToBeReplaced();
    // Only the tail is inserted or removed, whichever rows really came or went. Going from 10 rows
    // to 7 removes rows 7 to 9; going from 10 to 12 inserts rows 10 and 11.
    if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    } else if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    }
    // The count does not show which rows moved, so every remaining cell is told changed.
    if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, int(columns_.size()) - 1));
    emit rowsReplaced();
}

void QueryModel::resolveColumns() {
    // Starting from blank entries drops what the previous columns had. A field without a mask gets
    // a null QChar, which the text methods read as not masked.
    shows_.assign(size_t(columns_.size()), {});
    for (qsizetype c = 0; c < columns_.size(); ++c) {
        const QString key = normalized(columns_[c]);
        ColumnShow& show = shows_[size_t(c)];
        if (const auto format = formats_.constFind(key); format != formats_.cend()) show.format = *format;
        show.mask = masks_.value(key);
        if (const auto color = colors_.constFind(key); color != colors_.cend()) show.color = *color;
    }
}

void QueryModel::optionsChanged() {
    resolveColumns();
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
}

void QueryModel::setNumberFormat(const QString& format) {
    numberFormat_ = format;
    optionsChanged();
}

void QueryModel::setDisplayFormat(const QString& field, const QString& format) {
    formats_.insert(normalized(field), format);
    optionsChanged();
}

void QueryModel::setDisplayMask(const QString& field, QChar mask) {
    masks_.insert(normalized(field), mask);
    optionsChanged();
}

void QueryModel::setColumnColor(const QString& field, const QColor& color) {
    colors_.insert(normalized(field), color);
    optionsChanged();
}

QVariant QueryModel::rawValue(int row, int column) const {
    // The row is checked against both counts: rows_ is what the views know, while the query may
    // already hold fewer rows before its signal arrives.
    if (!query_ || !query_->isOpen() || row < 0 || row >= rows_ || row >= query_->recordCount() || column < 0 ||
        column >= columns_.size())
        return {};
    return query_->value(row, column);
}

QString QueryModel::plainText(int row, int column) const {
    const QVariant v = rawValue(row, column);
    // This also catches a row or column out of range, for which rawValue gives an invalid value,
    // so shows_ is not indexed with a bad column.
    if (v.isNull()) return {};
    const QString text = plain(v);
    const QChar mask = shows_[size_t(column)].mask;
    return mask.isNull() ? text : QString(text.size(), mask);
}

QString QueryModel::shownText(const QVariant& v, int column) const {
    if (v.isNull()) return {};
    const ColumnShow& show = shows_[size_t(column)];
    // The mask goes before any format, and its length comes from the plain text: 12.5 shows as
    // four mask characters.
    if (!show.mask.isNull()) return QString(plain(v).size(), show.mask);
    if (show.format) return formatted(v, *show.format);
    // The model-wide pattern reaches floating-point values only; an integer without a format of
    // its own keeps its plain text.
    return isFloat(v) && !numberFormat_.isEmpty() ? FormatFloat(numberFormat_, v.toDouble()) : plain(v);
}

Qt::Alignment QueryModel::alignmentOf(const QVariant& v, int column) const {
    // A masked number is aligned left like text. The column indexes shows_ unchecked, so the
    // caller must pass a valid one.
    const bool number = db::isNumeric(v) && shows_[size_t(column)].mask.isNull();
    return Qt::Alignment(number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QString QueryModel::displayText(int row, int column) const { return shownText(rawValue(row, column), column); }

QueryModel::CellText QueryModel::cellText(int row, int column) const {
    // Checked here because alignmentOf has no range check of its own.
    if (column < 0 || column >= columns_.size()) return {{}, Qt::AlignLeft | Qt::AlignVCenter};
    const QVariant v = rawValue(row, column);
    return {shownText(v, column), alignmentOf(v, column)};
}

// The pointer leads into shows_, so it holds only until the columns or the options are next
// resolved.
const QColor* QueryModel::columnColor(int column) const {
    if (column < 0 || column >= columns_.size()) return nullptr;
    const auto& color = shows_[size_t(column)].color;
    return color ? &*color : nullptr;
}

int QueryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int QueryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole: return displayText(index.row(), index.column());
        case Qt::EditRole: return rawValue(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(alignmentOf(rawValue(index.row(), index.column()), index.column()));
        case Qt::BackgroundRole: {
            const QColor* color = columnColor(index.column());
            return color ? QVariant(*color) : QVariant();
        }
        default: return {};
    }
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) return section >= 0 && section < columns_.size() ? columns_[section] : QVariant();
    return section + 1;
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace ui
