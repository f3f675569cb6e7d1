/*
 * Reads and changes single values of an INI file, scanning its lines anew on each call, so nothing
 * is cached between calls. Both methods load the file through readLines and sort the lines with
 * isSectionLine and isKeyLine. A write changes or adds one line in that list and then saves the
 * whole list again. Section and key names match without regard to case.
 */
#include "os/inifile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace os {
namespace {

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    // A byte order mark left here would keep a section header on the first line from being
    // recognised.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A closing line break leaves an empty last piece; kept, it would add a blank line with each
    // write.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool isSectionLine(const QString& line, QString* name) {
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']'))) return false;
    *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

bool isKeyLine(const QString& line, const QString& key, QString* value) {
    // Only the first equals sign splits the line, so "a=b=c" gives key "a" the value "b=c".
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) return false;
    if (value) *value = line.mid(eq + 1).trimmed();
    return true;
}

}  // namespace

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const {
    bool inSection = false;
    for (const QString& line : readLines(path_)) {
        QString name;
        if (isSectionLine(line, &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString value;
        if (inSection && isKeyLine(line, key, &value)) return value;
    }
    return defaultValue;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) const {
    QStringList lines = readLines(path_);
    int sectionAt = -1, insertAt = -1;
    bool inSection = false, written = false;
    for (int i = 0; i < lines.size() && !written; ++i) {
        QString name;
        if (isSectionLine(lines[i], &name)) {
            if (inSection) break;
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            if (inSection) sectionAt = i, insertAt = i + 1;
            continue;
        }
        if (!inSection) continue;
        if (isKeyLine(lines[i], key, nullptr)) {
            lines[i] = key + QLatin1Char('=') + value;
            written = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            // A new key goes after the section's last non-blank line, so blank lines before the
            // next header stay below it.
            insertAt = i + 1;
        }
    }
    if (!written) {
        if (sectionAt < 0) {
            lines << (QLatin1Char('[') + section + QLatin1Char(']')) << (key + QLatin1Char('=') + value);
        } else {
            lines.insert(insertAt, key + QLatin1Char('=') + value);
        }
    }
    // The text goes to a temporary file that replaces the old one in commit, which also reports an
    // earlier failed write.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return file.commit();
}

}  // namespace os
