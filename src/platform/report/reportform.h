#pragma once
// The report-window pattern: a never-shown window holding one report, and the print
// action of every window that prints (PrintWithTitle).
#include "report/preview.h"
#include "report/report.h"
#include "ui/form.h"

#include <QList>

#include <functional>
#include <utility>

namespace db {
class Query;
}

namespace report {

// A report window (never shown itself): holds QuickRep1, whose preview runs
// QuickRep1Preview. Subclasses build the layout in their constructor; the title label
// is looked up by name.
class ReportForm : public ui::Form {
    Q_OBJECT
public:
    ReportForm(const QString& caption, QString titleLabelName, QWidget* parent = nullptr);

    Report QuickRep1;
    Label* titleLabel() const { return QuickRep1.label(titleLabelName_); }

    // The preview handler (ShowReportPreview): the new preview, or null when this
    // report's preview is already open.
    TVornPreview* QuickRep1Preview();

private:
    QString titleLabelName_;
};

// The company name that starts every printed title. The company-information window
// provides it; without a provider it is empty.
void setCompanyNameProvider(std::function<QString()> provider);
QString companyName();

// Label name -> text.
using HeaderValues = QList<std::pair<QString, QString>>;

// Fills the header labels, sets the title to the company name followed by the title
// word (no separator), binds the report and all its data fields to lines when given
// (report windows that serve several windows or kinds), then asks for the preview.
void PrintWithTitle(ReportForm& form, const QString& titleWord, const HeaderValues& headers = {},
                    db::Query* lines = nullptr);

}  // namespace report
