/*
 * Fits the shared goods layout to a day's report with four value columns and turns the date into
 * its printed line.
 */
#include "reports/rkdrbbreportform.h"

TrkdrbbreportForm* rkdrbbreportForm = nullptr;

TrkdrbbreportForm::TrkdrbbreportForm(QWidget* parent)
    : GoodsInOutReportLayout(QStringLiteral("货物进出日报表"), QStringLiteral("QRLabel10"), QStringLiteral("QRLabel11"),
                        {QStringLiteral("QRLabel5"), QStringLiteral("QRLabel6"), QStringLiteral("QRLabel7"),
                         QStringLiteral("QRLabel8")},
                        {80, 120, 100, 50, 90, 90, 90, 90}, parent) {}

// 5 August 2004 prints as "2004年 08月 05日", month and day padded to two digits.
void TrkdrbbreportForm::Print(const QString& titleWord, const QDate& day, const QStringList& valueColumns,
                              db::Query& result) {
    PrintValues(titleWord, day.toString(QStringLiteral("yyyy年 MM月 dd日")), valueColumns, result);
}
