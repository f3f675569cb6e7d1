#pragma once
#include "report/reportform.h"

#include <QList>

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
};

class GoodsDocumentReportForm : public report::ReportForm {
    Q_OBJECT
public:
    GoodsDocumentReportForm(const GoodsReportLayout& layout, QWidget* parent = nullptr);
};
