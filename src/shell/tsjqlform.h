#pragma once
#include "data/query.h"
#include "shell/maintenanceforms.h"

// 数据清理: empties the document, ledger and money tables; the master files stay.
class TsjqlForm : public MemoActionForm {
    Q_OBJECT
public:
    explicit TsjqlForm(QWidget* parent = nullptr);

    // The tables emptied, in this order. A table this installation does not hold yet
    // is passed over.
    static const QStringList& CleanupTables();

    db::Query ADOQ_sjql;
    db::Query ADOQ_tables{QStringLiteral("select name from sqlite_master where type='table'")};

    void BitBtn1Click();  // 开始清理
};

extern TsjqlForm* sjqlForm;
