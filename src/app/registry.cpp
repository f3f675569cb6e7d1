#include "app/registry.h"

#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/sharedwindows.h"
#include "shell/reloginform.h"
#include "shell/userinfoform.h"

namespace app {

template <class Window, class Global>
void WindowRegistry::create(Global*& global) {
    global = new Window();
    destroyers_.push_back([&global] {
        delete global;
        global = nullptr;
    });
}

// The subsystems' openers, registered before the main window builds its controls.
static void RegisterOpeners() {
}

WindowRegistry::WindowRegistry() {
    RegisterOpeners();
    // The login window first (it configures the connection), the main window second.
    create<TLoginForm>(LoginForm);
    create<TmainForm>(mainForm);
    create<report::TVornPreview>(VornPreview);
    create<ui::TysgcForm>(ysgcForm);
    create<TuserinfoForm>(userinfoForm);
    create<ui::TtjgcForm>(tjgcForm);
    create<TreloginForm>(reloginForm);
}

WindowRegistry::~WindowRegistry() {
    for (auto it = destroyers_.rbegin(); it != destroyers_.rend(); ++it) (*it)();
}

}  // namespace app
