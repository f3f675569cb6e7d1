/*
 * Lays out the partner list in its constructor: a landscape page with title, column headings, one
 * line per record and a page number in the footer.
 */
#include "masterfiles/wldwreportform.h"

TwldwreportForm* wldwreportForm = nullptr;

TwldwreportForm::TwldwreportForm(QWidget* parent)
    : report::ReportForm(QStringLiteral("往来单位报表"), QStringLiteral("QRLabel12"), parent) {
    using namespace report;
    Report& r = QuickRep1;
    r.pageSetup().orientation = Orientation::Landscape;
    r.pageSetup().margins = QMarginsF(10, 12, 10, 12);
    // The 297 mm length of an A4 sheet less the side margins of 10 mm each.
    const double width = 277;
    r.title().setHeight(18);
    r.title().addLabel(QStringLiteral("QRLabel12"), QRectF(0, 2, width, 12), QString(), TextStyle{16, true},
                       Qt::AlignCenter);
    r.columnHeader().setHeight(8);
    r.detail().setHeight(7);
    const Qt::Alignment centred = Qt::AlignCenter;
    // Each entry gives the heading, then the field name; the two differ where blanks spread a
    // short heading. The widths add up to exactly 277, the printable width above, so a wider
    // column must take its space from another.
    r.addColumns({{QStringLiteral("单位编号"), QStringLiteral("单位编号"), 20},
                  {QStringLiteral("单位名称"), QStringLiteral("单位名称"), 40},
                  {QStringLiteral("类别"), QStringLiteral("类别"), 16, {}, centred},
                  {QStringLiteral("地     址"), QStringLiteral("地址"), 40},
                  {QStringLiteral("邮政编码"), QStringLiteral("邮政编码"), 18},
                  {QStringLiteral("联系人"), QStringLiteral("联系人"), 18},
                  {QStringLiteral("手  机"), QStringLiteral("手机"), 22},
                  {QStringLiteral("电话"), QStringLiteral("电话"), 22},
                  {QStringLiteral("开户银行"), QStringLiteral("开户银行"), 27},
                  {QStringLiteral("银行帐号"), QStringLiteral("银行帐号"), 30},
                  {QStringLiteral("税号"), QStringLiteral("税号"), 24}});
    r.pageFooter().setHeight(10);
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, 2, width, 6));
}
