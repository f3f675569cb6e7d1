/*
 * Builds a fixed-size information window in its constructor: a painted banner, lines of contact
 * details, clickable labels and a read-only text. Links() is the one table behind the labels. The
 * constructor makes a label for each entry and ties it to the entry's index; a click passes that
 * index to LinkLabelClick, which looks up the target and hands it to the shell. The order of the
 * table therefore decides both where a label stands and what it opens.
 */
#include "shell/bqxxform.h"

#include "ui/shellopen.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>

#include <functional>

TbqxxForm* bqxxForm = nullptr;

namespace {

// A label that runs its action when clicked with the left button.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, std::function<void()> action, QWidget* parent)
        : QLabel(text, parent), action_(std::move(action)) {
        // The font and palette are copied, changed and set back, so everything but the underline
        // and the text colour stays as the label had it.
        setCursor(Qt::PointingHandCursor);
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        QPalette red = palette();
        red.setColor(QPalette::WindowText, Qt::red);
        setPalette(red);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt keeps sending mouse events to the widget where the press began, so a release after
        // dragging off the label also arrives here; the position test keeps it from opening the
        // link.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) action_();
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> action_;
};

// The banner: the product name on a blue band.
QPixmap banner(const QSize& size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, QColor(20, 60, 140));
    band.setColorAt(1, QColor(90, 160, 230));
    p.fillRect(pixmap.rect(), band);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setBold(true);
    // The letters take a third of the band's height: 30 pixels for the 90-pixel banner.
    font.setPixelSize(size.height() / 3);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(pixmap.rect().adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("KelvorMarbex2004 商业进销存管理系统"));
    return pixmap;
}

const char* const kTerms =
    "使用条款\n\n"
    "1. 本软件的著作权归Kelvor软件工作室所有。\n"
    "2. 用户可以在一台计算机上安装和使用本软件，并为备份目的复制本软件。\n"
    "3. 未经著作权人书面许可，不得出租、出售或以其它方式转让本软件，不得对本软件进行反向工程。\n"
    "4. 本软件按现状提供。对因使用或不能使用本软件所造成的任何损失，著作权人不承担责任；"
    "用户应定期备份数据。\n"
    "5. 使用本软件即表示您同意上述条款。";

}  // namespace

const QList<TbqxxForm::Link>& TbqxxForm::Links() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Link> links = {
        {QStringLiteral("http://www.example.com"), QStringLiteral("http://www.example.com")},
        {QStringLiteral("support@example.com"), QStringLiteral("mailto:support@example.com")},
        {QStringLiteral("sales@example.com"), QStringLiteral("mailto:sales@example.com")},
        {QStringLiteral("service@example.com"), QStringLiteral("mailto:service@example.com")},
        {QStringLiteral("kelvor@example.com"), QStringLiteral("mailto:kelvor@example.com")},
    };
    return links;
}

TbqxxForm::TbqxxForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("版权信息"));
    setFixedBorder(600, 500);
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 600, 90);
    Image1->setPixmap(banner(Image1->size()));

    const char* const details[] = {"开发单位：Kelvor软件工作室", "通信地址：示例市科技路88号（邮编：100000）",
                                   "联系电话：010-00000000  010-00000001"};
    int top = 100;
    for (const char* line : details) {
        auto* label = new QLabel(QString::fromUtf8(line), this);
        label->setGeometry(20, top, 560, 22);
        top += 24;
    }
    const char* const captions[] = {"公司网址：", "电子邮箱："};
    for (int i = 0; i < Links().size(); ++i) {
        // Entry 0 has row 0 to itself and the others go two to a row: 1 and 2 fill row 1, 3 and 4
        // fill row 2. With top at 172 after the three detail lines, the last row starts at 220 and
        // ends at 242, just above the text at 250.
        const int row = i == 0 ? 0 : 1 + (i - 1) / 2;
        const int column = i == 0 ? 0 : (i - 1) % 2;
        // Only the first label of a row gets a caption, so the mail caption is repeated on row 2.
        if (column == 0) {
            auto* caption = new QLabel(QString::fromUtf8(captions[i == 0 ? 0 : 1]), this);
            caption->setGeometry(20, top + row * 24, 80, 22);
        }
        // The index is captured by value because the loop variable is gone when the click comes.
        // Object names count from 1, so LinkLabel1 opens entry 0.
        auto* link = new LinkLabel(Links()[i].text, [this, i] { LinkLabelClick(i); }, this);
        link->setObjectName(QStringLiteral("LinkLabel%1").arg(i + 1));
        link->setGeometry(100 + column * 200, top + row * 24, 190, 22);
        LinkLabels << link;
    }
    Memo1 = new QPlainTextEdit(QString::fromUtf8(kTerms), this);
    Memo1->setGeometry(20, 250, 560, 230);
    Memo1->setReadOnly(true);
}

void TbqxxForm::LinkLabelClick(int index) {
    if (index < 0 || index >= Links().size()) return;
    ui::ShellOpen(Links()[index].target);  // the result is ignored, as a click on a link is
}
