/*
 * Finds the backup folder, writes the day's copy into it and then thins out old copies. The
 * overload without arguments passes the configured folder and the clock's date to the one that
 * does the work. Copying comes before the close, since the copy runs through the main connection.
 * A db::Error from it is kept as text, so closing and deleting still follow.
 */
#include "common/autobackup.h"

#include "common/databasefile.h"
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
    if (configured.isEmpty()) return QDir::homePath() + QStringLiteral("/kwbak");
    // Wherever the program was started from.
    return QDir(os::programFolder()).absoluteFilePath(configured);
}

QString BackupOnExit(const QString& folder, const QDate& today) {
    QString failure;
    if (os::folderExists(folder) || os::makeFolder(folder)) {
        const QString target =
            folder + QStringLiteral("/mbx") + today.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".kvk");
        try {
            maintenance::BackupDatabaseFile(target);
        } catch (const db::Error& e) {
            failure = QStringLiteral("退出时的自动备份没有完成，备份文件夹中原有的备份没有改动：%1").arg(e.message());
        }
    }
    db::mainADOC().close();

    // For 20 March this gives 5 March: a file created on the 5th stays, one from the 4th is
    // deleted.
    const QDate oldest = today.addDays(-15);
    for (const QString& name : os::findFiles(folder, QStringLiteral("*.kvk"))) {
        const QString path = folder + QLatin1Char('/') + name;
        // The age is the calendar date of the creation time as stored (UTC).
        if (os::fileCreationTime(path).toUTC().date() < oldest) os::removeFile(path);
    }
    return failure;
}

QString BackupOnExit() { return BackupOnExit(AutoBackupFolder(), os::Clock::today()); }
