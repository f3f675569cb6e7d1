#pragma once
#include "reports/rkdreportlayout.h"

#include <QDate>

// The printed goods in/out daily report: the day's and the month's quantity and amount.
class TrkdrbbreportForm : public GoodsInOutReportLayout {
    Q_OBJECT
public:
    explicit TrkdrbbreportForm(QWidget* parent = nullptr);
    // The title word, the day, the four value columns; the result as it stands.
    void Print(const QString& titleWord, const QDate& day, const QStringList& valueColumns, db::Query& result);
};

extern TrkdrbbreportForm* rkdrbbreportForm;
