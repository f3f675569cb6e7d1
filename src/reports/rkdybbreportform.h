#pragma once
#include "reports/rkdreportlayout.h"

// The printed goods in/out monthly report: the month's quantity and amount.
class TrkdybbreportForm : public GoodsInOutReportLayout {
    Q_OBJECT
public:
    explicit TrkdybbreportForm(QWidget* parent = nullptr);
    // The title word, the month as typed ("2004年8月"), the two value columns.
    void Print(const QString& titleWord, const QString& yearText, const QString& monthText,
               const QStringList& valueColumns, db::Query& result);
};

extern TrkdybbreportForm* rkdybbreportForm;
