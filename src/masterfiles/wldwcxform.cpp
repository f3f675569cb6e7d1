/*
 * Narrows the partner list by up to twelve conditions. The constructor ties each check box to its
 * input field and column in conditions_; Reset puts them back to their starting state, and
 * BitBtn1Click turns them into a filter on the data set of wldwForm, which must exist by then.
 */
#include "masterfiles/wldwcxform.h"

#include "masterfiles/wldwform.h"
#include "ui/messagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TwldwcxForm* wldwcxForm = nullptr;

namespace {
// Check-box caption and column of the twelve conditions, in order; the third is the category box.
const char* const kColumns[12] = {"单位编号", "单位名称", "类别", "地址", "邮政编码", "联系人",
                                  "手机", "电话", "开户银行", "银行帐号", "税号", "海关代码"};
}  // namespace

TwldwcxForm::TwldwcxForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("往来单位查询"));
    resize(520, 400);
    setEnterMode(ui::EnterMode::NextControl);
    auto* grid = new QGridLayout(this);
    CheckBox[0] = nullptr;
    Edit[0] = nullptr;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("供货商"), QStringLiteral("客户"), QStringLiteral("同行"), QStringLiteral("其它")});
    // Counts the line edits apart from the check boxes, because the third condition uses
    // ComboBox1: after it the numbers differ by one, so CheckBox[4] belongs to Edit[3] and
    // CheckBox[12] to Edit[11].
    int edit = 1;
    for (int i = 0; i < 12; ++i) {
        const QString column = QString::fromUtf8(kColumns[i]);
        CheckBox[i + 1] = new QCheckBox(column, this);
        CheckBox[i + 1]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        QWidget* field = ComboBox1;
        if (i != 2) {
            Edit[edit] = new QLineEdit(this);
            Edit[edit]->setObjectName(QStringLiteral("Edit%1").arg(edit));
            field = Edit[edit++];
        }
        // Two conditions share a grid row: i = 5 gives row 2, with the box in column 2 and its
        // field in column 3.
        grid->addWidget(CheckBox[i + 1], i / 2, i % 2 * 2);
        grid->addWidget(field, i / 2, i % 2 * 2 + 1);
        conditions_.push_back({CheckBox[i + 1], field, column});
    }
    CheckBox[13] = new QCheckBox(QStringLiteral("模糊查询"), this);
    CheckBox[14] = new QCheckBox(QStringLiteral("严格查询"), this);
    grid->addWidget(CheckBox[13], 6, 1);
    grid->addWidget(CheckBox[14], 6, 3);
    // At most one matching mode is ticked; both may be unticked (strict).
    connect(CheckBox[13], &QCheckBox::clicked, this, [this] { CheckBox[14]->setChecked(false); });
    connect(CheckBox[14], &QCheckBox::clicked, this, [this] { CheckBox[13]->setChecked(false); });
    // Must follow the loop, which fills conditions_.
    AutoTickConditions(conditions_);

    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    for (QPushButton* b : {BitBtn1, BitBtn2}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 7, 0, 1, 4);
    setCancelButton(BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TwldwcxForm::Reset() {
    for (const Condition& c : conditions_) {
        // The field is emptied before its box is unticked, so a tick set in answer to the text
        // change does not remain.
        setControlText(c.field, QString());
        c.box->setChecked(false);
    }
    CheckBox[13]->setChecked(true);
    CheckBox[14]->setChecked(false);
}

void TwldwcxForm::BitBtn1Click() {
    const auto filter =
        BuildConditionFilter(conditions_, CheckBox[13]->isChecked() ? TextMatch::Fuzzy : TextMatch::Strict);
    // Without a filter the dialog stays open and the list keeps its present rows; the same holds
    // for the display when a database error is reported below.
    if (!filter) return;
    try {
        ApplyConditionFilter(wldwForm->ADODS_wldw, *filter);
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        return;
    }
    wldwForm->LayoutList();
    closeFromCode();
}
