/*
 * Lets another operator take over without a restart. The chosen name is looked up in the staff
 * table, the typed password is checked against the stored one, and only then does the login form's
 * operator name change. The rights checks read that name, so the new operator's rights apply from
 * then on. A failed attempt changes nothing and keeps the window open.
 */
#include "shell/reloginform.h"

#include "common/passwords.h"
#include "report/preview.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "ui/messagebox.h"
#include "ui/togglepanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TreloginForm* reloginForm = nullptr;

namespace {
const QString kCaption = QStringLiteral("提示信息");
}

TreloginForm::TreloginForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("换班登录"));
    setFixedBorder(340, 170);
    setEnterMode(ui::EnterMode::NextControl);
    auto* userLabel = new QLabel(QStringLiteral("操作人员："), this);
    userLabel->setGeometry(30, 25, 80, 24);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setGeometry(110, 25, 180, 24);
    auto* passwordLabel = new QLabel(QStringLiteral("用户密码："), this);
    passwordLabel->setGeometry(30, 62, 80, 24);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(110, 62, 180, 24);
    Edit1->setEchoMode(QLineEdit::Password);
    BitBtn1 = new QPushButton(QStringLiteral("登录"), this);
    BitBtn1->setGeometry(70, 110, 90, 30);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(180, 110, 90, 30);
    // Enter moves to the next control here, so neither button may claim it as an automatic
    // default.
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    setCancelButton(BitBtn2);
    // The activated signal comes only from a user's choice, so clearing the index in code does not
    // move the focus to the password.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TreloginForm::ComboBox1Click() { Edit1->setFocus(); }

void TreloginForm::BitBtn1Click() {
    // Closing first drops the result of an earlier attempt, so the new name is really looked up.
    ADOQ_findkey.close();
    ADOQ_findkey.setParam(QStringLiteral("zyxm"), ComboBox1->currentText());
    ADOQ_findkey.open();
    if (ADOQ_findkey.isEmpty()) {
        ui::ShowError(QStringLiteral("查无此人！"), kCaption);
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setFocus();
        return;
    }
    // Unlike the login, the typed password is trimmed here.
    if (!VerifyPassword(ADOQ_findkey.fieldByName(QStringLiteral("操作密码")).value(), Edit1->text().trimmed())) {
        ui::ShowError(QStringLiteral("您输入的密码不对，不能换班登录！"), kCaption);
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    // What the last operator previewed is not left open for the next one, who may
    // have no right to it.
    report::CloseAllPreviews();
    // Reached only after the password matched; the main window's display is updated from the same
    // value so that the two agree.
    LoginForm->FOperatorName = ComboBox1->currentText();
    mainForm->ShowOperatorName(LoginForm->FOperatorName);
    closeFromCode();
}

void TreloginForm::BitBtn2Click() { closeFromCode(); }

void TreloginForm::hideEvent(QHideEvent* event) {
    // However the window closes, the shift-change panel returns to its normal look.
    mainForm->SetPanelNormal(mainForm->Panel78);
    ui::Form::hideEvent(event);
}
