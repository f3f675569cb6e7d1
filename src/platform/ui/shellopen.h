#pragma once
#include <QString>

#include <functional>

namespace ui {

// Opens a file with the desktop's default program for it (the help file, a web page,
// a mail address). Returns false when nothing could open it.
bool ShellOpen(const QString& pathOrUrl);

// Tests replace the desktop: the hook sees what would be opened.
using ShellOpenHook = std::function<bool(const QString& pathOrUrl)>;
void setShellOpenHook(ShellOpenHook hook);

}  // namespace ui
