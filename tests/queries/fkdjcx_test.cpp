// The payment query conditions applied to a payment list: exact or substring
// matching, the amount range, the date range, the total, refusals.
#include "../shell/shell_fixture.h"

#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "queries/fkdjsinglecxform.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Four payments, a query over them and the form that applies its conditions to that query. The
// form is reached through a global pointer and gets the list, the grid and the two total fields as
// its target. A test fills in the form, presses BitBtn1 and reads the result from the list and the
// totals.
class PaymentConditionsTest : public testing_support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Out of date order; the last one is outside January.
        db::Query("insert into [采购付款单] ([付款日期],[付款单号],[采购员],[供货商],[款项说明],[付款金额],[付款方式],[备注]) values "
                  "('2025-01-10','FK3','张三','华东公司','货款','300','电汇',''),"
                  "('2025-01-02','FK1','李四','西北公司','预付''款','100','现金','急'),"
                  "('2025-01-05','FK2','张三','北方商行','货款','200','支票',''),"
                  "('2024-12-20','FK0','王五','南方公司','货款','50','现金','')")
            .execSQL();
        grid = std::make_unique<ui::DataGrid>();
        target = {&list, grid.get(), &quantity, &amount};
        fkdjsinglecxForm->setTarget(target);
        fkdjsinglecxForm->PreparePaymentConditionForm();
        // Set after the preparation, which resets the form and could otherwise overwrite the
        // dates.
        fkdjsinglecxForm->DateEdit1->setText("2025-01-01");
        fkdjsinglecxForm->DateEdit2->setText("2025-01-31");
    }
    void TearDown() override {
        // The form is not owned by this fixture, while the target points to members that are about
        // to go, so it is detached first. The grid goes before the list it displays is closed, and
        // the base class cleans up last.
        fkdjsinglecxForm->setTarget({});
        grid.reset();
        list.close();
        ShellTest::TearDown();
    }
    QStringList numbers() {
        QStringList out;
        // A list that is not open gives no numbers, the same as an open one without rows.
        if (!list.isOpen()) return out;
        for (int r = 0; r < list.recordCount(); ++r) out << list.value(r, list.fieldIndex("付款单号")).toString();
        return out;
    }
    // Both ends of the date range belong to it. The form supplies the two parameters and narrows
    // the statement further by its own conditions.
    db::Query list{"select * from [采购付款单] where [付款日期]>=:sBeginTime and [付款日期]<=:sEndTime"};
    std::unique_ptr<ui::DataGrid> grid;
    QLineEdit quantity, amount;
    PaymentConditionTarget target;
};

TEST_F(PaymentConditionsTest, PreparationResetsAndNothingTickedListsTheRangeByDateWithItsTotal) {
    TfkdjsinglecxForm* f = fkdjsinglecxForm;
    EXPECT_EQ(f->windowTitle(), "付款登记查询");
    EXPECT_TRUE(f->CheckBox9->isChecked());
    EXPECT_FALSE(f->CheckBox10->isChecked());
    EXPECT_EQ(f->ComboBox3->count(), 3);
    f->BitBtn1->click();
    // Inserted as FK3, FK1, FK2 and listed by date. FK0 lies in December and is left out, so the
    // total is 100 + 200 + 300 = 600.
    EXPECT_EQ(numbers(), QStringList({"FK1", "FK2", "FK3"}));
    EXPECT_EQ(grid->query(), &list);
    EXPECT_TRUE(grid->isColumnHidden(list.fieldIndex("编号")));
    EXPECT_EQ(grid->columnWidth(list.fieldIndex("供货商")), 130);
    // The payments were inserted without a quantity, yet its total is written.
    EXPECT_EQ(quantity.text(), "0.00");
    EXPECT_EQ(amount.text(), "600.00");
}

TEST_F(PaymentConditionsTest, ConditionsNarrowTheList) {
    using Fill = std::function<void(TfkdjsinglecxForm*)>;
    // Filling an input is enough to make its condition count; a single case ticks the box by hand.
    // Matching is by substring until CheckBox9 is cleared, then by the whole value with outer
    // spaces ignored. The supplier text of the first case also fits FK0, which the dates exclude.
    // Both amount bounds are inclusive: 200 as the lower one keeps FK2 and FK3, as the upper one
    // FK1 and FK2.
    const struct {
        const char* name;
        Fill fill;
        QStringList expected;
    } cases[] = {
        {"substring supplier", [](auto f) { f->ComboBox2->setEditText("公司"); }, {"FK1", "FK3"}},
        {"exact supplier when neither option", [](auto f) {
             f->ComboBox2->setEditText("公司");
             f->CheckBox9->setChecked(false);
         }, {}},
        {"exact supplier matches whole", [](auto f) {
             f->ComboBox2->setEditText(" 北方商行 ");
             f->CheckBox9->setChecked(false);
         }, {"FK2"}},
        {"a quote in a substring", [](auto f) { f->Edit2->setText("付'"); }, {"FK1"}},
        {"a quote in an exact value", [](auto f) {
             f->Edit2->setText("预付'款");
             f->CheckBox9->setChecked(false);
         }, {"FK1"}},
        {"a quote matches only itself", [](auto f) { f->Edit1->setText("FK1'"); }, {}},
        {"payment mode exact under substring", [](auto f) { f->ComboBox3->setCurrentText("现金"); }, {"FK1"}},
        {"lower bound", [](auto f) { f->Edit3->setText("200"); }, {"FK2", "FK3"}},
        {"upper bound", [](auto f) { f->Edit4->setText("200"); }, {"FK1", "FK2"}},
        {"closed range", [](auto f) {
             f->Edit3->setText("150");
             f->Edit4->setText("250");
         }, {"FK2"}},
        {"amount ticked by hand, no bounds", [](auto f) { f->CheckBox6->setChecked(true); }, {"FK1", "FK2", "FK3"}},
        {"buyer and description combined", [](auto f) {
             f->ComboBox1->setEditText("张三");
             f->Edit2->setText("货");
         }, {"FK2", "FK3"}},
        {"begin after end", [](auto f) {
             f->DateEdit1->setText("2025-01-31");
             f->DateEdit2->setText("2025-01-01");
         }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a reset form, so no condition is carried over. The fill comes
        // after the dates because the last case replaces them.
        fkdjsinglecxForm->PreparePaymentConditionForm();
        fkdjsinglecxForm->DateEdit1->setText("2025-01-01");
        fkdjsinglecxForm->DateEdit2->setText("2025-01-31");
        c.fill(fkdjsinglecxForm);
        fkdjsinglecxForm->BitBtn1->click();
        EXPECT_EQ(numbers(), c.expected);
        // The total must be written for an empty list too, or the amount of an earlier case would
        // stay.
        if (c.expected.isEmpty()) EXPECT_EQ(amount.text(), "0.00");
    }
}

TEST_F(PaymentConditionsTest, BoundsThatAreNoNumberAreRefusedAndTheListStays) {
    fkdjsinglecxForm->BitBtn1->click();
    ASSERT_EQ(numbers().size(), 3);
    for (const char* bad : {"-", "1.2.3", "inf", "nan"}) {
        SCOPED_TRACE(bad);
        messages->clear();
        // setText() bypasses the key handling, so texts that cannot be typed get in as well. A
        // lone minus is refused as a bound.
        fkdjsinglecxForm->Edit4->setText(bad);
        // This condition alone would cut the list to one row, so three rows afterwards prove that
        // the query was not run again.
        fkdjsinglecxForm->Edit1->setText("FK1");
        fkdjsinglecxForm->BitBtn1->click();
        EXPECT_EQ(messages->texts(), QStringList({"付款金额必须是数字！"}));
        EXPECT_EQ(numbers().size(), 3);
        EXPECT_EQ(amount.text(), "600.00");
    }
}

TEST_F(PaymentConditionsTest, TicksOptionsAndListsFollowTheInputs) {
    TfkdjsinglecxForm* f = fkdjsinglecxForm;
    f->Edit3->setText("1");
    EXPECT_TRUE(f->CheckBox6->isChecked());
    f->Edit4->setText("2");
    f->Edit3->clear();
    // The two bounds share one tick, which stays as long as either of them holds text.
    EXPECT_TRUE(f->CheckBox6->isChecked());
    f->Edit4->clear();
    EXPECT_FALSE(f->CheckBox6->isChecked());
    f->Edit5->setText("x");
    EXPECT_TRUE(f->CheckBox8->isChecked());
    // Pressing one option clears the other.
    f->CheckBox10->click();
    EXPECT_TRUE(f->CheckBox10->isChecked());
    EXPECT_FALSE(f->CheckBox9->isChecked());
    // A second press clears the option without bringing the other back, so both can be off; that
    // is the state in which values are compared whole.
    f->CheckBox10->click();
    EXPECT_FALSE(f->CheckBox10->isChecked());
    EXPECT_FALSE(f->CheckBox9->isChecked());
    // The supplier list: every payment's supplier, beyond the dates, never empty.
    db::Query("insert into [采购付款单] ([付款日期],[付款单号],[供货商],[付款金额]) values ('2025-01-03','FK9','','1')").execSQL();
    f->ComboBox2DropDown();
    // Four different suppliers, including the one of the December payment; the blank one just
    // inserted adds no entry.
    EXPECT_EQ(f->ComboBox2->count(), 4);
    EXPECT_GE(f->ComboBox2->findText("南方公司"), 0);
    f->ComboBox1DropDown();
    // One buyer has two payments but is listed once, and the new payment names none.
    EXPECT_EQ(f->ComboBox1->count(), 3);
}

}  // namespace
