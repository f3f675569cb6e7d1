/*
 * Lets the operator narrow a stock journal that has already been computed, without computing it
 * again. Prepare must run before the dialog is shown, because it empties the fields and stores
 * which journal is asking. BitBtn1Click turns the filled fields into a filter, reopens that
 * journal's own query with it and lays out its grid again. The four check boxes only mirror the
 * texts and are not read when the filter is built.
 */
#include "reports/stockjournalfilter.h"

#include "masterfiles/dropdowncombo.h"
#include "masterfiles/goodscascade.h"
#include "reports/ckkcrjzform.h"
#include "reports/ckkcyjzform.h"
#include "ui/combo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

TkccxForm* kccxForm = nullptr;

TkccxForm::TkccxForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("请选择查询条件"));
    setFixedBorder(278, 191);
    setEnterMode(ui::EnterMode::NextControl);
    const auto box = [this](const char* name, const QString& caption, int y) {
        auto* b = new QCheckBox(caption, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(12, y, 80, 22);
        return b;
    };
    const auto combo = [this](const char* name, int y) {
        auto* c = new DropDownComboBox(this);
        c->setObjectName(QString::fromUtf8(name));
        c->setGeometry(96, y, 168, 22);
        return c;
    };
    CheckBox1 = box("CheckBox1", QStringLiteral("商品编号"), 10);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(96, 10, 168, 22);
    CheckBox2 = box("CheckBox2", QStringLiteral("商品类型"), 40);
    ComboBox1 = combo("ComboBox1", 40);
    CheckBox3 = box("CheckBox3", QStringLiteral("商品名称"), 70);
    ComboBox2 = combo("ComboBox2", 70);
    CheckBox4 = box("CheckBox4", QStringLiteral("商品型号"), 100);
    ComboBox3 = combo("ComboBox3", 100);
    // Each list is filled when it drops down, not once at construction. The name list is given the
    // type box and the model list both the type and the name box, so the fields are meant to be
    // filled from top to bottom.
    connect(ComboBox1, &DropDownComboBox::dropDown, this, [this] { FillGoodsTypeList(ComboBox1); });
    connect(ComboBox2, &DropDownComboBox::dropDown, this, [this] { FillGoodsNameList(ComboBox2, ComboBox1); });
    connect(ComboBox3, &DropDownComboBox::dropDown, this, [this] { FillGoodsModelList(ComboBox3, ComboBox1, ComboBox2); });
    // Each row's box shows whether its text will count.
    const auto tick = [](QCheckBox* b, const QString& text) { b->setChecked(!text.trimmed().isEmpty()); };
    // The link runs one way: text sets the box, but ticking a box by hand leaves the text alone. A
    // text of blanks only counts as empty, the same test BitBtn1Click applies.
    connect(Edit1, &QLineEdit::textChanged, this, [this, tick](const QString& t) { tick(CheckBox1, t); });
    connect(ComboBox1, &QComboBox::editTextChanged, this, [this, tick](const QString& t) { tick(CheckBox2, t); });
    connect(ComboBox2, &QComboBox::editTextChanged, this, [this, tick](const QString& t) { tick(CheckBox3, t); });
    connect(ComboBox3, &QComboBox::editTextChanged, this, [this, tick](const QString& t) { tick(CheckBox4, t); });

    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(60, 146, 80, 30);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(160, 146, 80, 30);
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    setCancelButton(BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

// Must be called before each showing, since the dialog object is kept and would otherwise come up
// with the texts and the caller of its last use.
void TkccxForm::Prepare(int callerKind) {
    Edit1->clear();
    for (QComboBox* c : {static_cast<QComboBox*>(ComboBox1), static_cast<QComboBox*>(ComboBox2),
                         static_cast<QComboBox*>(ComboBox3)})
        ui::setComboText(c, QString());
    FCallerKind = callerKind;
    // Clearing the texts is not enough here: a field that was already empty sends no change
    // signal, so a box ticked by hand beside it would stay ticked.
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) b->setChecked(false);
}

void TkccxForm::BitBtn1Click() {
    // The casts give both branches one type, as the two globals point to different classes. Any
    // kind other than 1 or 2 gives null, and the button then just closes the dialog.
    StockJournalForm* journal = FCallerKind == 1   ? static_cast<StockJournalForm*>(ckkcrjzForm)
                                : FCallerKind == 2 ? static_cast<StockJournalForm*>(ckkcyjzForm)
                                                   : nullptr;
    if (journal) {
        // The filled texts decide, whatever the boxes show; each an exact equality.
        db::Filter filter;
        const std::pair<QString, QString> rows[] = {{QStringLiteral("商品编号"), Edit1->text()},
                                                    {QStringLiteral("商品类型"), ComboBox1->currentText()},
                                                    {QStringLiteral("商品名称"), ComboBox2->currentText()},
                                                    {QStringLiteral("商品型号"), ComboBox3->currentText()}};
        // Blank rows add no condition. With only the type filled there is one equality; with all
        // four blank the filter stays empty and the reopened query shows the whole result again,
        // which is how an earlier filter is lifted.
        for (const auto& [column, text] : rows)
            if (!text.trimmed().isEmpty()) filter.equals(column, text.trimmed());
        db::Query& result = journal->ADODS_kcjzd;
        // Reads the rows of the last run again in the same order BitBtn1Click of the journal uses.
        // The layout has to follow the opening.
        result.open(filter, QStringLiteral("[商品编号]"));
        journal->LayoutResult();
    }
    closeFromCode();
}

void TkccxForm::BitBtn2Click() { closeFromCode(); }
