/*
 * Guards and opens module windows: the right is looked up for the operator name held by the login
 * form, so a shift change takes effect at the next check.
 */
#include "shell/modules.h"

#include "common/rights.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "ui/form.h"
#include "ui/messagebox.h"

bool CheckPermission(const QString& right, const QString& message, const QString& caption) {
    if (HasPermission(mainForm->ADOQ_findgzqx, LoginForm->FOperatorName, right)) return true;
    ui::ShowError(message, caption);
    return false;
}

bool CheckPermission(const QString& right) {
    const Refusal refusal = RefusalFor(right);
    return CheckPermission(right, refusal.message, refusal.caption);
}

bool OpenModule(const QString& right, ui::Form* target, const std::function<void()>& prepare) {
    if (!right.isEmpty() && !CheckPermission(right)) return false;
    // Calling an empty std::function would throw, hence the test.
    if (prepare) prepare();
    target->ShowModal();
    return true;
}
