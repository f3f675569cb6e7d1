/*
 * Hooks the daily and the monthly stock journal to their main window panels. Each opener resets
 * the period to today, clears the warehouse and sets purchase price and all warehouses, so choices
 * from the last use do not carry over.
 */
#include "reports/stockjournalopeners.h"

#include "os/clock.h"
#include "reports/ckkcrjzform.h"
#include "masterfiles/dropdowncombo.h"
#include "reports/ckkcyjzform.h"
#include "shell/mainform.h"
#include "shell/modules.h"
#include "ui/combo.h"
#include "ui/dateedit.h"

#include <QComboBox>
#include <QLineEdit>

void RegisterStockJournalOpeners() {
    // The period fields first, then the modes; neither opener runs the journal.
    TmainForm::RegisterOpener(QStringLiteral("Panel51Click"), [] {
        OpenModule(QStringLiteral("仓库库存日记帐管理"), ckkcrjzForm, [] {
            TckkcrjzForm* f = ckkcrjzForm;
            f->DateEdit1->setDate(os::Clock::today());
            ui::setComboText(f->ComboBox1, QString());
            f->setModes(1, 2);
        });
    });
    TmainForm::RegisterOpener(QStringLiteral("Panel52Click"), [] {
        OpenModule(QStringLiteral("仓库库存月记帐管理"), ckkcyjzForm, [] {
            TckkcyjzForm* f = ckkcyjzForm;
            // Read once, so year and month belong to the same day even if midnight passes between
            // the two fields.
            const QDate today = os::Clock::today();
            f->Edit1->setText(QString::number(today.year()));
            f->Edit2->setText(QString::number(today.month()));
            ui::setComboText(f->ComboBox1, QString());
            f->setModes(1, 2);
        });
    });
}
