#pragma once
#include "browse/moneybrowsekinds.h"
#include "data/query.h"
#include "ui/form.h"

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class DropDownComboBox;
namespace ui {
class DataGrid;
class DateEdit;
class Panel;
}  // namespace ui

// The money-document browser: lists the stored money documents of one kind
// (FMoneyKind 1 to 6) for a period, shows one with its lines and prints it again.
// It only reads.
class TqlglcxxgdyForm : public ui::Form {
    Q_OBJECT
public:
    explicit TqlglcxxgdyForm(QWidget* parent = nullptr);
    ~TqlglcxxgdyForm() override;

    int FMoneyKind = 0;  // 0 before the first opening

    ui::Panel* Panel1;       // the period list
    ui::DataGrid* DBGrid1;   // DS_qldj
    ui::Panel* Panel2;       // period and partner
    QLabel* Label1;
    ui::DateEdit* DateEdit1;
    QLabel* Label2;
    ui::DateEdit* DateEdit2;
    QLabel* Label3;
    DropDownComboBox* ComboBox1;  // partner filter, typed or chosen
    QPushButton* BitBtn1;    // 打印
    QPushButton* BitBtn3;    // 退出
    ui::Panel* Panel3;       // the header of the loaded document
    QLabel* Label4;
    QLineEdit* Edit1;        // 录单日期
    QLabel* Label5;
    QLineEdit* Edit2;        // 单据编号
    QLabel* Label6;          // the partner caption of the kind
    QLineEdit* Edit3;        // partner
    QLabel* Label7;
    QLineEdit* Edit4;        // 经手人
    ui::Panel* Panel4;       // the lines and the account line
    ui::DataGrid* DBGrid2;   // DS_singleqldj
    QLabel* Label14;
    QLineEdit* Edit5;        // account
    QLabel* Label15;
    QLineEdit* Edit6;        // amount

    // What a selector button does after its right check: the period of this month,
    // the kind's captions and account line, its period list and its first document.
    void PrepareForKind(int kind);

    void DBGrid1CellClick();
    void ComboBox1DropDown();
    void ComboBox1Change();
    void DateEdit1Change();
    void DateEdit2Change() { DateEdit1Change(); }
    void BitBtn1Click();
    void BitBtn3Click();
    void FormClose();

    // The kind's lists (kind 1 to 6): ADOQ_ybfycx, ADOQ_findybfy, ADOQ_singleybfy,
    // ADOQ_ybfykhmc and so on.
    db::Query& periodList(int kind);
    db::Query& lookup(int kind);
    db::Query& lineList(int kind);
    db::Query& partnerList(int kind);

private:
    struct KindLists;
    // The document of the current row of the kind's period list; a failed read empties
    // the header and the lines together.
    void LoadDocument(const MoneyBrowseKind& kind);
    void readDocument(const MoneyBrowseKind& kind);
    void emptyHeader();
    static db::Filter partnerFilter(const MoneyBrowseKind& kind, const QString& value);

    std::array<std::unique_ptr<KindLists>, 6> lists_;
};

extern TqlglcxxgdyForm* qlglcxxgdyForm;
