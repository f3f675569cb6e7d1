#pragma once
#include <QDate>
#include <QString>

// The folder of the automatic backup on exit: a setting of the installation
// ([backup] folder in data/database.ini; a relative folder is one of the program
// folder), by default "kwbak" in the home folder.
QString AutoBackupFolder();

// The copy made on every confirmed exit: copies the database under a read lock to
// <folder>/mbx<yymmdd>.kvk (the last exit of a day wins) once the copy has opened with
// the password and passed the quick check, closes the program's connection and deletes
// the .kvk files of the folder created more than fifteen days before today. A failed
// copy keeps the day's earlier file as it was and is returned as the operator's
// message; a folder that cannot be made ends the copy silently. Empty when nothing
// needs telling; the exit goes on in every case.
QString BackupOnExit(const QString& folder, const QDate& today);
QString BackupOnExit();
