#pragma once
#include "report/report.h"
#include "report/reportform.h"

#include <QList>

#include <vector>

// The list layout of a combined-query print (landscape unless told otherwise): the title (first page), boxed column
// headings and detail cells, one summary box with sums under their columns, the page number.
struct CombinedListLayout {
    struct Sum {
        QString caption;  // "数量合计：" before the value; empty: none
        QString field;    // the summed column, placed under it
    };
    QString caption;
    QString titleLabel;
    double sideMargin;  // millimetres, left and right
    report::TextStyle textStyle;
    report::TextStyle titleStyle;
    std::vector<report::Column> columns;
    QList<Sum> sums;
    QString leftCaption;  // a caption at the left of the summary ("合计：")
    report::Orientation orientation = report::Orientation::Landscape;
};

class CombinedListReportForm : public report::ReportForm {
    Q_OBJECT
public:
    CombinedListReportForm(const CombinedListLayout& layout, QWidget* parent = nullptr);
};
