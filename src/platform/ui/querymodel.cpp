#include "ui/querymodel.h"

#include "data/values.h"

#include "data/query.h"
#include "text/numberformat.h"

#include <QDate>

namespace ui {
namespace {
QString normalized(QString name) {
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']'))) name = name.mid(1, name.size() - 2);
    return name.toCaseFolded();
}


QString formatted(const QVariant& v, const QString& format) {
    if (format.compare(QLatin1String("yyyy-mm-dd"), Qt::CaseInsensitive) == 0) {
        QDate d = v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
        return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : v.toString();
    }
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
    for (auto& c : connections_) disconnect(c);
    query_ = query;
    if (query_) {
        connections_[0] = connect(query_, &db::Query::opened, this, &QueryModel::followQuery);
        connections_[1] = connect(query_, &db::Query::closed, this, &QueryModel::followQuery);
        connections_[2] = connect(query_, &db::Query::rowsReset, this, &QueryModel::followQuery);
        connections_[3] = connect(query_, &db::Query::rowChanged, this, [this](int row) {
            if (row >= 0 && row < rows_ && !columns_.isEmpty())
                emit dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
        });
    }
    resetAll();
}

void QueryModel::resetAll() {
    beginResetModel();
    const bool open = query_ && query_->isOpen();
    columns_ = open ? query_->fieldNames() : QStringList();
    rows_ = open ? query_->recordCount() : 0;
    endResetModel();
}

void QueryModel::followQuery() {
    const bool open = query_ && query_->isOpen();
    const QStringList columns = open ? query_->fieldNames() : QStringList();
    if (columns != columns_ || columns.isEmpty()) return resetAll();
    // Same fields (a filter, a sort, a row added or deleted, a re-open): the rows are
    // replaced, and the views keep their column layout.
    const int rows = query_->recordCount();
    if (rows_ > 0) {
        beginRemoveRows({}, 0, rows_ - 1);
        rows_ = 0;
        endRemoveRows();
    }
    if (rows > 0) {
        beginInsertRows({}, 0, rows - 1);
        rows_ = rows;
        endInsertRows();
    }
}

void QueryModel::setNumberFormat(const QString& format) {
    numberFormat_ = format;
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
}

void QueryModel::setDisplayFormat(const QString& field, const QString& format) {
    formats_.insert(normalized(field), format);
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
}

void QueryModel::setDisplayMask(const QString& field, QChar mask) {
    masks_.insert(normalized(field), mask);
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
}

void QueryModel::setColumnColor(const QString& field, const QColor& color) {
    colors_.insert(normalized(field), color);
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
}

QString QueryModel::fieldKey(int column) const {
    return column >= 0 && column < columns_.size() ? normalized(columns_[column]) : QString();
}

QVariant QueryModel::rawValue(int row, int column) const {
    if (!query_ || !query_->isOpen() || row < 0 || row >= rows_ || row >= query_->recordCount() || column < 0 ||
        column >= columns_.size())
        return {};
    return query_->value(row, column);
}

QString QueryModel::plainText(int row, int column) const {
    const QVariant v = rawValue(row, column);
    if (v.isNull()) return {};
    const QString text = plain(v);
    const auto mask = masks_.constFind(fieldKey(column));
    return mask == masks_.cend() ? text : QString(text.size(), *mask);
}

QString QueryModel::displayText(int row, int column) const {
    const QVariant v = rawValue(row, column);
    if (v.isNull()) return {};
    const QString key = fieldKey(column);
    if (masks_.contains(key)) return plainText(row, column);
    const auto format = formats_.constFind(key);
    if (format != formats_.cend()) return formatted(v, *format);
    return isFloat(v) && !numberFormat_.isEmpty() ? FormatFloat(numberFormat_, v.toDouble()) : plain(v);
}

int QueryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int QueryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole: return displayText(index.row(), index.column());
        case Qt::EditRole: return rawValue(index.row(), index.column());
        case Qt::TextAlignmentRole: {
            // Numbers stand right-aligned, as a grid's number fields do.
            const bool number = db::isNumeric(rawValue(index.row(), index.column())) && !masks_.contains(fieldKey(index.column()));
            return QVariant::fromValue(Qt::Alignment(number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        case Qt::BackgroundRole: {
            const auto color = colors_.constFind(fieldKey(index.column()));
            return color == colors_.cend() ? QVariant() : QVariant(*color);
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
