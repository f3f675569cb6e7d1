/*
 * Shows a fixed page of getting-started text under a title, with an icon that a timer blinks until
 * the form is destroyed. The constructor does all the setting up, and the widgets and the timer
 * are children of the form, which deletes them with itself.
 */
#include "shell/howtobeginform.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

THowToBeginForm* HowToBeginForm = nullptr;

namespace {

// A hint icon: a yellow disc with a red question mark.
QPixmap hintIcon() {
    QPixmap icon(32, 32);
    // A new pixmap holds undefined pixels; without this the corners outside the disc could show
    // rubbish.
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 110, 0), 2));
    p.setBrush(QColor(255, 220, 40));
    // The margin of 2 leaves room for the 2-pixel outline, half of which falls outside the
    // rectangle.
    p.drawEllipse(QRect(2, 2, 28, 28));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(Qt::red);
    p.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
    return icon;
}

const char* const kText =
    "第一步：设置基本档案。\n"
    "在“档案设置”中依次录入往来单位、货品档案、仓库、工作人员、银行帐户、费用类型、其它收入等基本资料。"
    "这些资料录入后长期使用；期初库存一经录入，不宜再作改动。\n\n"
    "第二步：录入日常业务单据。\n"
    "基本档案设置完成后，即可在采购管理、销售管理、仓库管理和钱流管理中录入日常的业务单据，"
    "并通过查询统计和帐务分析查看结果。\n\n"
    "详细的操作方法请参阅本系统的帮助文件。";

}  // namespace

THowToBeginForm::THowToBeginForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("如何开始"));
    setFixedBorder(452, 289);
    Image1 = new QLabel(this);
    Image1->setGeometry(12, 10, 32, 32);
    Image1->setPixmap(hintIcon());
    Label1 = new QLabel(QStringLiteral("您第一次使用《KelvorMarbex2004》时，如何开始？"), this);
    Label1->setGeometry(54, 14, 390, 24);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Memo1 = new QPlainTextEdit(QString::fromUtf8(kText), this);
    Memo1->setGeometry(12, 50, 428, 186);
    Memo1->setReadOnly(true);
    Button1 = new QPushButton(QStringLiteral("关 闭"), this);
    Button1->setGeometry(181, 246, 90, 30);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(400);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
}

// isHidden is the label's own flag, whatever the state of the window. isVisible is false for every
// child of a hidden window, so a toggle based on it would stop alternating there. One full blink
// takes two ticks, 800 ms.
void THowToBeginForm::Timer1Timer() { Image1->setHidden(!Image1->isHidden()); }

void THowToBeginForm::Button1Click() { closeFromCode(); }
