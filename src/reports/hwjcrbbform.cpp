/*
 * Supplies the daily side of the goods report window: a date field, four read-only totals and the
 * layout of a nine-column scratch table. The base class runs the computation and asks this class
 * for the period, the columns and the captions. The period is the whole month around the chosen
 * day, and the day's own figures come from the same rows through a date condition on two of the
 * sum columns.
 */
#include "reports/hwjcrbbform.h"

#include "reports/rkdrbbreportform.h"
#include "ui/dateedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ThwjcrbbForm* hwjcrbbForm = nullptr;

namespace {

QLineEdit* totalField(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(QStringLiteral("0.00"), parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setStyleSheet(QStringLiteral("color: red"));
    return edit;
}

}  // namespace

ThwjcrbbForm::ThwjcrbbForm(QWidget* parent) : GoodsReportWindow(QStringLiteral("货物进出情况日报表"), parent) {
    // The lambda runs inside buildControls, so DateEdit1 exists once the call returns and can be
    // connected below.
    buildControls([this](QVBoxLayout* inputs) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("日    期"), this));
        DateEdit1 = new ui::DateEdit(this);
        DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
        row->addWidget(DateEdit1, 1);
        inputs->addLayout(row);
    });
    Edit1 = totalField(this, QStringLiteral("Edit1"));
    Edit2 = totalField(this, QStringLiteral("Edit2"));
    Edit3 = totalField(this, QStringLiteral("Edit3"));
    Edit4 = totalField(this, QStringLiteral("Edit4"));
    auto* totalsRow = new QHBoxLayout;
    const std::pair<const char*, QLineEdit*> fields[] = {
        {"当日数量合计", Edit1}, {"当日金额合计", Edit2}, {"本月数量合计", Edit3}, {"本月金额合计", Edit4}};
    for (const auto& [caption, edit] : fields) {
        totalsRow->addWidget(new QLabel(QString::fromUtf8(caption), this));
        totalsRow->addWidget(edit);
    }
    // The root layout then holds the inputs, the kind panels, the grid and the button row, so
    // count() - 1 is 3 and the totals land between the grid and the buttons.
    static_cast<QVBoxLayout*>(layout())->insertLayout(layout()->count() - 1, totalsRow);
    connect(DateEdit1, &ui::DateEdit::changed, this, &ThwjcrbbForm::DateEdit1Change);
}

QString ThwjcrbbForm::ScratchTableOf(const GoodsReportKind& kind) { return kind.word + "单日报表临时表"; }

// The order is fixed: scratchOf takes these names by index, and Recompute pairs them by position
// with totals().
QStringList ThwjcrbbForm::ValueColumnsOf(const GoodsReportKind& kind) {
    return {"当日" + kind.word + "数量", "当日" + kind.word + "金额", "本月" + kind.word + "数量", "本月" + kind.word + "金额"};
}

// Kind 0 is stopped here because Recompute looks the kind up and the lookup throws for 0.
void ThwjcrbbForm::DateEdit1Change() {
    if (FReportKind == 0) return;
    Recompute(Trigger::Period);
}

std::optional<reports::MonthRange> ThwjcrbbForm::period() { return reports::MonthBounds(DateEdit1->date()); }

reports::ScratchTable ThwjcrbbForm::scratchOf(const GoodsReportKind& kind) const {
    using Role = reports::ScratchColumn::Role;
    const QDate day = DateEdit1->date();
    const QStringList values = ValueColumnsOf(kind);
    // The first two sums count only rows of the chosen day, the last two the whole month. For 15
    // May, a quantity of 10 on that day enters both, while 4 on 3 May enters only the month's sum.
    return {ScratchTableOf(kind),
            {{QStringLiteral("商品编号"), Role::Carried},
             {QStringLiteral("商品类型"), Role::Key},
             {QStringLiteral("商品名称"), Role::Key},
             {QStringLiteral("商品型号"), Role::Key},
             {QStringLiteral("单位"), Role::Carried},
             {values[0], Role::Sum, QStringLiteral("数量"), kind.dateColumn, day},
             {values[1], Role::Sum, QStringLiteral("金额"), kind.dateColumn, day},
             {values[2], Role::Sum, QStringLiteral("数量")},
             {values[3], Role::Sum, QStringLiteral("金额")}}};
}

void ThwjcrbbForm::print(const GoodsReportKind& kind, db::Query& result) {
    rkdrbbreportForm->Print(kindCaption(kind), DateEdit1->date(), ValueColumnsOf(kind), result);
}
