/*
 * Lays out the document selector from a table of groups and turns a button's number into the name
 * of an opener. A click passes that name to the main window, which runs what was registered under
 * it; this window knows neither rights nor browsers. The same names decide which buttons are
 * enabled, checked at construction and again at each showing.
 */
#include "browse/djcxxgdyform.h"

#include "shell/mainform.h"
#include "ui/panel.h"

#include <QLabel>
#include <QPushButton>

TdjcxxgdyForm* djcxxgdyForm = nullptr;

namespace {

struct Group {
    const char* panel;
    int top, height;
    const char* caption;
    int buttonWidth;
    // Rows of buttons: number and caption.
    QList<QList<std::pair<int, const char*>>> rows;
};

// The numbers must cover 1 to 19 without a gap or a repeat: enableButtons() uses the button of
// each number without a null test.
const QList<Group>& Groups() {
    static const QList<Group> groups = {
        {"Panel4", 5, 70, "采购类单据", 169,
         {{{17, "采购订货单查询修改打印"}, {18, "采购收货单查询修改打印"}, {19, "采购入库单查询修改打印"}}}},
        {"Panel1", 81, 70, "销售类单据", 169,
         {{{14, "销售订单查询修改打印"}, {15, "销售单查询修改打印"}, {16, "销售收款单查询修改打印"}}}},
        {"Panel2", 157, 130, "货物进出类单据", 156,
         {{{7, "入库单查询修改打印"}, {8, "出库单查询修改打印"}, {9, "退库单查询修改打印"}},
          {{10, "借货单查询修改打印"}, {11, "还货单查询修改打印"}, {12, "调库单查询修改打印"}},
          {{13, "盘点单据查询修改打印"}}}},
        {"Panel3", 293, 100, "钱流管理类单据", 169,
         {{{1, "一般费用查询修改打印"}, {2, "其它收入查询修改打印"}, {3, "应付帐款查询修改打印"}},
          {{4, "应收帐款查询修改打印"}, {5, "银行结算查询修改打印"}, {6, "现金结算查询修改打印"}}}},
    };
    return groups;
}

}  // namespace

TdjcxxgdyForm::TdjcxxgdyForm(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("djcxxgdyForm"));
    setWindowTitle(QStringLiteral("单据查询、修改、打印"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFixedBorder(560, 398);
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(14);
    setFont(f);

    for (const Group& g : Groups()) {
        auto* panel = new ui::Panel(this);
        panel->setObjectName(QString::fromUtf8(g.panel));
        panel->setGeometry(4, g.top, 551, g.height);
        panel->setBevelInner(ui::Bevel::Raised);
        panel->setBevelOuter(ui::Bevel::Lowered);
        auto* caption = new QLabel(QString::fromUtf8(g.caption), panel);
        QFont cf(QStringLiteral("楷体_GB2312"));
        cf.setPixelSize(19);
        cf.setBold(true);
        caption->setFont(cf);
        caption->setStyleSheet(QStringLiteral("color: rgb(0,128,0);"));
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(0, 4, 551, 24);
        int top = 34;
        for (const auto& row : g.rows) {
            const int gap = 12;
            // Centres the row in the panel's 551 pixels. Three buttons of 169 with two gaps of 12
            // make 531, so the row starts at 10; a single button of 156 starts at 197.
            const int width = int(row.size()) * g.buttonWidth + (int(row.size()) - 1) * gap;
            int left = (551 - width) / 2;
            for (const auto& [number, text] : row) {
                auto* button = new QPushButton(QString::fromUtf8(text), panel);
                button->setObjectName(QStringLiteral("BitBtn%1").arg(number));
                button->setGeometry(left, top, g.buttonWidth, 25);
                button->setStyleSheet(QStringLiteral("color: rgb(128,0,0);"));
                connect(button, &QPushButton::clicked, this, [this, n = number] { BitBtnClick(n); });
                buttons_[number] = button;
                left += g.buttonWidth + gap;
            }
            // Buttons are 25 high, which leaves 6 between rows. A third row ends at 34 + 62 + 25 =
            // 121, inside the 130 of its panel.
            top += 31;
        }
        // A name other than the first three falls through to Panel4, so a further group would need
        // its own branch.
        const QString name = panel->objectName();
        if (name == QLatin1String("Panel1")) Panel1 = panel;
        else if (name == QLatin1String("Panel2")) Panel2 = panel;
        else if (name == QLatin1String("Panel3")) Panel3 = panel;
        else Panel4 = panel;
    }
    enableButtons();
}

QString TdjcxxgdyForm::HandlerOf(int button) { return QStringLiteral("TdjcxxgdyForm.BitBtn%1Click").arg(button); }

void TdjcxxgdyForm::BitBtnClick(int button) {
    // Without a main window the click does nothing.
    if (mainForm) mainForm->RunOpener(HandlerOf(button));
}

void TdjcxxgdyForm::enableButtons() {
    // Numbers start at 1; element 0 of the array stays null and is skipped.
    for (int n = 1; n <= 19; ++n) buttons_[n]->setEnabled(bool(TmainForm::FindOpener(HandlerOf(n))));
}

void TdjcxxgdyForm::showEvent(QShowEvent* event) {
    // Repeated here so that openers registered since construction count too.
    enableButtons();
    ui::Form::showEvent(event);
}
