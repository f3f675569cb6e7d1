#include "stock/thprkreportform.h"

#include "report/report.h"

ThprkreportForm* hprkreportForm = nullptr;

using namespace report;

ThprkreportForm::ThprkreportForm(QWidget* parent) : ReportForm(QStringLiteral("货品入库单"), QStringLiteral("QRLabel16"), parent) {
    Report& r = QuickRep1;
    r.pageSetup().orientation = Orientation::Portrait;
    r.pageSetup().margins = QMarginsF(10, 15, 10, 15);

    Band& title = r.title();
    title.setHeight(34);
    title.addLabel(QStringLiteral("QRLabel16"), QRectF(0, 0, 190, 12), QString(), TextStyle{16, true}, Qt::AlignCenter);
    title.addLabel({}, QRectF(0, 16, 22, 6), QStringLiteral("入库日期："));
    title.addLabel(QStringLiteral("QRLabel18"), QRectF(22, 16, 38, 6), QString());
    title.addLabel({}, QRectF(62, 16, 18, 6), QStringLiteral("凭证号："));
    title.addLabel(QStringLiteral("QRLabel19"), QRectF(80, 16, 45, 6), QString());
    title.addLabel({}, QRectF(128, 16, 22, 6), QStringLiteral("原凭证号："));
    title.addLabel(QStringLiteral("QRLabel20"), QRectF(150, 16, 40, 6), QString());
    title.addLabel({}, QRectF(0, 25, 32, 6), QStringLiteral("客户/部门名称："));
    title.addLabel(QStringLiteral("QRLabel21"), QRectF(32, 25, 90, 6), QString());
    title.addLabel({}, QRectF(128, 25, 18, 6), QStringLiteral("经手人："));
    title.addLabel(QStringLiteral("QRLabel24"), QRectF(146, 25, 44, 6), QString());

    r.columnHeader().setHeight(8);
    r.detail().setHeight(7);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    r.addColumns({{QStringLiteral("序号"), QStringLiteral("序号"), 12},
                  {QStringLiteral("商品编号"), QStringLiteral("商品编号"), 22},
                  {QStringLiteral("商品类型"), QStringLiteral("商品类型"), 24},
                  {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 30},
                  {QStringLiteral("商品型号"), QStringLiteral("商品型号"), 24},
                  {QStringLiteral("单位"), QStringLiteral("单位"), 12},
                  {QStringLiteral("数量"), QStringLiteral("数量"), 20, QStringLiteral("0.00"), right},
                  {QStringLiteral("单价"), QStringLiteral("单价"), 22, QStringLiteral("0.0000"), right},
                  {QStringLiteral("金额"), QStringLiteral("金额"), 24, QStringLiteral("0.00"), right}});

    Band& summary = r.summary();
    summary.setHeight(10);
    summary.addLabel({}, QRectF(0, 2, 16, 6), QStringLiteral("操作员："));
    summary.addLabel(QStringLiteral("QRLabel22"), QRectF(16, 2, 40, 6), QString());
    summary.addLabel({}, QRectF(80, 2, 22, 6), QStringLiteral("数量合计："));
    summary.addExpression(QStringLiteral("QRExpr1"), QRectF(102, 2, 30, 6), QStringLiteral("sum([数量])"), QStringLiteral("0.00"));
    summary.addLabel({}, QRectF(136, 2, 22, 6), QStringLiteral("金额合计："));
    summary.addExpression(QStringLiteral("QRExpr2"), QRectF(158, 2, 32, 6), QStringLiteral("sum([金额])"), QStringLiteral("0.00"));

    r.pageFooter().setHeight(10);
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, 2, 190, 6), QStringLiteral("第 %1 页"));
}
