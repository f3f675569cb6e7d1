/*
 * Looks up the database password in the installation's INI file, reading that file afresh on each
 * call.
 */
#include "os/installsettings.h"

#include "os/inifile.h"
#include "os/programfolder.h"

namespace os {

QString installSettingsFile() { return programFolder() + QStringLiteral("/data/database.ini"); }

QString databasePassword() {
    return IniFile(installSettingsFile()).readString(QStringLiteral("database"), QStringLiteral("password"));
}

}  // namespace os
