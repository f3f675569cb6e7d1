/*
 * The constructor sets what is the same for every kind, and PrepareKind rebuilds the key checks
 * and the insert for one table. PrepareKind therefore has to run again whenever the list's kind
 * changes, or Save would write to the previous table.
 */
#include "masterfiles/fylxform.h"

#include "masterfiles/fylxfirstform.h"

#include <QLineEdit>

TfylxForm* fylxForm = nullptr;

TfylxForm::TfylxForm(QWidget* parent) : CrudEntryDialog([] { return fylxFirstForm; }, parent) {
    setWindowTitle(QStringLiteral("银行帐户录入"));
    resize(340, 170);
    setEnterMode(ui::EnterMode::NextControl);
    // The edits are created first because spec and the layout copy their pointers.
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) *edits[i] = addEdit(QStringLiteral("Edit%1").arg(i + 1));
    spec.fields = {{{}, QStringLiteral("kmqm"), Edit1}, {{}, QStringLiteral("kmbh"), Edit2}, {{}, QStringLiteral("kmjm"), Edit3}};
    spec.required = {{Edit3, QStringLiteral("科目简名")}};
    layoutFields({{QStringLiteral("科目编号："), Edit2}, {QStringLiteral("科目简名："), Edit3}, {QStringLiteral("科目全名："), Edit1}},
                 1, BitBtn1, QStringLiteral("保存"), BitBtn2);
    // Edit1 is created first but shown last; without these calls Tab would follow the order of
    // creation.
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit1);
    highlightFocusedEdits();
    PrepareKind(moneyItemKind(1));
}

void TfylxForm::PrepareKind(const MoneyItemKind& kind) {
    // A table name cannot be a bound parameter, so it is put into the text: kind 2 gives "from
    // [费用类型]". The typed values stay parameters.
    const QString& t = kind.table;
    // Full name (an empty one included), then code when given, then short name.
    spec.unique = {{QStringLiteral("select [科目全名] from [%1] where [科目全名]=:kmqm").arg(t), QStringLiteral("kmqm"), Edit1,
                    QStringLiteral("存在与其它项目相同的全名！")},
                   {QStringLiteral("select [科目编号] from [%1] where [科目编号]=:kmbh").arg(t), QStringLiteral("kmbh"), Edit2,
                    QStringLiteral("存在与其它项目相同的编号！"), true},
                   {QStringLiteral("select [科目简名] from [%1] where [科目简名]=:kmjm").arg(t), QStringLiteral("kmjm"), Edit3,
                    QStringLiteral("存在与其它项目相同的简名！")}};
    spec.insertSql = QStringLiteral("insert into [%1] ([科目编号],[科目简名],[科目全名]) values(:kmbh,:kmjm,:kmqm)").arg(t);
    PrepareAdd(kind.dialogCaption);
}
