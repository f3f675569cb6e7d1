#include "common/autobackup.h"

#include "data/connection.h"
#include "os/clock.h"
#include "os/files.h"
#include "os/inifile.h"
#include "os/installsettings.h"
#include "os/programfolder.h"

#include <QDir>
#include <QFileInfo>

QString AutoBackupFolder() {
    const QString configured =
        os::IniFile(os::installSettingsFile()).readString(QStringLiteral("backup"), QStringLiteral("folder"));
    return configured.isEmpty() ? QDir::homePath() + QStringLiteral("/kwbak") : configured;
}

void BackupOnExit(const QString& folder, const QDate& today) {
    db::mainADOC().close();
    if (!os::folderExists(folder) && !os::makeFolder(folder)) return;
    const QString target = folder + QStringLiteral("/mbx") + today.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".kvk");
    os::copyFile(os::databaseFile(), target, true);

    const QDate oldest = today.addDays(-15);
    for (const QString& name : os::findFiles(folder, QStringLiteral("*.kvk"))) {
        const QString path = folder + QLatin1Char('/') + name;
        // The age is the calendar date of the creation time as stored (UTC).
        if (os::fileCreationTime(path).toUTC().date() < oldest) os::removeFile(path);
    }
}

void BackupOnExit() { BackupOnExit(AutoBackupFolder(), os::Clock::today()); }
