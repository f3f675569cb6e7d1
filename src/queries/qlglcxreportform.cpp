/*
 * Prints any of the six money-flow lists through one shared report. The constructor builds the
 * fixed layout from kColumns, with the headings of the first tab; PrintList then retargets the
 * title, the two varying columns and the data set before each preview. The two meet through the
 * generated names QRLabelN and QRDBTextN, so the column order in kColumns matters to both.
 */
#include "queries/qlglcxreportform.h"

#include "queries/qlglzhcxform.h"
#include "report/report.h"

using namespace report;

TqlglcxreportForm* qlglcxreportForm = nullptr;

namespace {

struct PrintedColumn {
    const char* heading;
    const char* field;
    double width;  // millimetres
    // Right-aligns the column and gives it a sum in the summary band.
    bool amount;
};

// The document number's column holds a whole voucher number in the print font.
const PrintedColumn kColumns[] = {
    {"录单日期", "录单日期", 21.2, false}, {"单据编号", "单据编号", 25.4, false},
    {"收费单位", "收费单位", 31.8, false}, {"经手人", "经手人", 18.5, false},
    {"费用项目名称", "费用项目名称", 29.6, false}, {"借方金额", "借方金额", 16.9, true},
    {"贷方金额", "贷方金额", 16.4, true}, {"余额", "余额", 15.3, true},
    {"操作员", "操作员", 15.9, false},
};

}  // namespace

TqlglcxreportForm::TqlglcxreportForm(QWidget* parent)
    : ReportForm(QStringLiteral("钱流管理查询单"), QStringLiteral("QRLabel10"), parent) {
    Report& r = QuickRep1;
    r.pageSetup().orientation = Orientation::Portrait;
    double width = 0;
    for (const PrintedColumn& c : kColumns) width += c.width;
    // Centres the table on the 210 mm page: the widths add up to 191, leaving 9.5 on each side.
    const double side = (210 - width) / 2;
    r.pageSetup().margins = QMarginsF(side, 15, side, 15);

    r.title().setHeight(16);
    r.title().addLabel(QStringLiteral("QRLabel10"), QRectF(0, 2, width, 10), QStringLiteral("钱流管理查询单"),
                       TextStyle{16, true}, Qt::AlignCenter);

    r.columnHeader().setHeight(8);
    r.detail().setHeight(7);
    std::vector<Column> columns;
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        const PrintedColumn& c = kColumns[i];
        // Names count from 1, so the counterparty at index 2 becomes QRLabel3 and QRDBText3, and
        // the item name at index 4 becomes QRLabel5 and QRDBText5. PrintList looks them up by
        // these names; moving a column means changing them there.
        columns.emplace_back(QString::fromUtf8(c.heading), QString::fromUtf8(c.field), c.width, QString(),
                             c.amount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("QRDBText%1").arg(i + 1), QStringLiteral("QRLabel%1").arg(i + 1));
    }
    r.addColumns(columns);

    // One box across the width: the caption, then the three sums under their columns.
    Band& summary = r.summary();
    summary.setHeight(8);
    summary.addShape({}, QRectF(0, 0, width, 8), Shape::Form::Rectangle);
    summary.addLabel({}, QRectF(1, 1, 30, 6), QStringLiteral("合计："));
    double x = 0;
    int sum = 0;
    // x follows the left edge of each column, which places the three sums at 126.5, 143.4 and
    // 159.8.
    for (const PrintedColumn& c : kColumns) {
        if (c.amount)
            summary.addExpression(QStringLiteral("QRExpr%1").arg(++sum), QRectF(x, 1, c.width, 6),
                                  QStringLiteral("sum([%1])").arg(QString::fromUtf8(c.field)));
        x += c.width;
    }

    r.pageFooter().setHeight(10);
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, 2, width, 6), QStringLiteral("第 %1 页"));
}

void TqlglcxreportForm::PrintList(const MoneyQueryTab& tab, db::Query* list) {
    Report& r = QuickRep1;
    titleLabel()->setCaption(companyName() + tab.printTitle);
    r.label(QStringLiteral("QRLabel3"))->setCaption(tab.partnerColumn);
    // Empty for tabs without items, which blanks the heading as well.
    r.label(QStringLiteral("QRLabel5"))->setCaption(tab.itemNameColumn);
    r.bindDataSet(list);
    r.dataField(QStringLiteral("QRDBText3"))->setField(tab.partnerColumn);
    DataField* item = r.dataField(QStringLiteral("QRDBText5"));
    item->setField(tab.itemNameColumn);
    // The settlements name no item: the column stays blank, bound to nothing.
    if (!tab.hasItems()) item->setDataSet(nullptr);
    r.preview();
}
