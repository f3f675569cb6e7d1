/*
 * Fits the shared goods layout to a month's report with two value columns, and joins year and
 * month into the date line.
 */
#include "reports/rkdybbreportform.h"

TrkdybbreportForm* rkdybbreportForm = nullptr;

TrkdybbreportForm::TrkdybbreportForm(QWidget* parent)
    : GoodsInOutReportLayout(QStringLiteral("货物进出月报表"), QStringLiteral("QRLabel8"), QStringLiteral("QRLabel9"),
                        {QStringLiteral("QRLabel5"), QStringLiteral("QRLabel6")}, {80, 120, 100, 60, 100, 100}, parent) {}

void TrkdybbreportForm::Print(const QString& titleWord, const QString& yearText, const QString& monthText,
                              const QStringList& valueColumns, db::Query& result) {
    // The month is not padded: " 8 " prints as 8月, not 08月.
    PrintValues(titleWord, yearText.trimmed() + "年" + monthText.trimmed() + "月", valueColumns, result);
}
