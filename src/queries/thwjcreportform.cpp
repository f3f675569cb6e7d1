/*
 * Builds a thirteen-column list whose first, tenth and eleventh columns change from print to
 * print. The label names given while the layout is built are the ones RetargetSharedReport looks
 * up later, so the two must stay in step.
 */
#include "queries/thwjcreportform.h"

ThwjcreportForm* hwjcreportForm = nullptr;

namespace {
CombinedListLayout reportLayout() {
    // One text serves as heading and field, and position becomes the label name: the column at
    // position 10 is headed by QRLabel10. Renumbering the columns would send retargeted headings
    // to the wrong place.
    auto col = [](const char* caption, double width, int position) {
        const QString text = QString::fromUtf8(caption);
        return report::Column(text, text, width, {}, Qt::AlignLeft | Qt::AlignVCenter, {},
                              QStringLiteral("QRLabel%1").arg(position));
    };
    return {QStringLiteral("货物进出综合查询报表"), QStringLiteral("QRLabel15"), 10, report::TextStyle{9},
            report::TextStyle{16, true},
            {col("入库日期", 21.2, 1), col("凭证号", 23.8, 2), col("商品编号", 21.2, 3), col("商品名称", 29.1, 4),
             col("商品型号", 23.8, 5), col("单位", 13.2, 6), col("数量", 15.9, 7), col("单价", 15.9, 8),
             col("金额", 17.2, 9), col("客户名称", 31.8, 10), col("仓库名称", 18.5, 11), col("原凭证号", 23.8, 12),
             col("操作员", 18.5, 13)},
            {{QStringLiteral("数量合计："), QStringLiteral("数量")}, {QStringLiteral("金额合计："), QStringLiteral("金额")}},
            QString()};
}
}  // namespace

ThwjcreportForm::ThwjcreportForm(QWidget* parent) : CombinedListReportForm(reportLayout(), parent) {}

void RetargetSharedReport(ThwjcreportForm& form, const SharedReportTarget& target, db::Query* list) {
    report::Report& r = form.QuickRep1;
    r.label(QStringLiteral("QRLabel1"))->setCaption(target.column1);
    r.label(QStringLiteral("QRLabel10"))->setCaption(target.column10);
    r.label(QStringLiteral("QRLabel11"))->setCaption(target.column11);
    r.bindDataSet(list);
    // Heading and field take the same text, so a column name from the caller has to be a field of
    // the list.
    r.dataField(QStringLiteral("QRDBText1"))->setField(target.column1);
    r.dataField(QStringLiteral("QRDBText10"))->setField(target.column10);
    r.dataField(QStringLiteral("QRDBText11"))->setField(target.column11);
    report::PrintWithTitle(form, target.titleWord);
}
