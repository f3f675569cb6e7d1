#include "stock/thprkform.h"

#include "common/vouchers.h"
#include "masterfiles/dropdowncombo.h"
#include "os/clock.h"
#include "report/reportform.h"
#include "shell/loginform.h"
#include "stock/partnerpicker.h"
#include "stock/thprkreportform.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"
#include "ui/messagebox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

ThprkForm* hprkForm = nullptr;

namespace {
const GoodsDocumentKind kReceipt{3, QStringLiteral("货品入库"), QStringLiteral("货品入库单"), QStringLiteral("RK"),
                                 QStringLiteral("入库日期"), QStringLiteral("请确定对货品入库单是否保存？"), false};
}

ThprkForm::ThprkForm(QWidget* parent) : GoodsDocumentForm(kReceipt, parent) {
    setWindowTitle(QStringLiteral("货品入库管理"));
    setFixedSize(800, 480);
    setEnterMode(ui::EnterMode::NextControl);
    DisableCloseButton();

    struct Header {
        const char* title;
        int left, width;
    };
    const Header titles[] = {{"入库日期", 10, 100}, {"凭证号", 115, 120},     {"原凭证号", 240, 100},
                             {"客户编号", 345, 80}, {"客户／部门", 430, 150}, {"仓库", 585, 100},
                             {"经手人", 690, 100}};
    for (const Header& h : titles) {
        auto* label = new QLabel(QString::fromUtf8(h.title), this);
        label->setGeometry(h.left, 10, h.width, 20);
        label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    }
    DateEdit1 = new ui::DateEdit(this);
    DateEdit1->setGeometry(10, 32, 100, 24);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(115, 32, 120, 24);
    Edit1->setReadOnly(true);
    Edit1->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(240, 32, 100, 24);
    Edit3 = new QLineEdit(this);
    Edit3->setGeometry(345, 32, 80, 24);
    Edit4 = new QLineEdit(this);
    Edit4->setGeometry(430, 32, 126, 24);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setGeometry(556, 32, 24, 24);
    auto* warehouses = new DropDownComboBox(this, false);  // a drop-down list: only listed names
    connect(warehouses, &DropDownComboBox::dropDown, this, [warehouses] { FillWarehouseList(warehouses); });
    ComboBox1 = warehouses;
    ComboBox1->setGeometry(585, 32, 100, 24);
    Edit8 = new QLineEdit(this);
    Edit8->setGeometry(690, 32, 100, 24);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(430, 56, 150, 160);

    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setGeometry(10, 66, 780, 300);
    DBGrid1->setRowSelect(true);
    DBGrid1->setQuery(&lines_);
    ListBox1->raise();

    const char* footer[] = {"操作员", "数量合计", "金额合计"};
    QLineEdit** footerEdits[] = {&Edit5, &Edit6, &Edit7};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(footer[i]), this);
        label->setGeometry(10 + i * 200, 376, 60, 24);
        *footerEdits[i] = new QLineEdit(this);
        (*footerEdits[i])->setGeometry(70 + i * 200, 376, 120, 24);
        (*footerEdits[i])->setReadOnly(true);
    }
    const char* buttons[] = {"增加", "修改", "删除", "打印", "退出"};
    QPushButton** buttonPtrs[] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn6};
    for (int i = 0; i < 5; ++i) {
        *buttonPtrs[i] = new QPushButton(QString::fromUtf8(buttons[i]), this);
        (*buttonPtrs[i])->setGeometry(150 + i * 110, 420, 90, 32);
        (*buttonPtrs[i])->setAutoDefault(false);
    }

    Picker = new PartnerPicker(Edit3, Edit4, SpeedButton1, ListBox1, false, this);
    connect(DateEdit1, &ui::DateEdit::changed, this, [this] { DateEdit1Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { AddLine(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { ModifyLine(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { ModifyLine(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { DeleteLine(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { SaveDocumentOnExit(); });

    // FormCreate
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
    Edit6->setText(QStringLiteral("0.00"));
    Edit7->setText(QStringLiteral("0.00"));
}

void ThprkForm::PrepareNewDocument() {
    const QDate today = os::Clock::today();
    Edit1->setText(NextVoucherNo(kind().voucherPrefix, today));
    DateEdit1->setDate(today);  // its change handler proposes the number for that date
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit8}) e->clear();
    Edit5->setText(LoginForm->FOperatorName);
    Edit6->setText(QStringLiteral("0.00"));
    Edit7->setText(QStringLiteral("0.00"));
    ComboBox1->clear();
    lines_.close();
    EmptyScratchLines();
}

void ThprkForm::DateEdit1Change() {
    try {
        Edit1->setText(NextVoucherNo(kind().voucherPrefix, DateEdit1->date()));
    } catch (const db::Error& e) {
        Edit1->clear();
        ui::ShowError(e.message());
    }
}

QList<GoodsDocumentForm::Required> ThprkForm::requiredFields() {
    return {{Edit1->text().trimmed(), Edit1, QStringLiteral("凭证号不能为空！")},
            {Edit4->text().trimmed(), Edit4, QStringLiteral("客户名称不能为空！")},
            {ComboBox1->currentText().trimmed(), ComboBox1, QStringLiteral("仓库名称不能为空！")}};
}

QString ThprkForm::voucherNumber() { return Edit1->text().trimmed(); }
QWidget* ThprkForm::voucherField() { return Edit1; }
QDate ThprkForm::documentDate() { return DateEdit1->date(); }

QList<GoodsDocumentForm::DocumentColumn> ThprkForm::documentColumns(const QDate& date) {
    QList<DocumentColumn> columns = {
        {QStringLiteral("序号"), QStringLiteral("xh"), [](db::Query& line) { return line.value(QStringLiteral("序号")); }},
        fixed(QStringLiteral("入库日期"), QStringLiteral("rkrq"), date),
        fixed(QStringLiteral("凭证号"), QStringLiteral("pzh"), Edit1->text().trimmed()),
        fixed(QStringLiteral("原凭证号"), QStringLiteral("ypzh"), Edit2->text().trimmed()),
        fixed(QStringLiteral("客户编号"), QStringLiteral("khbh"), Edit3->text().trimmed()),
        fixed(QStringLiteral("客户名称"), QStringLiteral("khmc"), Edit4->text().trimmed()),
        fixed(QStringLiteral("仓库"), QStringLiteral("ck"), ComboBox1->currentText().trimmed()),
        fixed(QStringLiteral("经手人"), QStringLiteral("jsr"), Edit8->text().trimmed()),
    };
    columns += lineColumns();
    columns.append(fixed(QStringLiteral("操作员"), QStringLiteral("czy"), LoginForm->FOperatorName));
    return columns;
}

QList<GoodsDocumentForm::Posting> ThprkForm::postings() {
    return {{StockMove::Receipt, ComboBox1->currentText().trimmed()}};
}

void ThprkForm::BitBtn4Click() {
    Picker->HideList();
    report::PrintWithTitle(*hprkreportForm, QStringLiteral("入库单"),
                           {{QStringLiteral("QRLabel18"), DateEdit1->text()},
                            {QStringLiteral("QRLabel19"), Edit1->text()},
                            {QStringLiteral("QRLabel20"), Edit2->text()},
                            {QStringLiteral("QRLabel21"), Edit4->text()},
                            {QStringLiteral("QRLabel22"), Edit5->text()},
                            {QStringLiteral("QRLabel24"), Edit8->text()}},
                           &lines_);
}
