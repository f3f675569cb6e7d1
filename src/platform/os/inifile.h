#pragma once
#include <QString>

namespace os {

// A Windows-style INI file: [section] and key=value lines, UTF-8. Reading a
// missing file, section or key gives the default; writing creates what is missing
// and keeps the other lines as they were.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}
    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // Returns false when the file cannot be written.
    bool writeString(const QString& section, const QString& key, const QString& value) const;
    const QString& path() const { return path_; }

private:
    QString path_;
};

}  // namespace os
