/*
 * Joins a report to the window that owns it and runs the shared print action, whose last step, the
 * preview, goes back through the handler installed by the constructor.
 */
#include "report/reportform.h"

namespace report {
namespace {

std::function<QString()>& companyNameProvider() {
    static std::function<QString()> provider;
    return provider;
}

}  // namespace

ReportForm::ReportForm(const QString& caption, QString titleLabelName, QWidget* parent)
    : ui::Form(parent), QuickRep1(caption), titleLabelName_(std::move(titleLabelName)) {
    setWindowTitle(caption);
    QuickRep1.setTitleLabel(titleLabelName_);
    // Capturing this is sound because the report is a member and its handler goes with the form.
    QuickRep1.setPreviewHandler([this] { QuickRep1Preview(); });
}

TVornPreview* ReportForm::QuickRep1Preview() { return ShowReportPreview(QuickRep1); }

void setCompanyNameProvider(std::function<QString()> provider) { companyNameProvider() = std::move(provider); }

QString companyName() { return companyNameProvider() ? companyNameProvider()() : QString(); }

void PrintWithTitle(ReportForm& form, const QString& titleWord, const HeaderValues& headers, db::Query* lines) {
    for (const auto& [label, text] : headers) form.QuickRep1.label(label)->setCaption(text);
    form.titleLabel()->setCaption(companyName() + titleWord);
    // With null lines the report keeps whatever data set its form bound.
    if (lines) form.QuickRep1.bindDataSet(lines);
    form.QuickRep1.preview();
}

}  // namespace report
