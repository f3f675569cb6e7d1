/*
 * Gives each test its own copy of the delivered database in a temporary folder, with the program
 * folder and mainADOC pointed at it, and undoes this afterwards.
 */
#include "support/programfixture.h"

#include "data/query.h"
#include "os/clock.h"
#include "os/files.h"
#include "os/programfolder.h"

#include <QDir>

namespace testing_support {

QString deliveredDataFolder() {
    const QString env = qEnvironmentVariable("MBX_DELIVERED_DB");
    return env.isEmpty() ? QDir::currentPath() + QStringLiteral("/delivered/data") : env;
}

TemporaryProgramFolder::TemporaryProgramFolder() {
    if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
    const QString data = dir_.filePath(QStringLiteral("data"));
    os::makeFolder(data);
    // Both files are copied before mainADOC is touched, so a missing one throws while the
    // connection is still as it was.
    for (const QString name : {QStringLiteral("mbx.kvd"), QStringLiteral("database.ini")}) {
        const QString source = deliveredDataFolder() + QLatin1Char('/') + name;
        if (!os::copyFile(source, data + QLatin1Char('/') + name, true))
            throw std::runtime_error(("the delivered database is missing: " + source).toStdString());
    }
    db::mainADOC().close();
    os::setProgramFolder(dir_.path());
    db::configureMainADOC();
}

// The body runs before dir_ is destroyed, so the database is closed by the time its folder is
// deleted.
TemporaryProgramFolder::~TemporaryProgramFolder() {
    db::mainADOC().close();
    os::setProgramFolder({});
}

void DatabaseTest::SetUp() {
    os::Clock::setFixed(QDateTime(QDate(2025, 1, 15), QTime(10, 0)));
    folder_ = std::make_unique<TemporaryProgramFolder>();
}

void DatabaseTest::TearDown() {
    folder_.reset();
    os::Clock::reset();
}

// A Null result therefore means either no row or a Null in the first column.
QVariant DatabaseTest::scalar(const QString& sql) {
    db::Query q(sql);
    q.open();
    return q.isEmpty() ? QVariant() : q.value(0, 0);
}

}  // namespace testing_support
