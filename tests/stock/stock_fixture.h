#pragma once
#include "../shell/shell_fixture.h"

#include <QString>

namespace testing_support {

// The shell's windows plus goods, warehouses and partners to enter documents with:
// goods P01 五金/螺栓/M8 (purchase 1.5, sales 2.5) and P02 五金/螺母/M8 (0.5, 0.8),
// warehouses 一号库 (code A01) and 二号库 (no code), partner K01 华东公司.
class StockTest : public ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Logs the superuser in, so the openers pass their rights check.
    void loginSuperuser();
    // Every row of a table, one line each, values joined by "|".
    QString dump(const QString& table);
};

}  // namespace testing_support
