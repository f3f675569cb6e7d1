/*
 * Edits several kinds of money document in one window, whose labels, visible fields and line table
 * follow the current kind. PrepareNewDocument() has to choose the kind first; until then the add,
 * modify, delete and print buttons do nothing and the exit button just closes. Lines live in a
 * scratch table per kind and are edited through two shared dialogs. They reach the stored table on
 * exit, when BitBtn6Click() checks the header and saveDocument() inserts all rows with their
 * balances in one transaction.
 */
#include "trade/tfyglform.h"

#include "common/format.h"
#include "common/rounding.h"
#include "common/vouchers.h"
#include "data/transaction.h"
#include "masterfiles/dropdowncombo.h"
#include "masterfiles/numberfield.h"
#include "os/clock.h"
#include "shell/loginform.h"
#include "stock/scratchlines.h"
#include "trade/moneyreportform.h"
#include "trade/picklist.h"
#include "trade/runningbalance.h"
#include "trade/tqllrform1.h"
#include "trade/tqllrform2.h"
#include "ui/colors.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/messagebox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

TfyglForm* fyglForm = nullptr;

namespace {

// The parameter of each header column of the stored tables (pinyin initials).
QString parameterOf(const QString& column) {
    // The keys serve both as label texts and as column names, so saveDocument() can look up a
    // kind's labels directly: 收费单位 gives sfdw and thus the placeholder :sfdw. A label not listed
    // here yields an empty name and a bare colon in the SQL, so a kind with a new label needs an
    // entry.
    static const QHash<QString, QString> parameters = {
        {QStringLiteral("收费单位"), QStringLiteral("sfdw")}, {QStringLiteral("付款单位"), QStringLiteral("fkdw")},
        {QStringLiteral("收款单位"), QStringLiteral("skdw")}, {QStringLiteral("单位名称"), QStringLiteral("dwmc")},
        {QStringLiteral("付款帐户"), QStringLiteral("fkzh")}, {QStringLiteral("收款帐户"), QStringLiteral("skzh")},
        {QStringLiteral("帐户名称"), QStringLiteral("zhmc")}, {QStringLiteral("实付金额"), QStringLiteral("sfje")},
        {QStringLiteral("实收金额"), QStringLiteral("ssje")}};
    return parameters.value(column);
}

QLabel* headerLabel(const QString& text, int x, int y, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, 70, 24);
    label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    return label;
}

}  // namespace

TfyglForm::TfyglForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("一般费用单"));
    setFixedBorder(640, 470);
    setEnterMode(ui::EnterMode::NextControl);
    DisableCloseButton();

    headerLabel(QStringLiteral("录单日期"), 10, 10, this);
    DateEdit1 = new ui::DateEdit(this);
    DateEdit1->setGeometry(80, 10, 120, 24);
    headerLabel(QStringLiteral("单据编号"), 320, 10, this);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(390, 10, 160, 24);
    Edit1->setReadOnly(true);
    Edit1->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    Label5 = headerLabel(QStringLiteral("收费单位"), 10, 42, this);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(80, 42, 206, 24);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setText(QStringLiteral("…"));
    SpeedButton2->setGeometry(286, 42, 24, 24);
    headerLabel(QStringLiteral("经 手 人"), 320, 42, this);
    ComboBox1 = new DropDownComboBox(this, false);
    ComboBox1->setGeometry(390, 42, 160, 24);
    headerLabel(QStringLiteral("附加说明"), 10, 74, this);
    Edit3 = new QLineEdit(this);
    Edit3->setGeometry(80, 74, 230, 24);
    headerLabel(QStringLiteral("摘    要"), 320, 74, this);
    Edit4 = new QLineEdit(this);
    Edit4->setGeometry(390, 74, 240, 24);

    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setGeometry(10, 106, 620, 217);
    DBGrid1->setRowSelect(true);

    Label1 = headerLabel(QStringLiteral("付款帐户"), 10, 330, this);
    Edit5 = new QLineEdit(this);
    Edit5->setGeometry(80, 330, 206, 24);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setGeometry(286, 330, 24, 24);
    Label2 = headerLabel(QStringLiteral("实付金额"), 320, 330, this);
    Edit6 = new QLineEdit(this);
    Edit6->setGeometry(390, 330, 160, 24);

    // The partner list opens directly below Edit2 (42 + 24 = 66), and the account list ends
    // directly above Edit5 (170 + 160 = 330). Both are created after the grid so that they lie on
    // top of it.
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(80, 66, 230, 160);
    ListBox2 = new QListWidget(this);
    ListBox2->setGeometry(80, 170, 230, 160);

    const char* captions[] = {"增加", "修改", "删除", "打印", "退出"};
    // Captions and buttons are paired by position, so both arrays must keep the same order and
    // length as the loop count.
    QPushButton** buttons[] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn6};
    for (int i = 0; i < 5; ++i) {
        *buttons[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        (*buttons[i])->setGeometry(40 + i * 116, 420, 90, 32);
        (*buttons[i])->setAutoDefault(false);
    }

    partnerList_ = new PickList(SpeedButton2, ListBox1, Edit2, QStringLiteral("select [单位名称] from [往来单位]"),
                                QStringLiteral("往来单位尚无内容，请用户自行输入！"), this);
    accountList_ = new PickList(SpeedButton1, ListBox2, Edit5, QStringLiteral("select [科目简名] from [银行帐户]"),
                                QStringLiteral("银行帐户尚无内容，请用户自行输入！"), this);
    // Entering any other control hides both lists.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // A null widget means the focus left the application, which leaves the lists alone. Focus
        // on a list itself must not hide it, or nothing could be picked from it.
        if (now && now != ListBox1 && now != ListBox2) HidePickLists();
    });

    connect(DateEdit1, &ui::DateEdit::changed, this, [this] { DateEdit1Change(); });
    connect(ComboBox1, &DropDownComboBox::dropDown, this, [this] { ComboBox1DropDown(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
}

TfyglForm::~TfyglForm() = default;

db::Query& TfyglForm::linesOf(int moneyKind) {
    // The order is fixed by the kind ids: kind 1 takes the first entry and kind 6 the last. The id
    // is checked before it is used as an index.
    db::Query* lines[] = {&ADODS_tmpybfy, &ADODS_tmpqtsr, &ADODS_tmpyfzk, &ADODS_tmpyszk, &ADODS_tmpyhjs, &ADODS_tmpxjjs};
    MoneyKindOf(moneyKind);  // throws for a kind that does not exist
    return *lines[moneyKind - 1];
}

void TfyglForm::HidePickLists() {
    partnerList_->Hide();
    accountList_->Hide();
}

// Closing and reopening rereads the scratch table. The grid is bound again as well, because a
// change of kind means a different query object.
void TfyglForm::RefreshLines() {
    db::Query& lines = linesQuery();
    lines.close();
    lines.open();
    DBGrid1->setQuery(&lines);
    ui::LayoutGrid(DBGrid1, {}, kind().gridWidths(), ui::colors::lineNumberColumn());
}

void TfyglForm::PrepareNewDocument(int moneyKind) {
    // The kind lookup and the voucher number come first because both can throw; a failure then
    // leaves the previous document and its lines untouched.
    const MoneyKind& k = MoneyKindOf(moneyKind);
    const QDate today = os::Clock::today();
    const QString number = NextVoucherNo(k.prefix, today);
    // The previous document may have been of another kind, so the line queries of all kinds are
    // closed before the scratch table is emptied.
    for (const MoneyKind& other : MoneyKinds()) linesOf(other.id).close();
    db::Query(QStringLiteral("delete from [%1]").arg(k.scratchTable)).execSQL();

    // Must be set before RefreshLines(), which works on the query and grid widths of the current
    // kind.
    FMoneyKind = moneyKind;
    RefreshLines();
    Label5->setText(k.partnerLabel);
    // The casts give the list one common element type. Account and amount are switched separately
    // because a kind can have one without the other.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit5), static_cast<QWidget*>(SpeedButton1)})
        w->setVisible(k.hasAccount());
    Label2->setVisible(k.hasAmount());
    Edit6->setVisible(k.hasAmount());
    Label1->setText(k.accountLabel);
    Label2->setText(k.amountLabel);
    DBGrid1->resize(DBGrid1->width(), k.gridHeight());
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit5}) e->clear();
    // An amount left untouched thus converts to zero on saving.
    Edit6->setText(QStringLiteral("0.00"));
    ComboBox1->clear();
    {
        // Keeps DateEdit1Change() from running here and fetching a second number.
        const QSignalBlocker blocker(DateEdit1);
        DateEdit1->setDate(today);
    }
    Edit1->setText(number);
    HidePickLists();
    setWindowTitle(k.caption);
}

void TfyglForm::DateEdit1Change() {
    // Without a kind there is no prefix to build a number from.
    if (FMoneyKind == 0) return;
    try {
        Edit1->setText(NextVoucherNo(kind().prefix, DateEdit1->date()));
    } catch (const db::Error& e) {
        // An empty number is refused on exit, so a document cannot be saved under the number of
        // its former date.
        Edit1->clear();
        ui::ShowError(e.message());
    }
}

void TfyglForm::ComboBox1DropDown() {
    ADODS_gzry.close();
    ADODS_gzry.open();
    QStringList names;
    for (ADODS_gzry.first(); !ADODS_gzry.eof(); ADODS_gzry.next()) names << ADODS_gzry.field(0).asString();
    ADODS_gzry.close();
    SetComboItems(ComboBox1, names);
}

void TfyglForm::BitBtn1Click() {
    HidePickLists();
    if (FMoneyKind == 0) return;
    const MoneyKind& k = kind();
    db::Query& lines = linesQuery();
    const int count = lines.isOpen() ? lines.recordCount() : 0;
    MoneyLineDialog* dialog = nullptr;
    // Kinds with items take any number of lines through qllrForm1. The others hold a single line,
    // entered through qllrForm2, so a second one is refused and the operator is told to modify the
    // amount.
    if (k.hasItems()) {
        qllrForm1->SetItemLabels(k);
        qllrForm1->ClearFields();
        // The dialog is shared with BitBtn2Click(), which disables both fields, so adding has to
        // enable them again.
        qllrForm1->Edit1->setEnabled(true);
        qllrForm1->ComboBox1->setEnabled(true);
        dialog = qllrForm1;
    } else {
        if (count > 0) {
            ui::ShowNotice(QStringLiteral("请执行修改金额即可！"));
            return;
        }
        qllrForm2->ClearFields();
        dialog = qllrForm2;
    }
    // With two lines present the new one gets number 3. This needs numbers running from 1 without
    // gaps, which is why deleting renumbers the lines.
    openLineDialog(dialog, 1, count + 1);
}

// Loads the current line into the dialog that fits the kind. It also serves a double click in the
// grid.
void TfyglForm::BitBtn2Click() {
    HidePickLists();
    if (FMoneyKind == 0) return;
    db::Query& lines = linesQuery();
    if (!lines.isOpen() || lines.isEmpty()) return;
    const MoneyKind& k = kind();
    const auto amount = [&lines](const QString& field) {
        const double v = lines.fieldByName(field).asFloat();
        // Zero is shown as an empty field, so a line with a debit of 12.5 and no credit opens as
        // "12.50" and blank.
        return v == 0 ? QString() : FormatFloat(QStringLiteral("0.00"), v);
    };
    const QString debit = amount(QStringLiteral("借方金额"));
    const QString credit = amount(QStringLiteral("贷方金额"));
    const QString remark = lines.fieldByName(QStringLiteral("备注")).asString();
    MoneyLineDialog* dialog = nullptr;
    if (k.hasItems()) {
        qllrForm1->SetItemLabels(k);
        // The number's lookup may fill the name; the stored name wins.
        qllrForm1->Edit1->setText(lines.fieldByName(k.itemNumberColumn).asString());
        ui::setComboText(qllrForm1->ComboBox1, lines.fieldByName(k.itemNameColumn).asString());
        qllrForm1->Edit2->setText(debit);
        qllrForm1->Edit3->setText(credit);
        qllrForm1->Memo1->setPlainText(remark);
        // The item of an existing line is fixed; amounts and remark stay editable. For a different
        // item the line has to be deleted and added again.
        qllrForm1->Edit1->setEnabled(false);
        qllrForm1->ComboBox1->setEnabled(false);
        dialog = qllrForm1;
    } else {
        qllrForm2->Edit1->setText(debit);
        qllrForm2->Edit2->setText(credit);
        qllrForm2->Memo1->setPlainText(remark);
        dialog = qllrForm2;
    }
    // Passes the line's own stored number, where adding passes the next free one.
    openLineDialog(dialog, 0, int(lines.fieldByName(QStringLiteral("序号")).asInteger()));
}

// Hands the dialog its context through plain fields, so all of them must be set before
// ShowModal(). An addMode of 1 adds a line and 0 modifies one; lineNo is the number of the line
// concerned.
void TfyglForm::openLineDialog(MoneyLineDialog* dialog, int addMode, int lineNo) {
    const MoneyKind& k = kind();
    dialog->setWindowTitle(k.lineWord + (addMode == 1 ? QStringLiteral("录入") : QStringLiteral("修改")));
    dialog->FLineNo = lineNo;
    dialog->FAddMode = addMode;
    dialog->FMoneyKind = k.id;
    dialog->FDocDate = DateEdit1->date();
    dialog->FCaller = this;
    dialog->ShowModal();
}

void TfyglForm::BitBtn3Click() {
    HidePickLists();
    if (FMoneyKind == 0) return;
    db::Query& lines = linesQuery();
    if (!lines.isOpen() || lines.isEmpty()) return;
    if (!ui::Confirm(QStringLiteral("您确定删除本记录吗？"), QStringLiteral("删除"))) return;
    // If the deletion reports failure, the lines are reread so that the grid shows what the table
    // holds. After a success the first line becomes current.
    if (!DeleteScratchLine(lines, LineNumbering::FromOneAgain)) {
        RefreshLines();
        return;
    }
    lines.first();
}

void TfyglForm::BitBtn4Click() {
    HidePickLists();
    if (FMoneyKind == 0) return;
    // The header texts are passed by position: date, number, partner, handler, account, amount.
    // For kinds that hide the last two, they are the reset values, empty and "0.00".
    MoneyReportFor(FMoneyKind)->Print({DateEdit1->text(), Edit1->text().trimmed(), Edit2->text().trimmed(),
                                       ComboBox1->currentText().trimmed(), Edit5->text().trimmed(),
                                       Edit6->text().trimmed()},
                                      &linesQuery());
}

// Leaves the document with or without saving. A document without lines, or one the operator
// declines to save, closes at once; a failed check or a failed save returns early and keeps the
// window open.
void TfyglForm::BitBtn6Click() {
    HidePickLists();
    if (FMoneyKind == 0) {
        closeFromCode();
        return;
    }
    const MoneyKind& k = kind();
    db::Query& lines = linesQuery();
    if (!LinesReadyForExit(lines)) return;
    if (!lines.isOpen() || lines.isEmpty()) {
        lines.close();
        closeFromCode();
        return;
    }
    if (!ui::Confirm(QStringLiteral("请确定对单据是否保存？"), QStringLiteral("保存单据"))) {
        // The lines are not stored, but they remain in the scratch table until
        // PrepareNewDocument() next empties it for this kind.
        lines.close();
        closeFromCode();
        return;
    }
    struct Required {
        QWidget* control;
        QString text;
        QString message;
    };
    // Checked in list order, so the first empty field decides the message and receives the focus.
    QList<Required> required = {{Edit1, Edit1->text().trimmed(), QStringLiteral("单据编号不能为空！")},
                                {Edit2, Edit2->text().trimmed(), k.partnerMessage()},
                                {ComboBox1, ComboBox1->currentText().trimmed(), QStringLiteral("经手人不能为空！")}};
    // Added just for kinds that show the account; a hidden empty field would otherwise block
    // saving for good.
    if (k.hasAccount()) required.append({Edit5, Edit5->text().trimmed(), k.accountMessage()});
    for (const Required& r : required) {
        if (r.text.isEmpty()) {
            ui::ShowError(r.message);
            r.control->setFocus();
            return;
        }
    }
    // The paid or received amount is free text: converted before anything is written.
    double amount = 0;
    if (k.hasAmount()) {
        const std::optional<double> typed = ReadNumberField(Edit6, k.amountLabel);
        if (!typed) return;
        // The header amount is stored with two decimals, for example 12.346 as 12.35. Kinds
        // without an amount keep 0, which saveDocument() then leaves out.
        amount = RoundDecimals(*typed, 2);
    }
    db::Query existing(QStringLiteral("select [单据编号] from [%1] where [单据编号]=:djbh").arg(k.table));
    existing.setParam(QStringLiteral("djbh"), Edit1->text().trimmed());
    existing.open();
    if (!existing.isEmpty()) {
        ui::ShowError(QStringLiteral("该编号已使用，请录入其它编号！"));
        // With the number cleared, the check above refuses to save until there is a new one;
        // changing the date fetches one.
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    // On failure the lines query stays open and the window usable for another attempt.
    if (!saveDocument(amount)) return;
    lines.close();
    closeFromCode();
}

// Builds one insert statement to suit the kind, sets the header values once and then runs it for
// each scratch line. Returns false after showing the error if the database refuses; amount is used
// just for kinds that have one.
bool TfyglForm::saveDocument(double amount) {
    const MoneyKind& k = kind();
    db::Query& lines = linesQuery();
    const QDate date = DateEdit1->date();

    // The stored row: header values, then the line's columns, then what follows them.
    QList<std::pair<QString, QString>> columns = {
        {QStringLiteral("序号"), QStringLiteral("xh")},       {QStringLiteral("录单日期"), QStringLiteral("ldrq")},
        {QStringLiteral("单据编号"), QStringLiteral("djbh")}, {k.partnerLabel, parameterOf(k.partnerLabel)},
        {QStringLiteral("经手人"), QStringLiteral("jsr")},     {QStringLiteral("附加说明"), QStringLiteral("fjsm")},
        {QStringLiteral("摘要"), QStringLiteral("zy")}};
    if (k.hasItems()) columns << std::pair{k.itemNumberColumn, k.numberParameter} << std::pair{k.itemNameColumn, k.nameParameter};
    columns << std::pair{QStringLiteral("借方金额"), QStringLiteral("jfje")}
            << std::pair{QStringLiteral("贷方金额"), QStringLiteral("dfje")}
            << std::pair{QStringLiteral("余额"), QStringLiteral("ye")} << std::pair{QStringLiteral("备注"), QStringLiteral("bz")};
    if (k.hasAccount()) columns << std::pair{k.accountLabel, parameterOf(k.accountLabel)};
    if (k.hasAmount()) columns << std::pair{k.amountLabel, parameterOf(k.amountLabel)};
    columns << std::pair{QStringLiteral("操作员"), QStringLiteral("czy")};
    QStringList names, placeholders;
    // Names and placeholders grow in the same pass, so they match by position. A kind without
    // items, account and amount gets 7 + 4 + 1 = 12 columns; one with all three gets 16.
    for (const auto& [column, parameter] : columns) {
        names << QStringLiteral("[%1]").arg(column);
        placeholders << QLatin1Char(':') + parameter;
    }
    db::Query insert(QStringLiteral("insert into [%1] (%2) values(%3)")
                         .arg(k.table, names.join(QLatin1Char(',')), placeholders.join(QLatin1Char(','))));
    // These values are the same for all rows and keep their setting between the executions in the
    // loop below.
    insert.setParam(QStringLiteral("ldrq"), date);
    insert.setParam(QStringLiteral("djbh"), Edit1->text().trimmed());
    insert.setParam(parameterOf(k.partnerLabel), Edit2->text().trimmed());
    insert.setParam(QStringLiteral("jsr"), ComboBox1->currentText().trimmed());
    insert.setParam(QStringLiteral("fjsm"), Edit3->text().trimmed());
    insert.setParam(QStringLiteral("zy"), Edit4->text().trimmed());
    // The conditions must mirror those used for the columns, so that a parameter is set exactly
    // when the statement contains it.
    if (k.hasAccount()) insert.setParam(parameterOf(k.accountLabel), Edit5->text().trimmed());
    if (k.hasAmount()) insert.setParam(parameterOf(k.amountLabel), amount);
    insert.setParam(QStringLiteral("czy"), LoginForm->FOperatorName);

    try {
        // The shifted balances and the new rows stand or fall together.
        db::Transaction transaction;
        for (lines.first(); !lines.eof(); lines.next()) {
            // Balances are kept per item name, not per item number; kinds without items share one
            // empty group.
            const QString group = k.hasItems() ? lines.fieldByName(k.itemNameColumn).asString() : QString();
            const double debit = lines.fieldByName(QStringLiteral("借方金额")).asFloat();
            const double credit = lines.fieldByName(QStringLiteral("贷方金额")).asFloat();
            // Worked out inside the transaction and line by line: a row is inserted before the
            // next line's balance is calculated. Keep that order, since several lines can belong
            // to the same group.
            const double balance = RunningBalance(k, group, date, debit, credit);
            insert.setParam(QStringLiteral("xh"), lines.value(QStringLiteral("序号")));
            if (k.hasItems()) {
                insert.setParam(k.numberParameter, lines.value(k.itemNumberColumn));
                insert.setParam(k.nameParameter, lines.value(k.itemNameColumn));
            }
            // The amounts are copied from the scratch line itself; the doubles above serve the
            // balance calculation.
            insert.setParam(QStringLiteral("jfje"), lines.value(QStringLiteral("借方金额")));
            insert.setParam(QStringLiteral("dfje"), lines.value(QStringLiteral("贷方金额")));
            insert.setParam(QStringLiteral("ye"), balance);
            insert.setParam(QStringLiteral("bz"), lines.value(QStringLiteral("备注")));
            insert.execSQL();
        }
        // Reached after the last line has gone in; an error in any earlier line skips it.
        transaction.commit();
    } catch (const db::Error& e) {
        // Nothing was written; the lines stay, so the operator can save again.
        ui::ShowError(QStringLiteral("单据没有保存：") + e.message());
        return false;
    }
    return true;
}
