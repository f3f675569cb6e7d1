/*
 * Registers with the main window five named functions, each of which shows one window modally.
 * They read the global window pointers when they run, not when they are registered, so the windows
 * may be created after this call.
 */
#include "shell/infoopeners.h"

#include "shell/backselectform.h"
#include "shell/bqxxform.h"
#include "shell/howtobeginform.h"
#include "shell/mainform.h"
#include "shell/srfform.h"
#include "shell/xtjsform.h"

void RegisterInfoOpeners() {
    // The window keeps what it showed last time; nothing is prepared.
    TmainForm::RegisterOpener(QStringLiteral("Panel16Click"), [] { BackSelectForm->ShowModal(); });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn18Click"), [] { bqxxForm->ShowModal(); });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn20Click"), [] { xtjsForm->ShowModal(); });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn21Click"), [] { HowToBeginForm->ShowModal(); });
    TmainForm::RegisterOpener(QStringLiteral("N84Click"), [] { srfForm->ShowModal(); });
}
