#pragma once
#include <QString>

namespace os {

// Settings of the installation that are not the operator's: they live in
// data/database.ini beside the database, which the build writes. The database
// password is read from there only; it is never compiled in, logged or shown.
QString installSettingsFile();

// Empty when the settings file or its key is missing.
QString databasePassword();

}  // namespace os
