/*
 * Edits the company details and supplies the company name to the reports. Confirming trims the
 * five fields and saves them; only after the database accepts them are the held name and the main
 * window updated. The reports fetch the name through a callback into this object, so a change
 * reaches later titles without further calls.
 */
#include "shell/userinfoform.h"

#include "shell/mainform.h"
#include "report/reportform.h"
#include "ui/messagebox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TuserinfoForm* userinfoForm = nullptr;

TuserinfoForm::TuserinfoForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("用户信息设置"));
    setFixedBorder(440, 280);
    setEnterMode(ui::EnterMode::NextControl);
    auto* group = new QGroupBox(QStringLiteral("公司信息"), this);
    group->setGeometry(10, 10, 420, 210);
    // The addresses of the members let the loop create each field. Both arrays share one order,
    // which the saving code relies on: Edit3 is the e-mail and Edit4 the web address.
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    const char* labels[] = {"公司名称：", "公司电话：", "电子邮箱：", "公司网址：", "公司地址："};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(QString::fromUtf8(labels[i]), group);
        // Rows are 35 apart: the third (i = 2) sits at 98, the last at 168, ending at 192 within
        // the group's 210.
        label->setGeometry(15, 28 + i * 35, 85, 24);
        *edits[i] = new QLineEdit(group);
        (*edits[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        (*edits[i])->setGeometry(100, 28 + i * 35, 300, 24);
    }
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(110, 232, 90, 30);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(240, 232, 90, 30);
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // Every printed title starts with the company name.
    report::setCompanyNameProvider([this] { return FCompanyName; });
}

// The callback captures this object, so it is taken back before the object goes.
TuserinfoForm::~TuserinfoForm() { report::setCompanyNameProvider({}); }

void TuserinfoForm::BitBtn1Click() {
    // A name of blanks only counts as empty, because the trimmed text is what gets saved.
    if (Edit1->text().trimmed().isEmpty()) {
        ui::ShowError(QStringLiteral("公司名称不能为空！"));
        Edit1->setFocus();
        return;
    }
    ADOQ_userinfo.close();
    ADOQ_userinfo.setSQL(UQ_userinfo);
    ADOQ_userinfo.setParam(QStringLiteral("yhmc"), Edit1->text().trimmed());
    ADOQ_userinfo.setParam(QStringLiteral("lxdh"), Edit2->text().trimmed());
    ADOQ_userinfo.setParam(QStringLiteral("dzyx"), Edit3->text().trimmed());
    ADOQ_userinfo.setParam(QStringLiteral("gswz"), Edit4->text().trimmed());
    ADOQ_userinfo.setParam(QStringLiteral("lxdz"), Edit5->text().trimmed());
    try {
        ADOQ_userinfo.execSQL();
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        // The held name is still the old one, so the printed titles do not run ahead of the
        // database.
        return;
    }
    FCompanyName = Edit1->text().trimmed();
    mainForm->ShowCompanyName(FCompanyName);
    closeFromCode();
}

void TuserinfoForm::BitBtn2Click() { closeFromCode(); }
