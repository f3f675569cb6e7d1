#include "ui/filedialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace ui {
namespace {
OpenFileHook& openFileHook() {
    static OpenFileHook h;
    return h;
}
}  // namespace

void setOpenFileHook(OpenFileHook h) { openFileHook() = std::move(h); }

QString ChooseOpenFile(const QString& caption, const QString& folder, const QString& filter) {
    if (openFileHook()) return openFileHook()(caption, folder, filter);
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
}

}  // namespace ui
