/*
 * Passes a path or address to the installed hook, or without one to the desktop, and returns the
 * answer it gets.
 */
#include "ui/shellopen.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {
namespace {
ShellOpenHook& hook() {
    static ShellOpenHook h;
    return h;
}
}  // namespace

void setShellOpenHook(ShellOpenHook h) { hook() = std::move(h); }

bool ShellOpen(const QString& pathOrUrl) {
    if (hook()) return hook()(pathOrUrl);
    // Text with "://" in it or "mailto:" in front is parsed as a URL; anything else becomes a
    // local file URL.
    const QUrl url = pathOrUrl.contains(QStringLiteral("://")) || pathOrUrl.startsWith(QStringLiteral("mailto:"))
                         ? QUrl(pathOrUrl)
                         : QUrl::fromLocalFile(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

}  // namespace ui
