/*
 * Builds the list of the six money kinds once, on first use, and hands out references into it.
 * baseKind fills the fields common to all, itemKind adds the column, parameter and message names
 * of kinds whose lines name an item, and buildKinds then sets account labels and print layouts by
 * list index. The column lists are not stored but derived from hasItems(), so grid, scratch table
 * and report follow the same rule.
 */
#include "trade/moneykinds.h"

#include <stdexcept>

namespace {

// What every kind has: numbering, tables, captions, the partner and the sign.
MoneyKind baseKind(int id, const char* caption, const char* right, const char* prefix, const char* table,
                   const char* partner, const char* lineWord, int sign) {
    MoneyKind k;
    k.id = id;
    k.caption = QString::fromUtf8(caption);
    k.right = QString::fromUtf8(right);
    k.prefix = QString::fromUtf8(prefix);
    k.table = QString::fromUtf8(table);
    // Derived from the stored table's name: 一般费用单 gives 临时一般费用单, so changing the one changes the
    // other.
    k.scratchTable = QStringLiteral("临时") + k.table;
    k.partnerLabel = QString::fromUtf8(partner);
    k.lineWord = QString::fromUtf8(lineWord);
    k.sign = sign;
    k.printTitle = k.table;
    return k;
}

MoneyKind itemKind(int id, const char* caption, const char* right, const char* prefix, const char* table,
                   const char* partner, const char* lineWord, const char* master, const char* itemWord,
                   const char* parameterStem, const char* emptyMessage, const char* duplicateMessage, int sign) {
    MoneyKind k = baseKind(id, caption, right, prefix, table, partner, lineWord, sign);
    k.itemMaster = QString::fromUtf8(master);
    // 费用项目 gives 费用项目编号 and 费用项目名称. Filling the name column is what makes hasItems() true; a kind
    // from baseKind alone leaves it empty.
    k.itemNumberColumn = QString::fromUtf8(itemWord) + QStringLiteral("编号");
    k.itemNameColumn = QString::fromUtf8(itemWord) + QStringLiteral("名称");
    k.numberParameter = QString::fromUtf8(parameterStem) + QStringLiteral("bh");
    k.nameParameter = QString::fromUtf8(parameterStem) + QStringLiteral("mc");
    k.emptyNameMessage = QString::fromUtf8(emptyMessage);
    k.duplicateNameMessage = QString::fromUtf8(duplicateMessage);
    return k;
}

// The four value labels are numbered in a row from firstLabel: 13 gives QRLabel13 for the date up
// to QRLabel16 for the handler. Account and amount stay empty here, so hasSummary() is false until
// buildKinds fills them.
MoneyPrintLayout layout(const char* caption, double left, double right, const QString& partner, int firstLabel,
                        int titleLabel) {
    MoneyPrintLayout p;
    p.formCaption = QString::fromUtf8(caption);
    p.leftMargin = left;
    p.rightMargin = right;
    p.partnerCaption = partner + QStringLiteral("：");
    const auto name = [](int n) { return QStringLiteral("QRLabel%1").arg(n); };
    p.dateLabel = name(firstLabel);
    p.numberLabel = name(firstLabel + 1);
    p.partnerLabel = name(firstLabel + 2);
    p.handlerLabel = name(firstLabel + 3);
    p.titleLabel = name(titleLabel);
    return p;
}

QList<MoneyKind> buildKinds() {
    const char* itemExists = "该项目名称已存在，请修改单据中该项目的数据即可！";
    const char* accountExists = "该帐户名称已存在，请修改单据中该帐户的数据即可！";
    // The order must follow the ids, because MoneyKindOf reads entry id − 1. The last argument is
    // the sign: with +1 a debit raises the balance, with −1 a credit does.
    QList<MoneyKind> kinds = {
        itemKind(1, "一般费用单", "一般费用管理", "FY", "一般费用单", "收费单位", "一般费用", "费用类型", "费用项目",
                 "fyxm", "费用项目不能为空！", itemExists, +1),
        itemKind(2, "其它收入单", "其它收入管理", "SR", "其它收入单", "付款单位", "其它收入", "其它收入", "收入项目",
                 "srxm", "收入项目不能为空！", itemExists, -1),
        itemKind(3, "应付帐款", "应付帐款管理", "YF", "应付帐款单", "收款单位", "应付帐款", "银行帐户", "付款帐户",
                 "fkzh", "付款帐户名称不能为空！", accountExists, -1),
        itemKind(4, "应收帐款", "应收帐款管理", "YS", "应收帐款单", "付款单位", "应收帐款", "银行帐户", "收款帐户",
                 "skzh", "收款帐户名称不能为空！", accountExists, +1),
        baseKind(5, "银行结算单", "银行结算管理", "YH", "银行结算单", "单位名称", "银行结算", +1),
        baseKind(6, "现金结算单", "现金结算管理", "XJ", "现金结算单", "单位名称", "现金结算", +1),
    };
    // Set before the print captions below, which are made from these labels. Kinds 3, 4 and 6 get
    // none, so hasAccount() stays false for them.
    kinds[0].accountLabel = QStringLiteral("付款帐户");
    kinds[0].amountLabel = QStringLiteral("实付金额");
    kinds[1].accountLabel = QStringLiteral("收款帐户");
    kinds[1].amountLabel = QStringLiteral("实收金额");
    kinds[4].accountLabel = QStringLiteral("帐户名称");

    kinds[0].print = layout("一般费用单", 17, 17, kinds[0].partnerLabel, 13, 19);
    kinds[1].print = layout("其它收入单", 24, 24, kinds[1].partnerLabel, 13, 19);
    kinds[2].print = layout("应付帐款单", 18.8, 18.8, kinds[2].partnerLabel, 11, 15);
    kinds[3].print = layout("应收帐款单", 21, 20, kinds[3].partnerLabel, 11, 15);
    kinds[4].print = layout("银行结算单", 39, 39, kinds[4].partnerLabel, 9, 13);
    kinds[5].print = layout("现金结算单", 41.8, 41.8, kinds[5].partnerLabel, 9, 13);
    // Must come after the layout() calls, since those replace the whole print struct.
    for (int i : {0, 1}) {
        kinds[i].print.accountCaption = kinds[i].accountLabel + QStringLiteral("：");
        kinds[i].print.accountLabel = QStringLiteral("QRLabel17");
        kinds[i].print.amountCaption = kinds[i].amountLabel + QStringLiteral("：");
        kinds[i].print.amountLabel = QStringLiteral("QRLabel18");
    }
    // Kind 5 has an account but no amount, so its amount label stays empty.
    kinds[4].print.accountCaption = QStringLiteral("帐户名称：");
    kinds[4].print.accountLabel = QStringLiteral("QRLabel15");
    return kinds;
}

}  // namespace

// One width per entry of scratchColumns(): seven with item number and name, five without. A column
// added there needs a width here.
QList<int> MoneyKind::gridWidths() const {
    return hasItems() ? QList<int>{30, 100, 120, 60, 60, 60, 150} : QList<int>{30, 60, 60, 60, 150};
}

QStringList MoneyKind::scratchColumns() const {
    QStringList columns = printedColumns();
    columns << QStringLiteral("备注");
    return columns;
}

// The report sizes and aligns columns by position: line number, then the names, then the amounts.
// Keep that order.
QStringList MoneyKind::printedColumns() const {
    QStringList columns{QStringLiteral("序号")};
    if (hasItems()) columns << itemNumberColumn << itemNameColumn;
    columns << QStringLiteral("借方金额") << QStringLiteral("贷方金额") << QStringLiteral("余额");
    return columns;
}

// The function-local static lives until the program ends, so callers may keep references to its
// entries.
const QList<MoneyKind>& MoneyKinds() {
    static const QList<MoneyKind> kinds = buildKinds();
    return kinds;
}

const MoneyKind& MoneyKindOf(int id) {
    // Checked first because QList's operator[] does not throw on a bad index; 0 and 7 both end
    // here.
    if (id < 1 || id > MoneyKinds().size()) throw std::out_of_range("money kind " + std::to_string(id));
    return MoneyKinds()[id - 1];
}
