#pragma once
#include "browse/xsddcxkinds.h"
#include "data/query.h"
#include "ui/form.h"

#include <array>
#include <memory>
#include <optional>

#include <QVariantMap>

class DropDownComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
namespace ui {
class DataGrid;
class DateEdit;
class Panel;
class TogglePanel;
}

// The goods-document browser: lists the stored documents of one of twelve kinds for a
// period, shows one with its lines and totals, reprints it on the kind's layout, and
// corrects it: a line added, modified or deleted, the whole document voided. Corrections
// change the document's own rows only, each in one transaction; the stock ledger, the
// current stock and the balances stay as they are. The selector's buttons prepare it
// (OpenKind).
class TxsddcxxgdyForm : public ui::Form {
    Q_OBJECT
public:
    explicit TxsddcxxgdyForm(QWidget* parent = nullptr);

    int FDocKind = 0;
    QString FCustomerCode, FSalesperson, FTransportMode, FIssueMode, FShipAddress, FPaymentMode, FHandler;
    int FNextLineNo = 0;

    // A selector button's preparation for a kind (reset, kind set-up, period list for the
    // current month, first document); shows the window modally when show is set.
    void OpenKind(const browse::GoodsBrowseButton& button, bool show = true);

    // Handlers.
    void LoadDocument();       // the document of the period list's current row (DBGrid1CellClick)
    void DBGrid1CellClick() { LoadDocument(); }
    void DateEdit1Change();    // the period refresh
    void DateEdit2Change() { DateEdit1Change(); }
    void ApplyListFilter();    // Edit1Change, Edit2Change, ComboBox1Change
    void ComboBox1DropDown();
    void RadioButton1MouseDown();
    void RadioButton2MouseDown();
    void BitBtn1Click();       // 打印
    void BitBtn3Click();       // 退出
    void FormClose();
    void SpeedButton1Click();  // 快速查找
    void Edit10Change();
    void ComboBox4Change();
    void BitBtn4Click();       // 增加: the line-entry row as a new line of the loaded document
    void Panel7Click();        // 修改数据: the line-modification dialog on the current line
    void DBGrid2DblClick() { Panel7Click(); }
    void Panel8Click();        // 删除数据: the current line, the others numbered 1, 2, 3, ... again
    void Panel9Click();        // 此单作废: every row of the loaded document

    // The loaded document's lines read again and laid out, and the totals recomputed.
    // A failed read (of LoadDocument too) empties the header and the lines together.
    void ReloadLines();

    // The kind's data sets.
    db::Query& periodList(int kind);
    db::Query& documentLookup(int kind);
    db::Query& lineList(int kind);
    const browse::GoodsBrowseKind* kind() const { return browse::GoodsBrowseKindOf(FDocKind); }

    // Controls.
    ui::Panel *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel6;
    ui::TogglePanel *Panel7, *Panel8, *Panel9;
    ui::DataGrid* DBGrid1;  // period list (DS_djcx)
    ui::DataGrid* DBGrid2;  // line list (DS_singledd)
    QLabel *Label5, *Label8, *Label10, *Label13;
    ui::DateEdit *DateEdit1, *DateEdit2;
    QLineEdit *Edit1, *Edit2;
    DropDownComboBox* ComboBox1;
    QPushButton *BitBtn1, *BitBtn3, *BitBtn4;
    QLineEdit *Edit14, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
    QRadioButton *RadioButton1, *RadioButton2;
    QLineEdit* Edit10;
    QToolButton* SpeedButton1;
    DropDownComboBox *ComboBox2, *ComboBox3, *ComboBox4;
    QLineEdit *Edit11, *Edit12, *Edit13;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct KindQueries {
        db::Query list, lookup, lines, picks;
    };
    KindQueries& queries(int kind);
    QString& hiddenField(browse::Hidden field);
    QString printValue(browse::PrintSource source, bool trimmed) const;
    void clearHeader();
    // The header, the hidden fields and the lines emptied: no document is shown.
    void emptyDocument();
    void readDocument();
    void readLines();
    void clearAddRow();
    // The period list read again for the date fields, the filter fields in force,
    // sorted by voucher number.
    void reopenPeriodList(const browse::GoodsBrowseKind& kind);
    // The kind takes corrections and its line list shows a line.
    bool hasCurrentLine(const browse::GoodsBrowseKind* kind);
    // The values of a line to add, read and checked; nothing when a field is refused.
    std::optional<QVariantMap> addedLine(const browse::GoodsBrowseKind& kind);
    void setKindLooks(const browse::GoodsBrowseKind& kind, const browse::GoodsBrowseButton& button);
    void showState(bool modify);
    // The period-list filter of the three filter fields, for the current kind.
    db::Filter listFilter(const browse::GoodsBrowseKind& kind) const;

    std::array<std::unique_ptr<KindQueries>, 12> queries_;
    bool preparing_ = false;  // the selector writes the fields: their handlers wait
};

extern TxsddcxxgdyForm* xsddcxxgdyForm;
