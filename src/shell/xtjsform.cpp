/*
 * Builds a fixed-size introduction window: a red title over a read-only text, with one button that
 * closes it through closeFromCode(). The constructor does all the work, and the controls are
 * children of the form, which deletes them.
 */
#include "shell/xtjsform.h"

#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

TxtjsForm* xtjsForm = nullptr;

namespace {
// These are plain narrow bytes, so the constructor has to decode them with fromUtf8() before
// showing them.
const char* const kText =
    "KelvorMarbex2004是为中小型商贸企业编写的进销存管理软件，包括采购管理、销售管理、仓库管理和钱流管理，"
    "提供仓库库存的日记帐和月记帐、货物进出和销售情况的日报表和月报表、钱流管理日记帐和月记帐，"
    "以及采购、销售、货物进出和钱流管理各类数据的综合查询。\n\n"
    "各类业务单据均可打印，单据录入后可以查询、修改和重新打印。";
}  // namespace

TxtjsForm::TxtjsForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("软件简介"));
    setFixedBorder(334, 289);
    Label1 = new QLabel(QStringLiteral("KelvorMarbex2004介绍"), this);
    Label1->setGeometry(12, 10, 310, 28);
    Label1->setAlignment(Qt::AlignCenter);
    QFont title = Label1->font();
    title.setBold(true);
    title.setPointSize(title.pointSize() + 3);
    Label1->setFont(title);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);

    Memo1 = new QPlainTextEdit(QString::fromUtf8(kText), this);
    Memo1->setGeometry(12, 46, 310, 190);
    Memo1->setReadOnly(true);
    QPalette info = Memo1->palette();
    info.setColor(QPalette::Base, QColor(255, 255, 225));  // the tooltip yellow
    Memo1->setPalette(info);

    BitBtn1 = new QPushButton(QStringLiteral("关闭"), this);
    // Centred: 90 pixels from 122 put the middle at 167, half of the window's 334.
    BitBtn1->setGeometry(122, 246, 90, 30);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TxtjsForm::BitBtn1Click() { closeFromCode(); }
