#pragma once
#include "report/reportform.h"

#include <QList>

#include <vector>

// The print layout of a goods document: the title, rows of header captions with their
// value labels, the nine line columns, the operator with the two sums, the page number.
struct GoodsReportLayout {
    struct Item {
        QString caption;  // "入库日期："
        QString label;    // its value label, QRLabel18
        double left;      // millimetres
        double width;     // caption and value together
    };
    QString caption;
    QString titleLabel;
    QList<QList<Item>> rows;
    QString operatorLabel;
    // A sum of the summary band after the operator: its caption and the summed column.
    struct Sum {
        QString caption;  // "数量合计："
        QString field;    // 数量
        QString format = QStringLiteral("0.00");
    };
    // The boxed line columns (widths in millimetres) and the sums; empty: the nine goods
    // columns and the quantity and amount totals.
    std::vector<report::Column> columns = {};
    QList<Sum> sums = {};
    bool summaryLine = false;  // a frame line across the top of the summary
};

class GoodsDocumentReportForm : public report::ReportForm {
    Q_OBJECT
public:
    GoodsDocumentReportForm(const GoodsReportLayout& layout, QWidget* parent = nullptr);
};
