/*
 * Answers whether an operator may use a function by running the caller's rights query, and builds
 * the message and caption shown when the answer is no.
 */
#include "common/rights.h"

#include "data/query.h"

#include <QSet>

bool HasPermission(db::Query& rightsQuery, const QString& operatorName, const QString& rightName) {
    if (operatorName == kSuperuser) return true;
    // The caller's query is reused between checks, so it is closed before the new operator and
    // function are bound.
    rightsQuery.close();
    rightsQuery.setParam(QStringLiteral("gzry"), operatorName);
    rightsQuery.setParam(QStringLiteral("mc"), rightName);
    rightsQuery.open();
    if (rightsQuery.isEmpty()) return false;
    const db::Field right = rightsQuery.field(0);
    // Null is tested separately from the number; after that, a non-zero value of either sign
    // grants the right.
    return !right.isNull() && right.asFloat() != 0;
}

Refusal RefusalFor(const QString& rightName) {
    static const QSet<QString> productCaption = {
        QStringLiteral("货品档案设置"), QStringLiteral("采购订货管理"), QStringLiteral("采购收货管理"),
        QStringLiteral("采购入库管理"), QStringLiteral("采购付款管理"), QStringLiteral("采购类数据综合查询")};
    // The quotation's right has a longer name than the function its message names.
    const QString named = rightName == QStringLiteral("销售报价单管理") ? QStringLiteral("报价单管理") : rightName;
    return {QStringLiteral("对不起，你无权进行") + named + QStringLiteral("！"),
            productCaption.contains(rightName) ? QStringLiteral("Marbex") : QStringLiteral("提示信息")};
}
