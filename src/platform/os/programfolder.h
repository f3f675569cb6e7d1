#pragma once
#include <QString>

namespace os {

// The folder the program runs from: it holds data/mbx.kvd, the INI file and help.chm.
// Defaults to the executable's folder; tests point it at a temporary folder.
QString programFolder();
void setProgramFolder(const QString& folder);

// data/mbx.kvd inside the program folder.
QString databaseFile();
// The INI file named after the program (section "mbx").
QString programIniFile();

}  // namespace os
