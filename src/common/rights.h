#pragma once
#include <QString>

namespace db {
class Query;
}

// The operator whom no right check stops.
inline const QString kSuperuser = QStringLiteral("超级用户");

// The rights query: "select [操作权限] from [工作人员操作权限] where [工作人员]=:gzry and [系统功能名称]=:mc".
inline const QString kRightsQuerySql =
    QStringLiteral("select [操作权限] from [工作人员操作权限] where [工作人员]=:gzry and [系统功能名称]=:mc");

// Whether the operator may use the function. The superuser always may and no query
// runs for him. Anyone else needs a row whose right is set: a missing row or a Null
// right refuses, as does 0. The query (normally the window's own rights query with
// kRightsQuerySql) is left open.
bool HasPermission(db::Query& rightsQuery, const QString& operatorName, const QString& rightName);

// The refusal the main window's openers show for a right: the message
// "对不起，你无权进行" + name + "！" and the caption ("提示信息", or "Marbex" for the
// purchasing openers and the goods file).
struct Refusal {
    QString message;
    QString caption;
};
Refusal RefusalFor(const QString& rightName);
