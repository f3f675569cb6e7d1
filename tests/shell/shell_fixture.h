#pragma once
#include "app/registry.h"
#include "support/programfixture.h"
#include "support/scriptedui.h"

#include <functional>
#include <memory>

class QDialog;

namespace testing_support {

// Every window of the program over a fresh delivered database, with message boxes
// and modal shows scripted.
class ShellTest : public DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Adds a staff member with a hashed password (and no rights rows).
    void addStaff(const QString& name, const QVariant& password);
    void addRight(const QString& name, const QString& right, const QVariant& value);
    // Logs in through the login window; true when the main window is shown.
    bool login(const QString& name, const QString& password);
    // Runs a main-window opener and the steps while its window is shown modally; the
    // test fails when the window was not shown.
    void openThrough(const QString& handler, QDialog* window, const std::function<void()>& steps);

    std::unique_ptr<ScriptedMessages> messages;
    std::unique_ptr<ModalHook> modal;
    std::unique_ptr<app::WindowRegistry> windows;
};

// The shell for tests that open every window in turn: the file choosers and shell
// opens a window starts answer at once instead of waiting for an operator.
class EveryWindowTest : public ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace testing_support
