/*
 * Empties a fixed list of tables after a confirmation and a database copy. The tables that exist
 * are read first, then the deletes run in one transaction on the connection of ADOQ_sjql. A
 * database error at any step is shown and leaves the window open; success is told and closes it.
 */
#include "shell/tsjqlform.h"

#include "data/transaction.h"
#include "shell/dbmaintenance.h"
#include "shell/sharedwindows.h"
#include "ui/messagebox.h"

#include <QPushButton>
#include <QSet>

TsjqlForm* sjqlForm = nullptr;

TsjqlForm::TsjqlForm(QWidget* parent)
    : MemoActionForm(QStringLiteral("数据清理"),
                     {QStringLiteral("    "), QStringLiteral("    系统数据只能清理一次，请慎重使"),
                      QStringLiteral("用本功能。本功能只清除各项单据及帐"), QStringLiteral("务数据，系统各项基本档案各项数据不"),
                      QStringLiteral("在清理范围，继续保留。如需清除请用"), QStringLiteral("户自行删除。")},
                     QStringLiteral("开始清理"), parent) {
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Built once at the first call and shared afterwards. The names must match the table names
// exactly, since they are both looked up and put into the SQL.
const QStringList& TsjqlForm::CleanupTables() {
    static const QStringList tables = {
        QStringLiteral("报价单"),     QStringLiteral("采购订货单"), QStringLiteral("采购收货单"),
        QStringLiteral("采购付款单"), QStringLiteral("仓库盘点单"), QStringLiteral("仓库清单"),
        QStringLiteral("货品入库单"), QStringLiteral("货品出库单"), QStringLiteral("货品退库单"),
        QStringLiteral("货品借出单"), QStringLiteral("货品归还单"), QStringLiteral("货品调库单"),
        QStringLiteral("期初库存"),   QStringLiteral("一般费用单"), QStringLiteral("其它收入单"),
        QStringLiteral("应付帐款单"), QStringLiteral("应收帐款单"), QStringLiteral("银行结算单"),
        QStringLiteral("现金结算单"), QStringLiteral("销售订单"),   QStringLiteral("销售开单"),
        QStringLiteral("销售收款单"), QStringLiteral("最终库存")};
    return tables;
}

void TsjqlForm::BitBtn1Click() {
    // Asked first, and a copy of the database kept before anything is deleted: the
    // cleanup removes every document and the whole stock at once.
    if (!ui::ConfirmCautiously(QStringLiteral("数据清理将删除全部单据、帐务数据、期初库存和当前库存。\n"
                                              "清理前数据库将备份到%1。\n确定要清理吗？")
                                   .arg(maintenance::defaultBackupFolder())))
        return;
    try {
        // Comes before the first delete, so an error thrown by the copy ends the run with every
        // table intact.
        maintenance::SafetyCopy(QStringLiteral("清理前"));
        // Lives until the try block is left, so it is gone before any message below appears.
        ui::ProgressScope progress(*ysgcForm, QStringLiteral("清理数据"), QStringLiteral("正在清理，请稍候......"));
        ADOQ_tables.open();
        QSet<QString> present;
        // The names are gathered up front so that the list can be closed before the deletes begin.
        for (ADOQ_tables.first(); !ADOQ_tables.eof(); ADOQ_tables.next()) present.insert(ADOQ_tables.field(0).asString());
        ADOQ_tables.close();
        // All the tables or none: a failing statement leaves every table as it was.
        db::Transaction transaction(ADOQ_sjql.connection());
        for (const QString& table : CleanupTables()) {
            // Deleting from a missing table would raise an error and undo the whole cleanup. If
            // 报价单 does not exist, the loop simply goes on to 采购订货单.
            if (!present.contains(table)) continue;
            // A table name cannot be bound as a parameter, so it is put into the text; it comes
            // only from the fixed list.
            ADOQ_sjql.setSQL(QStringLiteral("Delete From [%1]").arg(table));
            ADOQ_sjql.execSQL();
            ADOQ_sjql.close();
        }
        transaction.commit();
        // Done after the commit, so the statistics describe the emptied tables.
        db::refreshStatistics(ADOQ_sjql.connection());
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        return;
    }
    ui::ShowNotice(QStringLiteral("数据清理完毕！"));
    closeFromCode();
}
