/*
 * Registers the openers of the two money journals under their panel click names; the form pointers
 * are read at the click, and PrepareOpening sets each form's starting state.
 */
#include "reports/qlglopeners.h"

#include "reports/qlglrbbform.h"
#include "reports/qlglyjzform.h"
#include "shell/mainform.h"
#include "shell/modules.h"

void RegisterMoneyJournalOpeners() {
    TmainForm::RegisterOpener(QStringLiteral("Panel61Click"), [] {
        OpenModule(QStringLiteral("钱流日记帐管理"), qlglrbbForm, [] { qlglrbbForm->PrepareOpening(); });
    });
    TmainForm::RegisterOpener(QStringLiteral("Panel64Click"), [] {
        OpenModule(QStringLiteral("钱流月记帐管理"), qlglyjzForm, [] { qlglyjzForm->PrepareOpening(); });
    });
}
