/*
 * Builds the daily report window and answers the questions its base class asks: which fields take
 * the totals, which day is chosen, which month surrounds it and how the date is printed. The base
 * class runs the choice of a kind, the printing and the closing. A change of the date recomputes
 * the chosen kind here, through the same compute the base class uses for a click.
 */
#include "reports/xshkrbbform.h"

#include "os/clock.h"

#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/panel.h"

#include <QLabel>
#include <QLineEdit>

TxshkrbbForm* xshkrbbForm = nullptr;

TxshkrbbForm::TxshkrbbForm(QWidget* parent) : SalesReportWindow(xshk::Period::Daily, parent) {
    setWindowTitle(QStringLiteral("销售及回款情况日报表"));
    setFixedBorder(729, 430);

    auto* label1 = new QLabel(QStringLiteral("日期"), this);
    label1->setGeometry(16, 24, 40, 20);
    DateEdit1 = new ui::DateEdit(this);
    DateEdit1->setGeometry(56, 20, 120, 24);
    connect(DateEdit1, &ui::DateEdit::changed, this, [this] { DateEdit1Change(); });

    auto* teal = new ui::Panel(this);
    teal->setColor(QColor(0, 128, 128));
    teal->setGeometry(220, 6, 242, 54);
    buildKindPanels(teal);

    auto* olive = new ui::Panel(this);
    olive->setColor(QColor(128, 128, 0));
    olive->setGeometry(0, 66, 729, 300);
    DBGrid1->setParent(olive);
    DBGrid1->setGeometry(4, 4, 721, 256);

    QLabel** labels[] = {&Label2, &Label3, &Label4, &Label5};
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4};
    const char* captions[] = {"当日数量合计", "当日金额合计", "本月数量合计", "本月金额合计"};
    // The four label and field pairs stand 180 pixels apart. For i = 2 the label begins at 6 + 360
    // = 366 and its field at 86 + 360 = 446.
    for (int i = 0; i < 4; ++i) {
        *labels[i] = new QLabel(QString::fromUtf8(captions[i]), olive);
        (*labels[i])->setGeometry(6 + i * 180, 270, 80, 20);
        *edits[i] = new QLineEdit(QStringLiteral("0.00"), olive);
        (*edits[i])->setGeometry(86 + i * 180, 268, 88, 24);
        (*edits[i])->setReadOnly(true);
        (*edits[i])->setStyleSheet(QStringLiteral("color: red;"));
    }
    buildButtons(378);
}

// Totals 1 and 2 are the day's quantity and amount, 3 and 4 the month's. The base class uses these
// numbers both to zero the fields and to pair them with a kind's summed columns, so the order must
// match the captions.
QLineEdit* TxshkrbbForm::totalField(int n) const {
    switch (n) {
        case 1: return Edit1;
        case 2: return Edit2;
        case 3: return Edit3;
        case 4: return Edit4;
    }
    return nullptr;
}

void TxshkrbbForm::showQuantityTotals(bool shown) {
    // The casts give the braced list a single element type; labels and line edits together would
    // not deduce one.
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(Edit3)})
        w->setVisible(shown);
}

// The date field holds only real dates.
std::optional<reports::MonthRange> TxshkrbbForm::period(bool) const { return reports::MonthBounds(DateEdit1->date()); }

std::optional<QDate> TxshkrbbForm::day() const { return DateEdit1->date(); }

QString TxshkrbbForm::printedDate() const { return DateEdit1->date().toString(QStringLiteral("yyyy年 MM月 dd日")); }

void TxshkrbbForm::DateEdit1Change() {
    closeScratchSets();
    zeroTotals();
    const std::optional<reports::MonthRange> range = period(false);
    // With no kind chosen the clearing above is all that happens. Otherwise the whole month is
    // computed, and compute gets the day itself from day().
    if (FReportKind == 0 || !range) return;
    compute(FReportKind, *range);  // no progress window and no message here
}

void TxshkrbbForm::PrepareForOpening() {
    // The kind is reset before the date is written, so opening on another day than the
    // last one shown does not recompute the previous kind behind an empty choice.
    ResetKind();
    DateEdit1->setText(os::Clock::today().toString(QStringLiteral("yyyy-MM-dd")));
    zeroTotals();
    showQuantityTotals(true);
}
