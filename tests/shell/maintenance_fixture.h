#pragma once
// The maintenance windows over a fresh delivered database: each window shown modally
// runs the test's script for it; the operator is the superuser unless a test logs
// another in.
#include "shell_fixture.h"

#include "data/query.h"
#include "ui/datagrid.h"

#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QTest>

#include <functional>

namespace testing_support {

class MaintenanceTest : public ShellTest {
protected:
    void SetUp() override;

    // What to do when the window is shown modally (fill fields, press buttons).
    void whenShown(QDialog* dialog, std::function<void()> script) { scripts_.insert(dialog, std::move(script)); }

    // Opens the window through the main window's handler, runs the script while it is
    // shown and tells whether the window closed itself.
    bool runInWindow(const QString& handler, QDialog* window, std::function<void()> script);

    // A click on a grid cell as the operator makes it (scrolled into view first).
    static void clickCell(ui::DataGrid* grid, int row, int column);

    QString companyName() { return scalar("select [用户名称] from [用户信息]").toString(); }
    void setCompanyName(const QString& name);
    static QByteArray bytesOf(const QString& path);
    // A file beside the database that a replacement may have left behind.
    static QStringList leftovers();

    // The messages that told an outcome, without the questions asked before acting.
    QStringList told() const;
    // The questions asked before acting (OK/Cancel, Cancel the default).
    QStringList asked() const;
    // The files in the default backup folder matching a wildcard.
    static QStringList backupFiles(const QString& wildcard);

    QHash<QDialog*, std::function<void()>> scripts_;
};

}  // namespace testing_support
