/*
 * Settles the program's folder and builds the database and INI paths on it, afresh on each call,
 * so a changed override takes effect at once.
 */
#include "os/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace os {
namespace {
QString& overrideFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString programFolder() {
    if (!overrideFolder().isEmpty()) return overrideFolder();
    const QString env = qEnvironmentVariable("MBX_PROGRAM_DIR");
    if (!env.isEmpty()) return QDir::cleanPath(env);
    // applicationDirPath needs the application object, so the current directory serves until one
    // exists.
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

// An empty folder lifts the override.
void setProgramFolder(const QString& folder) { overrideFolder() = folder.isEmpty() ? QString() : QDir::cleanPath(folder); }

QString databaseFile() { return programFolder() + QStringLiteral("/data/mbx.kvd"); }

QString programIniFile() { return programFolder() + QStringLiteral("/mbx.INI"); }

}  // namespace os
