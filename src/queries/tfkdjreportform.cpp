/*
 * Describes the payment list as data for CombinedListReportForm, which receives it in the
 * constructor. Unlike a plain column list, the layout also sets its own page orientation.
 */
#include "queries/tfkdjreportform.h"

TfkdjreportForm* fkdjreportForm = nullptr;

namespace {
// The heading 供货商/部门 reads the field 供货商; the other six headings equal their field names.
CombinedListLayout reportLayout() {
    // Widths in millimetres; 180 mm centred on the portrait page. [备注] is not printed.
    CombinedListLayout layout{QStringLiteral("付款登记单"), QStringLiteral("QRLabel1"), 15, report::TextStyle{9},
                              report::TextStyle{16, true},
                              {{QStringLiteral("付款日期"), QStringLiteral("付款日期"), 21.2},
                               {QStringLiteral("付款单号"), QStringLiteral("付款单号"), 26.5},
                               {QStringLiteral("采购员"), QStringLiteral("采购员"), 15.9},
                               {QStringLiteral("供货商/部门"), QStringLiteral("供货商"), 39.7},
                               {QStringLiteral("款项说明"), QStringLiteral("款项说明"), 39.7},
                               {QStringLiteral("付款金额"), QStringLiteral("付款金额"), 18.5},
                               {QStringLiteral("付款方式"), QStringLiteral("付款方式"), 18.5}},
                              {{QString(), QStringLiteral("付款金额")}},
                              QStringLiteral("合计：")};
    // Set after the braces, hence the named variable; without this line the layout keeps its
    // default orientation.
    layout.orientation = report::Orientation::Portrait;
    return layout;
}
}  // namespace

TfkdjreportForm::TfkdjreportForm(QWidget* parent) : CombinedListReportForm(reportLayout(), parent) {}
