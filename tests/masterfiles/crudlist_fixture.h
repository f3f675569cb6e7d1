#pragma once
// Master-file list tests: every window over a fresh delivered database; a dialog shown
// modally is driven by the test's script for it.
#include "shell/shell_fixture.h"

#include "data/query.h"
#include "masterfiles/crudlist.h"
#include "ui/messagebox.h"

#include <QDialog>
#include <QHash>
#include <QLineEdit>

#include <functional>

namespace testing_support {

class CrudListTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        modal->setCallback([this](QDialog* d) {
            const auto script = scripts_.value(d);
            if (script) script();
            return int(QDialog::Rejected);
        });
    }
    // What to do when the dialog is shown modally (fill its fields, press a button).
    void whenShown(QDialog* dialog, std::function<void()> script) { scripts_.insert(dialog, std::move(script)); }

    // The visible values of one column of a data set, in order.
    static QStringList column(db::Query& q, const QString& field) {
        QStringList values;
        const int c = q.fieldIndex(field);
        for (int row = 0; row < q.recordCount(); ++row) values << q.value(row, c).toString();
        return values;
    }
    QStringList tableColumn(const QString& table, const QString& field) {
        db::Query q("select [" + field + "] from [" + table + "] order by rowid");
        q.open();
        return column(q, field);
    }
    // The one message shown since the last clear, as "caption|text".
    QString onlyMessage() const {
        if (messages->shown().size() != 1) return QStringLiteral("%1 messages: ").arg(messages->shown().size()) + messages->texts().join('/');
        return messages->last().caption + '|' + messages->last().text;
    }

    QHash<QDialog*, std::function<void()>> scripts_;
};

}  // namespace testing_support
