#pragma once
#include "../shell/shell_fixture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '{' << list.join(" | ").toStdString() << '}'; }

namespace testing_support {

// The shell's windows plus the money items and partners a money document names:
// expense items F01 办公费 and F02 差旅费, income items S01 利息 and S02 租金,
// bank accounts B01 工行 and B02 建行, partner 华东公司 and staff member 王五.
class MoneyTest : public ShellTest {
protected:
    void SetUp() override;
    // Opens the money window through the opener of the kind and runs the steps in it;
    // lineScript, when set, drives the line dialogs.
    void openMoney(int kind, const std::function<void()>& steps);
    // Adds (or modifies the current line) through the window's buttons and the dialog.
    void addLine(const QString& name, const QString& debit, const QString& credit, const QString& remark = {});
    void modifyLine(const QString& debit, const QString& credit);
    // Fills the header fields as the operator would, through the pick lists.
    void fillHeader();
    // Every row of a table, "|"-separated values, in rowid order.
    QString dump(const QString& table);
    // The named columns of a table's rows, ":"-joined, in [编号] order.
    QStringList rows(const QString& table, const QStringList& columns);

    std::function<void()> lineScript;
};

}  // namespace testing_support
