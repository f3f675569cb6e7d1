#pragma once
#include "ui/form.h"

#include <QDate>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TfyglForm;
struct MoneyKind;

// What the two money line dialogs share: the fields the caller sets, and the write of
// one scratch line with its balance preview.
class MoneyLineDialog : public ui::Form {
    Q_OBJECT
public:
    explicit MoneyLineDialog(QWidget* parent = nullptr) : ui::Form(parent) {}

    int FAddMode = 0;    // 1 add, 0 modify the line FLineNo
    int FLineNo = 0;
    int FMoneyKind = 0;
    QDate FDocDate;      // the document date, for the balance before the line
    TfyglForm* FCaller = nullptr;

protected:
    // The debit and credit fields (numeric keys only), the remark and the 确定 / 取消
    // buttons from y = top down; 取消 closes without writing.
    struct AmountFields {
        QLineEdit* debit;
        QLineEdit* credit;
        QPlainTextEdit* memo;
        QPushButton* ok;
        QPushButton* cancel;
    };
    AmountFields buildAmountFields(int top);

    // Empty or "-" amounts become "0"; a text that is no number is refused before
    // anything is written. Then the line goes into the kind's scratch table (insert or
    // update by [序号]) with its preview balance, the caller's grid is refreshed and
    // the dialog closes. Item number and name are ignored by the one-line kinds.
    void writeLine(const MoneyKind& kind, const QString& number, const QString& name, QLineEdit* debit,
                   QLineEdit* credit, const QString& remark);
};
