/*
 * Drives a combined-query window through its own buttons: query() clicks the condition button, and
 * the modal hook catches the dialog, runs the test's steps and confirms or cancels. The steps
 * reach the hook through conditions_ and ok_, so a derived SetUp must call this one before
 * querying. Static helpers insert rows and read back the list, the totals and the printed page.
 */
#pragma once
#include "../stock/stock_fixture.h"

#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "ui/dateedit.h"
#include "os/clock.h"
#include "queries/xscxtjform.h"
#include "queries/zhcxform.h"
#include "report/pagemodel.h"
#include "ui/datagrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace testing_support {

// A combined-query window driven through its condition dialog, over rows inserted directly.
class CombinedQueryTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        loginSuperuser();
        // The dialog's default dates follow the clock, so fixing it gives 2025-01-01 to 2025-01-20
        // on whatever day the tests run.
        os::Clock::setFixed(QDateTime(QDate(2025, 1, 20), QTime(10, 0)));
        // One hook for every modal showing: the condition dialog runs the current query's
        // steps; any other window runs onWindow.
        modal->setCallback([this](QDialog* d) {
            if (d == xscxtjForm) {
                if (conditions_) conditions_(xscxtjForm);
                (ok_ ? xscxtjForm->BitBtn1 : xscxtjForm->BitBtn2)->click();
                return 0;
            }
            // onWindow is looked up at each showing, so a test may set it after SetUp.
            return onWindow ? onWindow(d) : 0;
        });
    }
    void TearDown() override {
        os::Clock::reset();
        StockTest::TearDown();
    }

    static void insert(const QString& table, const QList<std::pair<QString, QVariant>>& values) {
        QStringList columns, params;
        for (int i = 0; i < values.size(); ++i) {
            columns << "[" + values[i].first + "]";
            // Values are bound as p0, p1 and so on, so a name with an apostrophe needs no
            // escaping.
            params << QStringLiteral(":p%1").arg(i);
        }
        db::Query q(db::mainADOC(), "insert into [" + table + "] (" + columns.join(",") + ") values (" +
                                        params.join(",") + ")");
        for (int i = 0; i < values.size(); ++i) q.setParam(QStringLiteral("p%1").arg(i), values[i].second);
        q.execSQL();
    }

    // Presses 选择查询条件 on the window; conditions() fills the dialog, which is then
    // confirmed (ok) or cancelled.
    void query(CombinedQueryForm* window, const std::function<void(TxscxtjForm*)>& conditions, bool ok = true) {
        const auto savedConditions = conditions_;
        const bool savedOk = ok_;
        conditions_ = conditions;
        ok_ = ok;
        window->BitBtn1->click();
        // Restoring the earlier steps allows a query() inside another modal showing.
        conditions_ = savedConditions;
        ok_ = savedOk;
    }

    std::function<int(QDialog*)> onWindow;

    static QStringList column(db::Query* list, const QString& field) {
        QStringList values;
        // A closed list and an open one without rows both give an empty result, so tests that care
        // check isOpen() too.
        if (!list || !list->isOpen()) return values;
        for (int row = 0; row < list->recordCount(); ++row)
            values << list->value(row, list->fieldIndex(field)).toString();
        return values;
    }

    static QString totals(CombinedQueryForm* w) { return w->Edit1->text() + "|" + w->Edit2->text(); }

    static report::Page onlyPage(const report::Report& r) {
        const report::Document document = report::layout(r);
        EXPECT_EQ(document.pages.size(), 1u);
        // The check above does not stop the test, so a document without pages must not reach
        // front().
        return document.pages.empty() ? report::Page{} : document.pages.front();
    }

private:
    std::function<void(TxscxtjForm*)> conditions_;
    bool ok_ = true;
};

}  // namespace testing_support
