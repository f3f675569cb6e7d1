/*
 * Offers the installed input methods in a list and writes the chosen name to the settings. The
 * constructor builds the controls and then calls FormCreate to fill the list. Confirming writes
 * the name and closes; cancelling closes without writing.
 */
#include "shell/srfform.h"

#include "shell/inputmethod.h"
#include "ui/messagebox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TsrfForm* srfForm = nullptr;

TsrfForm::TsrfForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("设置输入法"));
    setFixedBorder(320, 170);
    auto* label = new QLabel(QStringLiteral("请选择输入法："), this);
    label->setGeometry(20, 18, 280, 22);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setGeometry(20, 44, 280, 26);
    auto* note = new QLabel(QStringLiteral("注：软件重启后输入法设置生效！"), this);
    note->setGeometry(20, 80, 280, 22);
    QPalette red = note->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(red);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(60, 120, 90, 30);
    // Enter confirms, even with nothing chosen.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(170, 120, 90, 30);
    BitBtn2->setAutoDefault(false);
    setCancelButton(BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // Comes last because it fills the combo box created above.
    FormCreate();
}

void TsrfForm::FormCreate() {
    ComboBox1->clear();
    ComboBox1->addItems(InstalledInputMethods());
    // Adding items to an empty combo box selects the first one; this undoes it, so that a plain
    // confirm does not write a method nobody picked.
    ComboBox1->setCurrentIndex(-1);
}

void TsrfForm::BitBtn1Click() {
    // Nothing chosen writes an empty value: no input method is forced after the next start.
    if (!WriteInputMethodName(ComboBox1->currentText().trimmed())) {
        // The window stays open with the choice kept, so the user can try again.
        ui::ShowError(QStringLiteral("无法写入输入法设置！"));
        return;
    }
    closeFromCode();
}

void TsrfForm::BitBtn2Click() { closeFromCode(); }
