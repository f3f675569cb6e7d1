/*
 * Asks for a file to open through the installed hook, or through Qt's dialog when none is set.
 */
#include "ui/filedialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace ui {
namespace {
OpenFileHook& hook() {
    static OpenFileHook h;
    return h;
}

// "*.kvk|*.kvk" -> "*.kvk (*.kvk)": pairs of description and patterns.
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // A last description without patterns is dropped; "Text|*.txt;*.log|Rest" gives "Text (*.txt
    // *.log)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}
}  // namespace

void setOpenFileHook(OpenFileHook h) { hook() = std::move(h); }

QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
    // The hook gets the filter still in its "|" form, and neither parent nor caption.
    if (hook()) return hook()(folder, filter);
    return QFileDialog::getOpenFileName(parent, caption, folder, qtFilter(filter));
}

}  // namespace ui
