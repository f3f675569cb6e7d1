#pragma once
#include "data/query.h"
#include "trade/moneykinds.h"
#include "ui/form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class DropDownComboBox;
class MoneyLineDialog;
class PickList;
namespace ui {
class DataGrid;
class DateEdit;
}

// The money documents: one window for the six kinds (FMoneyKind 1 to 6). The lines
// live in the kind's scratch table until 退出 saves them with their running balances.
class TfyglForm : public ui::Form {
    Q_OBJECT
public:
    explicit TfyglForm(QWidget* parent = nullptr);
    ~TfyglForm() override;

    int FMoneyKind = 0;

    ui::DateEdit* DateEdit1;      // 录单日期
    QLineEdit* Edit1;             // 单据编号 (read only)
    QLabel* Label5;               // the partner label of the kind
    QLineEdit* Edit2;             // partner, free text
    QToolButton* SpeedButton2;    // partner list
    QListWidget* ListBox1;
    DropDownComboBox* ComboBox1;  // 经手人, only listed staff
    QLineEdit* Edit3;             // 附加说明
    QLineEdit* Edit4;             // 摘要
    ui::DataGrid* DBGrid1;
    QLabel* Label1;               // account label
    QLineEdit* Edit5;             // account
    QToolButton* SpeedButton1;    // account list
    QListWidget* ListBox2;
    QLabel* Label2;               // amount label
    QLineEdit* Edit6;             // paid or received amount
    QPushButton* BitBtn1;         // 增加
    QPushButton* BitBtn2;         // 修改
    QPushButton* BitBtn3;         // 删除
    QPushButton* BitBtn4;         // 打印
    QPushButton* BitBtn6;         // 退出

    // The scratch lines of each kind ("select * from" its scratch table).
    db::Query ADODS_tmpybfy{QStringLiteral("select * from [临时一般费用单]")};
    db::Query ADODS_tmpqtsr{QStringLiteral("select * from [临时其它收入单]")};
    db::Query ADODS_tmpyfzk{QStringLiteral("select * from [临时应付帐款单]")};
    db::Query ADODS_tmpyszk{QStringLiteral("select * from [临时应收帐款单]")};
    db::Query ADODS_tmpyhjs{QStringLiteral("select * from [临时银行结算单]")};
    db::Query ADODS_tmpxjjs{QStringLiteral("select * from [临时现金结算单]")};
    db::Query ADODS_gzry{QStringLiteral("select [职员姓名] from [工作人员]")};

    const MoneyKind& kind() const { return MoneyKindOf(FMoneyKind); }
    db::Query& linesOf(int moneyKind);
    // The lines of the kind being entered.
    db::Query& linesQuery() { return linesOf(FMoneyKind); }

    // What the opener of a kind does before showing the window: a new document.
    void PrepareNewDocument(int moneyKind);
    // Reopens the lines and lays the grid out for the kind.
    void RefreshLines();
    void HidePickLists();

    void DateEdit1Change();
    void ComboBox1DropDown();
    void BitBtn1Click();  // add a line
    void BitBtn2Click();  // modify the current line (also a double click on the grid)
    void BitBtn3Click();  // DeleteLine
    void BitBtn4Click();  // print
    void BitBtn6Click();  // save on exit

private:
    // Prepares the dialog for the kind and the line (add 1, modify 0) and shows it.
    void openLineDialog(MoneyLineDialog* dialog, int addMode, int lineNo);
    // Writes every line with its running balance in one transaction; false (and nothing
    // written) when the database fails.
    bool saveDocument(double amount);

    PickList* partnerList_;
    PickList* accountList_;
};

extern TfyglForm* fyglForm;
