#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <optional>
#include <vector>

#include "data/query.h"

namespace ui {

// A table model over the visible rows of a db::Query (after its filter and sort),
// following its signals. Columns are the query's fields; the header shows their names.
// Display options are kept per field name, so they hold across re-opening.
class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(db::Query* query = nullptr, QObject* parent = nullptr);

    void setQuery(db::Query* query);
    db::Query* query() const { return query_; }

    // A display pattern for a field: "0.00", "0.0000" (numbers) or "yyyy-mm-dd" (dates).
    void setDisplayFormat(const QString& field, const QString& format);
    // Every floating-point cell of a field without a display format of its own is shown
    // in this pattern ("0.00"); empty (the default): as its plain text.
    void setNumberFormat(const QString& format);
    // The field shows one mask character per character of its value (passwords).
    void setDisplayMask(const QString& field, QChar mask = QLatin1Char('*'));
    // The field's cells take this colour as their own (the grid colour of the column).
    void setColumnColor(const QString& field, const QColor& color);

    // The cell's text as the grid shows it: formatted (or masked); Null is empty.
    QString displayText(int row, int column) const;
    // The cell's shown text with its alignment, read at once for painting: numbers
    // stand right-aligned, as a grid's number fields do.
    struct CellText {
        QString text;
        Qt::Alignment alignment;
    };
    CellText cellText(int row, int column) const;
    // The colour a column's cells take as their own, or null.
    const QColor* columnColor(int column) const;
    // The cell's value as plain text without display format (still masked); a
    // floating-point value with 15 significant digits, as the operator reads a stored
    // number (12.5 + 3.38 reads 15.88, not its last binary digits).
    QString plainText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // Around a change of the query's rows over the same fields: between the two the rows
    // held in common are told changed and only the difference in their number is
    // inserted or removed, so a view that follows the query's current row leaves it alone
    // until the change is told whole.
    void rowsAboutToBeReplaced();
    void rowsReplaced();

private:
    // How a column shows its cells, resolved from the per-field options whenever the
    // columns or the options change, so painting looks nothing up by name.
    struct ColumnShow {
        std::optional<QString> format;  // its own display format
        QChar mask;                     // null: not masked
        std::optional<QColor> color;
    };

    void followQuery();  // the rows or columns of the query changed
    bool sameColumns() const;  // the query's fields are the columns told
    void resetAll();
    void resolveColumns();
    void optionsChanged();
    QVariant rawValue(int row, int column) const;
    QString shownText(const QVariant& v, int column) const;
    Qt::Alignment alignmentOf(const QVariant& v, int column) const;

    QPointer<db::Query> query_;
    QMetaObject::Connection connections_[2];
    // What the views have been told: the query may already have changed when it signals.
    int rows_ = 0;
    QStringList columns_;
    QHash<QString, QString> formats_;
    QString numberFormat_;
    QHash<QString, QChar> masks_;
    QHash<QString, QColor> colors_;
    std::vector<ColumnShow> shows_;  // one per column of columns_
};

}  // namespace ui
