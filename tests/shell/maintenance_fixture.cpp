/*
 * Drives the modal maintenance windows without a person at the screen. SetUp makes the superuser
 * the operator and gives the modal recorder a callback that looks up a script by dialog, runs it
 * and ends with Rejected. runInWindow stores such a script and then starts the opener, so a script
 * must be registered before its window is shown. The other helpers change data, or collect files
 * and messages for the checks afterwards.
 */
#include "maintenance_fixture.h"

#include "os/files.h"
#include "os/programfolder.h"
#include "shell/loginform.h"
#include "shell/mainform.h"

#include <QDir>

namespace testing_support {

void MaintenanceTest::SetUp() {
    ShellTest::SetUp();
    LoginForm->FOperatorName = QStringLiteral("超级用户");
    modal->setCallback([this](QDialog* d) {
        if (const auto script = scripts_.value(d)) script();
        return int(QDialog::Rejected);
    });
}

bool MaintenanceTest::runInWindow(const QString& handler, QDialog* window, std::function<void()> script) {
    bool closed = false;
    whenShown(window, [&, window, script] {
        script();
        // Sampled while the callback still runs, since its return ends the modal showing in any
        // case.
        closed = !window->isVisible();
    });
    mainForm->RunOpener(handler);
    return closed;
}

void MaintenanceTest::clickCell(ui::DataGrid* grid, int row, int column) {
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

void MaintenanceTest::setCompanyName(const QString& name) {
    db::Query q("update [用户信息] set [用户名称]=:yhmc");
    q.setParam("yhmc", name);
    q.execSQL();
}

QByteArray MaintenanceTest::bytesOf(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList MaintenanceTest::leftovers() {
    QStringList names = QDir(os::programFolder() + "/data").entryList(QDir::Files);
    names.removeAll("mbx.kvd");
    names.removeAll("database.ini");
    return names;
}

QStringList MaintenanceTest::told() const {
    QStringList texts;
    for (const ShownMessage& m : messages->shown())
        if (m.kind != ui::MessageKind::CautiousConfirmation) texts << m.text;
    return texts;
}

QStringList MaintenanceTest::asked() const {
    QStringList texts;
    for (const ShownMessage& m : messages->shown())
        if (m.kind == ui::MessageKind::CautiousConfirmation) texts << m.text;
    return texts;
}

QStringList MaintenanceTest::backupFiles(const QString& wildcard) {
    return QDir(os::programFolder() + "/backup").entryList({wildcard}, QDir::Files, QDir::Name);
}

}  // namespace testing_support
