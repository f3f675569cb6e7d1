/*
 * Supplies the monthly side of the goods report window: year and month fields, two read-only
 * totals and a seven-column scratch table. An edit of either field goes through its change handler
 * to the base class's Recompute, which calls back for the period, the columns and the messages.
 * Both fields must make a valid month together, or period() reports it and the run stops before
 * old figures are cleared.
 */
#include "reports/hwjcybbform.h"

#include "reports/rkdybbreportform.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ThwjcybbForm* hwjcybbForm = nullptr;

ThwjcybbForm::ThwjcybbForm(QWidget* parent) : GoodsReportWindow(QStringLiteral("货物进出情况月报表"), parent) {
    buildControls([this](QVBoxLayout* inputs) {
        auto* row = new QHBoxLayout;
        const auto field = [this, row](const QString& caption, const QString& name) {
            row->addWidget(new QLabel(caption, this));
            auto* edit = new QLineEdit(this);
            edit->setObjectName(name);
            ui::FilterNumericKey(edit, ui::NumericKeys::WholeNumber);
            row->addWidget(edit);
            return edit;
        };
        // Edit1 and Edit2 are inputs in this window and Edit3 and Edit4 the totals, unlike the
        // daily report, where all four are totals.
        Edit1 = field(QStringLiteral("年份"), QStringLiteral("Edit1"));
        Edit2 = field(QStringLiteral("月份"), QStringLiteral("Edit2"));
        inputs->addLayout(row);
    });
    auto* totalsRow = new QHBoxLayout;
    const auto total = [this, totalsRow](const QString& caption, const QString& name) {
        totalsRow->addWidget(new QLabel(caption, this));
        auto* edit = new QLineEdit(QStringLiteral("0.00"), this);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        edit->setStyleSheet(QStringLiteral("color: red"));
        totalsRow->addWidget(edit);
        return edit;
    };
    Edit3 = total(QStringLiteral("本月数量合计"), QStringLiteral("Edit3"));
    Edit4 = total(QStringLiteral("本月金额合计"), QStringLiteral("Edit4"));
    static_cast<QVBoxLayout*>(layout())->insertLayout(layout()->count() - 1, totalsRow);
    setEnterMode(ui::EnterMode::NextControl);
    // Connected last, when both inputs and both totals exist, since a handler can reach all of
    // them through Recompute.
    connect(Edit1, &QLineEdit::textChanged, this, &ThwjcybbForm::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &ThwjcybbForm::Edit2Change);
}

QString ThwjcybbForm::ScratchTableOf(const GoodsReportKind& kind) { return kind.word + "单月报表临时表"; }

QStringList ThwjcybbForm::ValueColumnsOf(const GoodsReportKind& kind) {
    return {"本月" + kind.word + "数量", "本月" + kind.word + "金额"};
}

// A blank field counts as an edit in progress, so emptying it to type another year raises no
// error. A partial text such as 202 does go on to Recompute and is judged by period().
void ThwjcybbForm::Edit1Change() {
    if (Edit1->text().trimmed().isEmpty() || FReportKind == 0) return;
    Recompute(Trigger::Period);
}

void ThwjcybbForm::Edit2Change() {
    if (Edit2->text().trimmed().isEmpty() || FReportKind == 0) return;
    Recompute(Trigger::Period);
}

// The focus is not moved on an error, because this also runs while the operator is typing in one
// of the two fields.
std::optional<reports::MonthRange> ThwjcybbForm::period() {
    std::optional<reports::MonthRange> month = reports::MonthBounds(Edit1->text(), Edit2->text());
    if (!month) ui::ShowError(reports::NoMonthMessage(Edit1->text(), Edit2->text()));
    return month;
}

reports::ScratchTable ThwjcybbForm::scratchOf(const GoodsReportKind& kind) const {
    using Role = reports::ScratchColumn::Role;
    const QStringList values = ValueColumnsOf(kind);
    // No sum carries a date condition: the source rows are already limited to the month. That is
    // why sourceDateColumn is empty for this report.
    return {ScratchTableOf(kind),
            {{QStringLiteral("商品编号"), Role::Carried},
             {QStringLiteral("商品类型"), Role::Key},
             {QStringLiteral("商品名称"), Role::Key},
             {QStringLiteral("商品型号"), Role::Key},
             {QStringLiteral("单位"), Role::Carried},
             {values[0], Role::Sum, QStringLiteral("数量")},
             {values[1], Role::Sum, QStringLiteral("金额")}}};
}

// Only a click on a kind announces an empty month. After a change of period, warehouse or scope,
// the totals of 0.00 are what shows it.
QString ThwjcybbForm::emptyMessage(Trigger trigger) const {
    return trigger == Trigger::Kind ? QStringLiteral("当月无录入数据！") : QString();
}

void ThwjcybbForm::print(const GoodsReportKind& kind, db::Query& result) {
    rkdybbreportForm->Print(kindCaption(kind), Edit1->text(), Edit2->text(), ValueColumnsOf(kind), result);
}
