/*
 * Shows the purchase orders of one supplier and copies the lines of the chosen order into the
 * receipt's scratch table. The caller runs OpenOrdersOf() and sets FNextLineNo and FCallerKind
 * before showing the window. Confirming reads the order through a second query, inserts its lines
 * in one transaction, then refreshes the receipt and closes.
 */
#include "trade/tdjxzform.h"

#include "data/transaction.h"
#include "stock/scratchlines.h"
#include "trade/tcgshform.h"
#include "ui/datagrid.h"
#include "ui/messagebox.h"

#include <QPushButton>

TdjxzForm* djxzForm = nullptr;

TdjxzForm::TdjxzForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("采购订货单选择"));
    setFixedBorder(330, 340);
    DBGrid1 = new ui::DataGrid(this, ui::GridStyle::Unstriped);
    DBGrid1->setGeometry(10, 10, 310, 270);
    DBGrid1->setQuery(&ADOQ_dhd);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(60, 294, 90, 32);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(180, 294, 90, 32);
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    setCancelButton(BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { BitBtn1Click(); });
}

void TdjxzForm::OpenOrdersOf(const QString& supplier) {
    ADOQ_dhd.close();
    ADOQ_dhd.setParam(QStringLiteral("dwmc"), supplier);
    ADOQ_dhd.open();
    ui::LayoutGrid(DBGrid1, {}, {90, 90, 90});
}

void TdjxzForm::BitBtn1Click() {
    // Without an order to choose, confirming does nothing and the window stays open.
    if (!ADOQ_dhd.isOpen() || ADOQ_dhd.isEmpty()) return;
    if (FCallerKind == 1) {
        LineDialogCaller& receipt = *cgshForm;
        receipt.linesQuery().close();
        // Kept for a failed copy: starting at 4, a failure on the third line leaves the counter at
        // 6, and the handler sets it back to 4 so a retry numbers the lines the same way.
        const int firstLineNo = FNextLineNo;
        try {
            // All the order's lines or none.
            db::Transaction transaction;
            // A copy that failed midway can leave this query open from the last attempt.
            ADOQ_listdhd.close();
            ADOQ_listdhd.setParam(QStringLiteral("pzh"), ADOQ_dhd.fieldByName(QStringLiteral("凭证号")).asString());
            ADOQ_listdhd.open();
            // The table name is put into the text because SQL parameters can stand for values, not
            // for table names.
            db::Query append(QStringLiteral("insert into [%1] ([序号],[商品编号],[商品类型],[商品名称],[商品型号],[单位],"
                                            "[数量],[单价],[金额],[备注]) values(:xh,:spbh,:splx,:spmc,:spxh,:dw,:sl,:dj,:je,:bz)")
                                 .arg(receipt.scratchTable()));
            // Pairs each source column with its insert parameter. The line number is left out
            // because copies are numbered from FNextLineNo; a new column must also go into both
            // SQL texts.
            static const std::pair<const char*, const char*> columns[] = {
                {"商品编号", "spbh"}, {"商品类型", "splx"}, {"商品名称", "spmc"}, {"商品型号", "spxh"}, {"单位", "dw"},
                {"数量", "sl"},       {"单价", "dj"},       {"金额", "je"},       {"备注", "bz"}};
            for (ADOQ_listdhd.first(); !ADOQ_listdhd.eof(); ADOQ_listdhd.next()) {
                append.setParam(QStringLiteral("xh"), FNextLineNo);
                for (const auto& [column, parameter] : columns)
                    append.setParam(QString::fromUtf8(parameter), ADOQ_listdhd.value(QString::fromUtf8(column)));
                append.execSQL();
                ++FNextLineNo;
            }
            ADOQ_listdhd.close();
            transaction.commit();
        } catch (const db::Error& e) {
            // The transaction object is already destroyed when this handler runs, so the refresh
            // comes after the copy has been abandoned.
            FNextLineNo = firstLineNo;
            receipt.refreshLines();
            ui::ShowError(QStringLiteral("订货单的货品没有复制：") + e.message());
            return;
        }
        receipt.refreshLines();
    }
    closeFromCode();
}

void TdjxzForm::BitBtn2Click() { closeFromCode(); }
