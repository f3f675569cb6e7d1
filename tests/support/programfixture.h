#pragma once
#include "data/connection.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testing_support {

// A temporary program folder holding a fresh copy of the delivered database and
// its settings; mainADOC is configured on it. Leaving closes mainADOC and deletes
// the folder.
class TemporaryProgramFolder {
public:
    TemporaryProgramFolder();
    ~TemporaryProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }

private:
    QTemporaryDir dir_;
};

// Where the build put the delivered database (data/mbx.kvd, data/database.ini).
QString deliveredDataFolder();

// A test on the delivered database, with a fixed clock (2025-01-15 10:00).
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    db::Connection& connection() { return db::mainADOC(); }
    // Runs a query and returns the first column of its first row (Null when no row).
    QVariant scalar(const QString& sql);
    int count(const QString& table) { return scalar("select count(*) from [" + table + "]").toInt(); }

    std::unique_ptr<TemporaryProgramFolder> folder_;
};

}  // namespace testing_support
