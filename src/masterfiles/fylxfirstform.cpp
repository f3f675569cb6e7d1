/*
 * One window serves three tables: OpenKind binds and opens one of three member queries, and the
 * inherited list code then works on that one. FListKind keeps the choice, so that adding prepares
 * the dialog for the same table.
 */
#include "masterfiles/fylxfirstform.h"

#include "masterfiles/fylxform.h"

#include <QCloseEvent>

#include <stdexcept>

TfylxFirstForm* fylxFirstForm = nullptr;

// The returned reference stays valid because the table is static. A kind outside 1 to 3 throws
// std::out_of_range.
const MoneyItemKind& moneyItemKind(int listKind) {
    static const MoneyItemKind kinds[] = {
        {1, QStringLiteral("银行帐户"), QStringLiteral("银行帐户设置"), QStringLiteral("银行帐户录入")},
        {2, QStringLiteral("费用类型"), QStringLiteral("费用类型设置"), QStringLiteral("费用类型录入")},
        {3, QStringLiteral("其它收入"), QStringLiteral("其它收入设置"), QStringLiteral("其它收入录入")},
    };
    if (listKind < 1 || listKind > 3) throw std::out_of_range("money item kind");
    return kinds[listKind - 1];
}

TfylxFirstForm::TfylxFirstForm(QWidget* parent)
    : CrudListDialog(QStringLiteral("银行帐户设置"), QSize(400, 380), parent) {
    // Bound but not opened, so dataSet() is not null before the first OpenKind.
    setList(&ADODS_yhzh, {{}, {60, 120, 160}});
    BitBtn1 = addButton(QStringLiteral("增加"), [this] { BitBtn1Click(); });
    BitBtn2 = addButton(QStringLiteral("删除"), [this] { BitBtn2Click(); });
    BitBtn3 = addButton(QStringLiteral("退出"), [this] { BitBtn3Click(); });
}

db::Query* TfylxFirstForm::dataSetOf(int listKind) {
    db::Query* sets[] = {&ADODS_yhzh, &ADODS_fylx, &ADODS_qtsr};
    // Going through moneyItemKind checks the range before the array is indexed.
    return sets[moneyItemKind(listKind).listKind - 1];
}

void TfylxFirstForm::OpenKind(int listKind) {
    const MoneyItemKind& kind = moneyItemKind(listKind);
    setList(dataSetOf(listKind), {{}, {60, 120, 160}});
    OpenList();
    setWindowTitle(kind.right);
    FListKind = listKind;
}

void TfylxFirstForm::BitBtn1Click() {
    fylxForm->PrepareKind(moneyItemKind(FListKind));
    fylxForm->ShowModal();
}

void TfylxFirstForm::closeEvent(QCloseEvent* event) {
    CrudListDialog::closeEvent(event);
    if (!event->isAccepted()) return;
    // The base class closes just the bound query; those of kinds shown earlier may still be open,
    // since setList does not close them.
    for (db::Query* q : {&ADODS_yhzh, &ADODS_fylx, &ADODS_qtsr}) q->close();
}
