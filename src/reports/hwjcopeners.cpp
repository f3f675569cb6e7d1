/*
 * Registers, under the click names of two main window panels, the lambdas that open the daily and
 * the monthly goods report. Each hands OpenModule a preparation step that writes today's period,
 * blanks the warehouse, zeroes the totals and ends with ResetChoices, so the report starts with no
 * kind chosen.
 */
#include "reports/hwjcopeners.h"

#include "masterfiles/dropdowncombo.h"
#include "reports/hwjcrbbform.h"
#include "reports/hwjcybbform.h"
#include "shell/mainform.h"
#include "shell/modules.h"
#include "ui/combo.h"
#include "ui/dateedit.h"
#include "os/clock.h"

#include <QDate>
#include <QLineEdit>

namespace {

// The period fields are written first; their change handlers run, where the text
// changes, for the kind and scope left from the previous opening.
void setIfChanged(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);
}

}  // namespace

void RegisterGoodsReportOpeners() {
    TmainForm::RegisterOpener(QStringLiteral("Panel62Click"), [] {
        // The global is read when the panel is clicked, not at registration, so the form may be
        // created later.
        ThwjcrbbForm* form = hwjcrbbForm;
        OpenModule(QStringLiteral("货物进出日报表管理"), form, [form] {
            ui::setComboText(form->ComboBox1, QString());
            form->DateEdit1->setText(os::Clock::today().toString(QStringLiteral("yyyy-MM-dd")));
            // Zeroed after the date is written, because a date change with a kind still chosen
            // recomputes and fills these fields.
            for (QLineEdit* total : {form->Edit1, form->Edit2, form->Edit3, form->Edit4})
                total->setText(QStringLiteral("0.00"));
            form->ResetChoices();
        });
    });
    TmainForm::RegisterOpener(QStringLiteral("Panel65Click"), [] {
        ThwjcybbForm* form = hwjcybbForm;
        OpenModule(QStringLiteral("货物进出月报表管理"), form, [form] {
            const QDate today = os::Clock::today();
            setIfChanged(form->Edit1, QString::number(today.year()));
            setIfChanged(form->Edit2, QString::number(today.month()));
            for (QLineEdit* total : {form->Edit3, form->Edit4}) total->setText(QStringLiteral("0.00"));
            ui::setComboText(form->ComboBox1, QString());
            form->ResetChoices();
        });
    });
}
