/*
 * Runs the login: it lists the operators, checks the typed password against the chosen operator's
 * row, then fills and shows the main window. FormCreate must run before the window is used,
 * because it configures the database connection and loads the list. FOperatorName carries the
 * choice from the list to the key query and on to the main window. A successful login only hides
 * this window, while an accepted close ends the program.
 */
#include "shell/loginform.h"

#include "common/passwords.h"
#include "shell/mainform.h"
#include "shell/splashform.h"
#include "shell/userinfoform.h"
#include "ui/messagebox.h"
#include "ui/panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

TLoginForm* LoginForm = nullptr;

TLoginForm::TLoginForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("欢迎使用KelvorMarbex2004"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedBorder(360, 220);

    auto* userLabel = new QLabel(QStringLiteral("操作人员："), this);
    userLabel->setGeometry(40, 30, 80, 24);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(120, 30, 180, 24);
    auto* passwordLabel = new QLabel(QStringLiteral("用户密码："), this);
    passwordLabel->setGeometry(40, 66, 80, 24);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(120, 66, 180, 24);
    Edit1->setEchoMode(QLineEdit::Password);
    BitBtn1 = new QPushButton(QStringLiteral("用户登录"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(70, 110, 100, 30);
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("关闭系统"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(190, 110, 100, 30);
    BitBtn2->setAutoDefault(false);
    Panel2 = new ui::Panel(QStringLiteral("系统超级用户有一个初始密码，登录后请尽快修改。"), this);
    Panel2->setGeometry(10, 160, 340, 40);
    Panel2->setBevelOuter(ui::Bevel::Lowered);

    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

    // Centring uses the form's own size, so it comes after setFixedBorder. A 360 by 220 form on a
    // 1920 by 1080 screen at the origin lands at 959-179, 539-109, which is (780, 430).
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
    // FormCreate, the first query of the run, is run by the window registry once every
    // window exists and the database is open.
}

void TLoginForm::FormCreate() {
    // The connection string: the database beside the program, keyed with the
    // installation's password. It opens with the first query.
    db::configureMainADOC();
    FillOperatorList(ComboBox1, ADODS_users);
    // QComboBox::activated reports only the user's own choice, so filling the list does not run
    // ComboBox1Click and the preselected name has to be taken here.
    FOperatorName = ComboBox1->currentText();
    Edit1->clear();
}

// Replaces the list's contents with the names from the query and selects the first, or nothing
// when there are no rows. The query is closed again, so a later call reads the rows afresh.
void FillOperatorList(QComboBox* list, db::Query& users) {
    list->clear();
    users.open();
    for (users.first(); !users.eof(); users.next()) list->addItem(users.fieldByName(QStringLiteral("职员姓名")).asString());
    users.close();
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void TLoginForm::showEvent(QShowEvent* event) {
    // The password field comes first when an operator is already selected; otherwise one must be
    // picked. The cast gives both branches a common pointer type.
    setFirstField(ComboBox1->currentIndex() >= 0 ? static_cast<QWidget*>(Edit1) : ComboBox1);
    ui::Form::showEvent(event);
}

void TLoginForm::ComboBox1Click() {
    FOperatorName = ComboBox1->currentText();
    Edit1->setFocus();
}

void TLoginForm::BitBtn1Click() {
    // No path below closes this query, so it may still be open from an earlier try with another
    // name.
    ADOQ_findkey.close();
    ADOQ_findkey.setParam(QStringLiteral("zyxm"), FOperatorName);
    ADOQ_findkey.open();
    if (ADOQ_findkey.isEmpty()) {
        ui::ShowError(QStringLiteral("查无此人！"));
        // Clearing the selection from code does not emit activated, so FOperatorName keeps its
        // value until an entry is picked.
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setFocus();
        return;
    }
    // The password exactly as typed: no trimming, letter case counts.
    if (!VerifyPassword(ADOQ_findkey.fieldByName(QStringLiteral("操作密码")).value(), Edit1->text())) {
        ui::ShowError(QStringLiteral("您输入的密码不对，不能登录！"));
        Edit1->clear();
        Edit1->setFocus();
        return;
    }

    // The company row is read before anything is hidden, so that a database error here
    // leaves the login window on screen for another try.
    ADODS_userinfo.open();
    // The values are copied into locals so that the query can be closed before the windows change.
    const int pictureWidth = int(ADODS_userinfo.fieldByName(QStringLiteral("图片宽度")).asInteger());
    const int pictureHeight = int(ADODS_userinfo.fieldByName(QStringLiteral("图片高度")).asInteger());
    const QString companyName = ADODS_userinfo.fieldByName(QStringLiteral("用户名称")).asString();
    const QString picturePath = ADODS_userinfo.fieldByName(QStringLiteral("图片路径")).asString();
    const int pictureMode = int(ADODS_userinfo.fieldByName(QStringLiteral("显示方式")).asInteger());
    ADODS_userinfo.close();

    if (splashForm) {
        splashForm->hide();
        // The deletion waits for the event loop, while the pointer is cleared at once, so nothing
        // can reach the dying window through it.
        splashForm->deleteLater();
        splashForm = nullptr;
    }
    // Hidden, not closed: closing would go through closeEvent, which shuts the database and quits
    // the program.
    hide();

    FPictureWidth = pictureWidth;
    FPictureHeight = pictureHeight;
    // The main window receives its company name, picture and operator before it is shown, so it
    // first appears already filled.
    userinfoForm->FCompanyName = companyName;
    mainForm->ShowCompanyName(companyName);
    mainForm->ShowBackground(picturePath, FPictureWidth, FPictureHeight, pictureMode);
    mainForm->ShowOperatorName(FOperatorName);
    mainForm->Panel12->move(mainForm->width() - 77, mainForm->height() - 166);
    mainForm->showMaximized();
}

void TLoginForm::BitBtn2Click() {
    db::mainADOC().close();
    close();
}

// Reached from the closing button through close() as well as from the window's own close box, so
// both ways disconnect the database.
void TLoginForm::closeEvent(QCloseEvent* event) {
    db::mainADOC().close();
    ui::Form::closeEvent(event);
    // The base class may refuse the close; the program ends only when the event is still accepted
    // afterwards.
    if (event->isAccepted()) QApplication::quit();
}
