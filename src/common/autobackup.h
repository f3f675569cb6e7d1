#pragma once
#include <QDate>
#include <QString>

// The folder of the automatic backup on exit: a setting of the installation
// ([backup] folder in data/database.ini), by default "kwbak" in the home folder.
QString AutoBackupFolder();

// The copy made on every confirmed exit: closes the program's connection, copies the
// database to <folder>/mbx<yymmdd>.kvk (the last exit of a day wins) and deletes the
// .kvk files of the folder created more than fifteen days before today. Silent: any
// failure only ends that step, and the exit goes on.
void BackupOnExit(const QString& folder, const QDate& today);
void BackupOnExit();
