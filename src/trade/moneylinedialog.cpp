/*
 * Builds the amount part of a money line dialog and writes one line to the scratch table.
 * writeLine converts both amounts, takes the earlier balance from BalanceBefore, works out the new
 * one with PreviewBalance, then inserts or updates the row. Only a successful write closes the
 * dialog; a refused amount or a database error leaves it open with the input kept. FAddMode,
 * FLineNo, FDocDate and FCaller must be set before writeLine runs.
 */
#include "trade/moneylinedialog.h"

#include "common/rounding.h"
#include "data/query.h"
#include "masterfiles/numberfield.h"
#include "trade/moneykinds.h"
#include "trade/runningbalance.h"
#include "trade/tfyglform.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The widgets are children of the dialog, so Qt deletes them with it and the struct only carries
// pointers. The ok button is returned without a click handler.
MoneyLineDialog::AmountFields MoneyLineDialog::buildAmountFields(int top) {
    // Each caption ends where its field begins.
    const auto label = [this](const QString& text, int x, int y, int w = 90) { (new QLabel(text, this))->setGeometry(x, y, w, 24); };
    AmountFields f;
    label(QStringLiteral("借方金额"), 20, top);
    f.debit = new QLineEdit(this);
    f.debit->setGeometry(115, top, 120, 24);
    label(QStringLiteral("贷方金额"), 245, top, 70);
    f.credit = new QLineEdit(this);
    f.credit->setGeometry(315, top, 120, 24);
    label(QStringLiteral("备    注"), 20, top + 36);
    f.memo = new QPlainTextEdit(this);
    f.memo->setGeometry(115, top + 36, 320, 60);
    f.ok = new QPushButton(QStringLiteral("确定"), this);
    f.ok->setGeometry(130, top + 110, 90, 30);
    f.cancel = new QPushButton(QStringLiteral("取消"), this);
    f.cancel->setGeometry(250, top + 110, 90, 30);
    // Qt lets an auto-default button in a dialog answer Enter pressed in another field; this turns
    // that off for both.
    for (QPushButton* b : {f.ok, f.cancel}) b->setAutoDefault(false);
    setCancelButton(f.cancel);
    ui::FilterNumericKey(f.debit, ui::NumericKeys::Decimal);
    ui::FilterNumericKey(f.credit, ui::NumericKeys::Decimal);
    connect(f.cancel, &QPushButton::clicked, this, [this] { closeFromCode(); });
    return f;
}

void MoneyLineDialog::writeLine(const MoneyKind& kind, const QString& number, const QString& name, QLineEdit* debitEdit,
                                QLineEdit* creditEdit, const QString& remark) {
    for (QLineEdit* amount : {debitEdit, creditEdit}) {
        // The zero is written back into the field, so the operator sees what is saved and
        // ReadNumberField gets a number.
        const QString text = amount->text().trimmed();
        if (text.isEmpty() || text == QLatin1String("-")) amount->setText(QStringLiteral("0"));
    }
    // Converted before anything is closed or written.
    const std::optional<double> debit = ReadNumberField(debitEdit, QStringLiteral("借方金额"));
    if (!debit) return;
    const std::optional<double> credit = ReadNumberField(creditEdit, QStringLiteral("贷方金额"));
    if (!credit) return;

    // The columns of the scratch line after [序号], with their parameters.
    QList<std::pair<QString, QVariant>> values;
    // parameters[i] names the bind parameter of values[i]. Both lists must grow in the same order,
    // as the SQL text and the binding pair them by index.
    QStringList parameters;
    if (kind.hasItems()) {
        values << std::pair<QString, QVariant>{kind.itemNumberColumn, number}
               << std::pair<QString, QVariant>{kind.itemNameColumn, name};
        parameters << kind.numberParameter << kind.nameParameter;
    }
    try {
        // Read from the stored table, so other lines still in the scratch table do not count in
        // the preview.
        const double before = BalanceBefore(kind, name, FDocDate);
        // The preview takes the unrounded amounts. With 100 before, debit 30 and credit 5, sign +1
        // gives 125 and sign −1 gives 75.
        values << std::pair<QString, QVariant>{QStringLiteral("借方金额"), RoundDecimals(*debit, 2)}
               << std::pair<QString, QVariant>{QStringLiteral("贷方金额"), RoundDecimals(*credit, 2)}
               << std::pair<QString, QVariant>{QStringLiteral("余额"), PreviewBalance(kind, before, *debit, *credit)}
               << std::pair<QString, QVariant>{QStringLiteral("备注"), remark};
        parameters << QStringLiteral("jfje") << QStringLiteral("dfje") << QStringLiteral("ye") << QStringLiteral("bz");

        QStringList columns, placeholders, assignments;
        for (int i = 0; i < values.size(); ++i) {
            columns << QStringLiteral("[%1]").arg(values[i].first);
            placeholders << QLatin1Char(':') + parameters[i];
            assignments << QStringLiteral("[%1]=:%2").arg(values[i].first, parameters[i]);
        }
        // Both statements use the same parameter names, so one binding loop serves them. :xh is
        // the new line's number in the insert and picks the row in the update.
        const QString sql =
            FAddMode == 1
                ? QStringLiteral("insert into [%1] ([序号],%2) values(:xh,%3)")
                      .arg(kind.scratchTable, columns.join(QLatin1Char(',')), placeholders.join(QLatin1Char(',')))
                : QStringLiteral("update [%1] set %2 where [序号]=:xh").arg(kind.scratchTable, assignments.join(QLatin1Char(',')));
        db::Query statement(sql);
        statement.setParam(QStringLiteral("xh"), FLineNo);
        for (int i = 0; i < values.size(); ++i) statement.setParam(parameters[i], values[i].second);
        // Closed before the write; RefreshLines follows on both the success and the error path.
        FCaller->linesQuery().close();
        statement.execSQL();
    } catch (const db::Error& e) {
        ui::ShowError(QStringLiteral("本行没有写入：") + e.message());
        FCaller->RefreshLines();
        return;
    }
    FCaller->RefreshLines();
    closeFromCode();
}
