#pragma once
// What the six money-flow journals differ in, as data over the money kinds: the
// grouping column, captions and title words, and the journal's SQL per period. Engine
// code: no widget header.
#include <QList>
#include <QString>

struct MoneyKind;

namespace qlgl {

enum class JournalPeriod { Day, Month };

struct MoneyJournalKind {
    int id = 0;                 // FMoneyKind, 1 to 6
    const MoneyKind* money = nullptr;
    QString groupColumn;        // the first column of the result and of the print
    QString dailyCaption;       // the daily panel caption, also its print title word
    QString monthlyCaption;     // the monthly panel caption
    QString monthlyTitle;       // the monthly print title word
    QString queryName;          // ADOQ_ybfy ...

    QString caption(JournalPeriod period) const { return period == JournalPeriod::Day ? dailyCaption : monthlyCaption; }
    QString titleWord(JournalPeriod period) const { return period == JournalPeriod::Day ? dailyCaption : monthlyTitle; }
    // The debit and credit sums per grouping value: the day in :ldrq, the month as
    // the half-open range :sBeginTime .. :sEndTime.
    QString sql(JournalPeriod period) const;
};

// The six journals in FMoneyKind order.
const QList<MoneyJournalKind>& MoneyJournalKinds();
// The journal of that FMoneyKind; throws std::out_of_range for any other number.
const MoneyJournalKind& MoneyJournalKindOf(int id);

inline const QString kDebitTotalField = QStringLiteral("借方金额合计");
inline const QString kCreditTotalField = QStringLiteral("贷方金额合计");

}  // namespace qlgl
