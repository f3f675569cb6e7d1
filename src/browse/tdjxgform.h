#pragma once
#include "ui/form.h"

#include <optional>

class QLineEdit;
class QPushButton;
class TxsddcxxgdyForm;
namespace db {
class Query;
}

// The line-modification dialog of the goods-document browser: the quantity and unit
// price of one stored line are corrected and its amount computed again. Only that row
// of the document's table changes; nothing is posted to the stock or a balance.
class TdjxgForm : public ui::Form {
    Q_OBJECT
public:
    explicit TdjxgForm(QWidget* parent = nullptr);

    int FLineNo = 0;         // [序号] of the line
    int FDocKind = 0;        // the browser's kind
    QString FVoucherNo;      // [凭证号] of the loaded document, trimmed
    TxsddcxxgdyForm* FBrowser = nullptr;  // refreshed after a write

    // Takes the current line of the browser's line list (Panel7Click fills it so).
    void ShowLine(int docKind, const QString& voucher, db::Query& lines);

    void AmountChange();  // Edit5Change and Edit6Change: the live amount
    // The amount stored for these quantity and price texts, shown live and written by
    // 确定: RoundDecimals(quantity x price, 2), or the line's own amount while both texts
    // are as the line was opened; nothing when a text is no number.
    std::optional<double> AmountOf(const QString& quantityText, const QString& priceText) const;
    void BitBtn1Click();  // 确定
    void BitBtn2Click();  // 取消

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;  // goods number, type, name, model (read-only)
    QLineEdit *Edit5, *Edit6;                  // quantity, unit price
    QLineEdit* Edit7;                          // amount (read-only)
    QPushButton *BitBtn1, *BitBtn2;

private:
    QString openedQuantity_, openedPrice_;  // the texts the line was opened with
    double openedAmount_ = 0;               // its stored amount
};

extern TdjxgForm* djxgForm;
