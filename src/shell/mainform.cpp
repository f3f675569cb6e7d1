/*
 * Builds the main window from static tables and routes its commands through a registry of
 * functions keyed by handler name. Navigation rows become buttons, tiles and menu items, and a
 * click looks its handler up and runs it, showing data-access errors to the operator. Openers must
 * be registered before the window is constructed, because the build steps connect and enable a
 * control only if its opener is found at that moment. The category bar switches sub-panels without
 * using the registry. The exit panel and the close box share one confirmation and backup, and
 * closing_ keeps that from running twice.
 */
#include "shell/mainform.h"

#include "common/autobackup.h"
#include "common/rights.h"
#include "os/files.h"
#include "os/jpeg.h"
#include "os/programfolder.h"
#include "shell/loginform.h"
#include "shell/modules.h"
#include "shell/reloginform.h"
#include "shell/userinfoform.h"
#include "ui/colors.h"
#include "ui/messagebox.h"
#include "ui/shellopen.h"
#include "ui/togglepanel.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>

TmainForm* mainForm = nullptr;

namespace {

// One panel of the category bar. The strings are UTF-8 literals and are converted with fromUtf8
// when the widgets are built.
struct Category {
    const char* panel;
    const char* caption;
    // The x position inside Panel1. Panels are 60 wide and the entries step by 62 (4, 66, 128
    // ...), which leaves a 2-pixel gap; the last one ends at 686 + 60 = 746, inside the 750-pixel
    // bar.
    int left;
    const char* subPanel;  // empty for the action panels
    // Fill of the sub-panel's inner area. The action panels leave it default because
    // buildSubPanels skips them.
    QColor inner;
};

// The panel and subPanel names are keys: navigation rows refer to them by the same spelling, so a
// renamed entry must be changed in both tables.
const Category kCategories[] = {
    {"Panel2", "档案设置", 4, "Panel18", QColor(128, 128, 0)},   {"Panel11", "采购管理", 66, "Panel15", QColor(0, 128, 0)},
    {"Panel3", "销售管理", 128, "Panel27", QColor(0, 255, 255)}, {"Panel4", "仓库管理", 190, "Panel33", QColor(0, 255, 0)},
    {"Panel5", "钱流管理", 252, "Panel41", QColor(255, 255, 0)}, {"Panel6", "查询统计", 314, "Panel48", QColor(0, 0, 255)},
    {"Panel7", "帐务分析", 376, "Panel57", QColor(0, 0, 255)},   {"Panel8", "系统维护", 438, "Panel67", QColor(128, 128, 0)},
    {"Panel9", "系统信息", 500, "Panel73", QColor(255, 255, 0)}, {"Panel60", "用户信息", 562, "", QColor()},
    {"Panel78", "换班登录", 624, "", QColor()},                  {"Panel10", "退出系统", 686, "", QColor()},
};

// The name is the key that a navigation row gives in its menu field.
struct TopMenu {
    const char* name;
    const char* caption;
};
// The array order is the order of the menus on the menu bar.
const TopMenu kTopMenus[] = {{"N1", "档案设置"}, {"N74", "采购管理"}, {"N3", "销售管理"}, {"N4", "仓库管理"},
                             {"N2", "钱流管理"}, {"N5", "查询统计"}, {"N6", "帐务分析"}, {"N7", "系统维护"},
                             {"N8", "系统信息"}};
// The document-query submenus of 查询统计.
const TopMenu kQuerySubmenus[] = {{"N79", "采购类单据查询修改"}, {"N44", "销售类单据查询修改"},
                                  {"N45", "货物进出类单据查询修改"}, {"N46", "钱流管理类单据查询修改"}};

// The name prefix alone decides the widget: "Panel50" becomes a toggle panel, "BitBtn1" a push
// button.
bool isTile(const QString& control) { return control.startsWith(QLatin1String("Panel")); }

// A tile of the query panel: a small picture and one or two lines of text.
class Tile : public ui::TogglePanel {
public:
    // The base gets an empty caption because the text is drawn by a child label beside the mark. A
    // " / " in the caption becomes a line break, so "销售类数据 / 综合查询" is shown on two lines.
    Tile(const QString& caption, const QColor& mark, QWidget* parent) : ui::TogglePanel(QString(), parent), mark_(mark) {
        setFixedSize(134, 36);
        setColor(ui::colors::light3D());
        auto* label = new QLabel(QString(caption).replace(QStringLiteral(" / "), QStringLiteral("\n")), this);
        label->setGeometry(40, 0, 92, 36);
        // Lets a click on the text reach the tile, whose clicked signal runs the opener.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // The base paints first, so the mark lies on top of its background. A disabled tile gets a
    // grey mark instead of its colour.
    void paintEvent(QPaintEvent* event) override {
        ui::TogglePanel::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(isEnabled() ? mark_ : QColor(180, 180, 180));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRect(3, 2, 32, 32), 6, 6);
    }

private:
    QColor mark_;
};

}  // namespace

// Built on the first call and kept until the program ends, so references and pointers to its rows
// stay valid. Row order is display order, both down a sub-panel and within a menu. A row with an
// empty control yields only a menu item, and one with an empty menuItem only a control. The
// Panel16 row names Panel12, which is no category's sub-panel, so its control comes from
// buildCorner.
const QList<TmainForm::Navigation>& TmainForm::NavigationTable() {
    static const QList<Navigation> table = {
        {"BitBtn1", "往来单位设置", "N1", "N11", "往来单位设置", "Panel18", "往来单位设置", "BitBtn1Click"},
        {"BitBtn2", "货品档案设置", "N1", "N13", "货品档案设置", "Panel18", "货品档案设置", "BitBtn2Click"},
        {"BitBtn3", "仓库设置", "N1", "N14", "仓库设置", "Panel18", "仓库设置", "BitBtn3Click"},
        {"BitBtn4", "工作人员设置", "N1", "N15", "工作人员设置", "Panel18", "工作人员设置", "BitBtn4Click"},
        {"BitBtn5", "银行帐户设置", "N1", "N16", "银行帐户设置", "Panel18", "银行帐户设置", "BitBtn5Click"},
        {"BitBtn6", "费用类型设置", "N1", "N17", "费用类型设置", "Panel18", "费用类型设置", "BitBtn6Click"},
        {"BitBtn7", "其它收入设置", "N1", "N9", "其它收入设置", "Panel18", "其它收入设置", "BitBtn7Click"},
        {"BitBtn8", "期初库存设置", "N1", "N12", "期初库存设置", "Panel18", "期初库存设置", "BitBtn8Click"},
        {"BitBtn34", "采购订货", "N74", "N75", "采购订货管理", "Panel15", "采购订货管理", "BitBtn34Click"},
        {"BitBtn35", "采购收货", "N74", "N76", "采购收货管理", "Panel15", "采购收货管理", "BitBtn35Click"},
        {"BitBtn36", "入库管理", "N74", "N77", "采购入库管理", "Panel15", "采购入库管理", "BitBtn36Click"},
        {"BitBtn37", "采购付款", "N74", "N78", "采购付款管理", "Panel15", "采购付款管理", "BitBtn37Click"},
        {"BitBtn9", "报价单管理", "N3", "N18", "报价单管理", "Panel27", "销售报价单管理", "BitBtn9Click"},
        {"BitBtn10", "销售订单管理", "N3", "N19", "销售订单管理", "Panel27", "销售订单管理", "BitBtn10Click"},
        {"BitBtn11", "销售开单管理", "N3", "N20", "销售开单管理", "Panel27", "销售开单管理", "BitBtn11Click"},
        {"BitBtn12", "销售收款管理", "N3", "N21", "销售收款管理", "Panel27", "销售收款管理", "BitBtn12Click"},
        {"BitBtn22", "入库管理", "N4", "N22", "入库管理", "Panel33", "货品入库管理", "BitBtn22Click"},
        {"BitBtn23", "出库管理", "N4", "N23", "出库管理", "Panel33", "货品出库管理", "BitBtn23Click"},
        {"BitBtn24", "退库管理", "N4", "N24", "退库管理", "Panel33", "货品退库管理", "BitBtn24Click"},
        {"BitBtn25", "借出归还", "N4", "N25", "借出归还", "Panel33", "货品借出与归还管理", "BitBtn25Click"},
        {"BitBtn26", "货品调库", "N4", "N26", "货品调库", "Panel33", "货品调库管理", "BitBtn26Click"},
        {"BitBtn27", "盘点清理", "N4", "N27", "盘点清理", "Panel33", "货品盘点清理管理", "BitBtn27Click"},
        {"BitBtn28", "一般费用", "N2", "N28", "一般费用", "Panel41", "一般费用管理", "BitBtn28Click"},
        {"BitBtn29", "其它收入", "N2", "N29", "其它收入", "Panel41", "其它收入管理", "BitBtn29Click"},
        {"BitBtn30", "应付帐款", "N2", "N30", "应付帐款", "Panel41", "应付帐款管理", "BitBtn30Click"},
        {"BitBtn31", "应收帐款", "N2", "N31", "应收帐款", "Panel41", "应收帐款管理", "BitBtn31Click"},
        {"BitBtn32", "银行结算", "N2", "N32", "银行结算", "Panel41", "银行结算管理", "BitBtn32Click"},
        {"BitBtn33", "现金结算", "N2", "N56", "现金结算", "Panel41", "现金结算管理", "BitBtn33Click"},
        {"Panel50", "仓库库存查询", "N5", "N33", "仓库库存查询", "Panel48", "仓库库存查询", "Panel50Click"},
        // The document-query items call the document selector's own buttons, which check their rights.
        {"", "", "N79", "N80", "采购订货单据查询修改", "", "", "TdjcxxgdyForm.BitBtn17Click"},
        {"", "", "N79", "N81", "采购收货单据查询修改", "", "", "TdjcxxgdyForm.BitBtn18Click"},
        {"", "", "N79", "N82", "采购入库单据查询修改", "", "", "TdjcxxgdyForm.BitBtn19Click"},
        {"", "", "N44", "N47", "销售订单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn14Click"},
        {"", "", "N44", "N57", "销售单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn15Click"},
        {"", "", "N44", "N58", "销售收款单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn16Click"},
        {"", "", "N45", "N59", "入库单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn7Click"},
        {"", "", "N45", "N60", "出库单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn8Click"},
        {"", "", "N45", "N61", "退库单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn9Click"},
        {"", "", "N45", "N62", "借货单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn10Click"},
        {"", "", "N45", "N63", "还货单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn11Click"},
        {"", "", "N45", "N64", "调库单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn12Click"},
        {"", "", "N45", "N65", "盘点单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn13Click"},
        {"", "", "N46", "N66", "一般费用单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn1Click"},
        {"", "", "N46", "N67", "其它收入单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn2Click"},
        {"", "", "N46", "N68", "应付帐款单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn3Click"},
        {"", "", "N46", "N69", "应收帐款单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn4Click"},
        {"", "", "N46", "N70", "银行结算单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn5Click"},
        {"", "", "N46", "N71", "现金结算单查询修改打印", "", "", "TdjcxxgdyForm.BitBtn6Click"},
        {"Panel53", "单据查询 / 修改打印", "", "", "", "Panel48", "", "Panel53Click"},
        {"Panel21", "采购类数据 / 综合查询", "N5", "N83", "采购类数据综合查询", "Panel48", "采购类数据综合查询", "Panel21Click"},
        {"Panel54", "销售类数据 / 综合查询", "N5", "N37", "销售类数据综合查询", "Panel48", "销售类数据综合查询", "Panel54Click"},
        {"Panel55", "货物进出数据 / 综合查询", "N5", "N36", "货物进出类数据综合查询", "Panel48", "货物进出类数据综合查询", "Panel55Click"},
        {"Panel56", "钱流管理数据 / 综合查询", "N5", "N39", "钱流管理类数据综合查询", "Panel48", "钱流管理类数据综合查询", "Panel56Click"},
        {"Panel63", "销售情况日报表", "N6", "N34", "销售情况日报表", "Panel57", "销售情况日报表管理", "Panel63Click"},
        {"Panel66", "销售情况月报表", "N6", "N35", "销售情况月报表", "Panel57", "销售情况月报表管理", "Panel66Click"},
        {"Panel62", "货物进出日报表", "N6", "N40", "货物进出日报表", "Panel57", "货物进出日报表管理", "Panel62Click"},
        {"Panel65", "货物进出月报表", "N6", "N41", "货物进出月报表", "Panel57", "货物进出月报表管理", "Panel65Click"},
        {"Panel61", "钱流管理日记帐", "N6", "N42", "钱流管理日记帐", "Panel57", "钱流日记帐管理", "Panel61Click"},
        {"Panel64", "钱流管理月记帐", "N6", "N43", "钱流管理月记帐", "Panel57", "钱流月记帐管理", "Panel64Click"},
        {"Panel51", "仓库库存日记帐", "N6", "N38", "仓库库存日记帐", "Panel57", "仓库库存日记帐管理", "Panel51Click"},
        {"Panel52", "仓库库存月记帐", "N6", "N72", "仓库库存月记帐", "Panel57", "仓库库存月记帐管理", "Panel52Click"},
        {"BitBtn13", "权限设置", "N7", "N48", "权限设置", "Panel67", "权限设置", "BitBtn13Click"},
        {"BitBtn14", "数据备份", "N7", "N49", "数据备份", "Panel67", "数据备份", "BitBtn14Click"},
        {"BitBtn15", "数据恢复", "N7", "N50", "数据恢复", "Panel67", "数据恢复", "BitBtn15Click"},
        {"BitBtn16", "数据压缩", "N7", "N51", "数据压缩", "Panel67", "数据压缩", "BitBtn16Click"},
        {"BitBtn17", "数据清理", "N7", "N73", "数据清理", "Panel67", "数据清理", "BitBtn17Click"},
        {"BitBtn18", "版权信息", "N8", "N52", "版权信息", "Panel73", "", "BitBtn18Click"},
        {"BitBtn20", "系统介绍", "N8", "N54", "系统介绍", "Panel73", "", "BitBtn20Click"},
        {"BitBtn21", "如何开始", "N8", "N55", "如何开始", "Panel73", "", "BitBtn21Click"},
        {"Panel16", "背景图选择", "", "", "", "Panel12", "", "Panel16Click"},
        {"", "", "", "N84", "输入法", "", "", "N84Click"},
        {"Panel60", "用户信息", "", "", "", "", "", "Panel60Click"},
        {"Panel78", "换班登录", "", "", "", "", "", "Panel78Click"},
        {"Button1", "帮助", "", "", "", "", "", "Button1Click"},
        {"Panel10", "退出系统", "", "", "", "", "", "Panel10Click"},
    };
    return table;
}

// Order matters here: the window's own openers are registered first, then the widgets that look
// them up are built, and a category is selected only once the bar and the sub-panels exist.
TmainForm::TmainForm(QWidget* parent) : QMainWindow(parent), ADOQ_findgzqx(kRightsQuerySql) {
    setWindowTitle(QStringLiteral("KelvorMarbex2004"));
    setObjectName(QStringLiteral("mainForm"));
    auto* central = new QWidget(this);
    central->setAutoFillBackground(true);
    QPalette palette = central->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Dark));  // clBtnShadow
    central->setPalette(palette);
    setCentralWidget(central);
    setMinimumSize(800, 600);

    // The shell's own openers; the subsystems register theirs before this window exists.
    RegisterOpener(QStringLiteral("Panel60Click"), [this] { Panel60Click(); });
    RegisterOpener(QStringLiteral("Panel78Click"), [this] { Panel78Click(); });
    RegisterOpener(QStringLiteral("Button1Click"), [this] { Button1Click(); });
    RegisterOpener(QStringLiteral("Panel10Click"), [this] { Panel10Click(); });

    // Created before the other children of the central widget, so they are stacked above the
    // picture.
    Image5 = new QLabel(central);
    Image5->setGeometry(672, 136, 105, 105);
    Image5->setScaledContents(true);

    // Each of these steps calls FindOpener while it builds. An opener registered afterwards does
    // not connect or enable a control that was left disabled here.
    buildCategoryBar(central);
    buildSubPanels(central);
    buildCorner(central);
    buildMenu();

    Button1 = new QPushButton(QStringLiteral("帮助"), central);
    Button1->setGeometry(688, 40, 70, 25);
    controls.insert(QStringLiteral("Button1"), Button1);
    connect(Button1, &QPushButton::clicked, this, [this] { RunOpener(QStringLiteral("Button1Click")); });

    const int widths[3] = {400, 160, 300};
    const QString texts[3] = {QStringLiteral(" KelvorMarbex2004 商业进销存管理系统"), QStringLiteral(" 操作人员:"),
                              QStringLiteral(" 本软件使用单位：")};
    // The index is fixed for other methods: ShowOperatorName rewrites panel 1 and ShowCompanyName
    // panel 2.
    for (int i = 0; i < 3; ++i) {
        StatusPanels[i] = new QLabel(texts[i], this);
        StatusPanels[i]->setFixedWidth(widths[i]);
        statusBar()->addWidget(StatusPanels[i]);
    }

    // At creation the first category is chosen and its sub-panel shown.
    SelectCategory(QStringLiteral("Panel2"));
    // Has to follow SelectCategory, which applies a look to Panel11 as well; the next category
    // choice does so again.
    categoryPanels.value(QStringLiteral("Panel11"))->setColor(ui::colors::btnFace());
}

// Works in two passes. The first creates the panels and connects those with a sub-panel to
// SelectCategory; the second goes through the navigation rows and connects the action panels to
// their openers.
void TmainForm::buildCategoryBar(QWidget* central) {
    Panel1 = new ui::Panel(central);
    Panel1->setGeometry(5, 5, 750, 32);
    Panel1->setColor(QColor(166, 202, 240));  // clSkyBlue
    Panel1->setBevelInner(ui::Bevel::Lowered);
    for (const Category& c : kCategories) {
        auto* panel = new ui::TogglePanel(QString::fromUtf8(c.caption), Panel1);
        panel->setObjectName(QString::fromUtf8(c.panel));
        panel->setGeometry(c.left, 3, 60, 25);
        ui::applyLook(*panel, ui::normalLook(ui::colors::light3D()));
        categoryPanels.insert(panel->objectName(), panel);
        // A copy for the lambda to capture by value, since the connection outlives the loop.
        const QString name = panel->objectName();
        if (*c.subPanel) connect(panel, &ui::TogglePanel::clicked, this, [this, name] { SelectCategory(name); });
    }
    for (const Navigation& n : NavigationTable()) {
        // Null for rows whose control is not on the bar. Only Panel60, Panel78 and Panel10 match,
        // so only these three enter controls from here.
        ui::TogglePanel* panel = categoryPanels.value(n.control);
        if (panel && FindOpener(n.handler))
            connect(panel, &ui::TogglePanel::clicked, this, [this, h = n.handler] { RunOpener(h); });
        if (panel) controls.insert(n.control, panel);
    }
    // These shortcuts can be filled only after the first loop has put the panels into the hash.
    Panel10 = categoryPanels.value(QStringLiteral("Panel10"));
    Panel60 = categoryPanels.value(QStringLiteral("Panel60"));
    Panel78 = categoryPanels.value(QStringLiteral("Panel78"));
    ui::makePressPanel(Panel60);
}

// Makes one hidden frame per category and fills it with the navigation rows that name it, top to
// bottom. The height follows the row count, so adding a row to the table needs no change here.
void TmainForm::buildSubPanels(QWidget* central) {
    for (const Category& c : kCategories) {
        if (!*c.subPanel) continue;
        const QString name = QString::fromUtf8(c.subPanel);
        // Holds pointers into the static table, which is not changed after it is built.
        QList<const Navigation*> rows;
        for (const Navigation& n : NavigationTable())
            if (n.subPanel == name) rows << &n;
        // Two sub-panels have their own item sizes: tiles of 134 x 36 and report panels of 110 x
        // 30. The rest use 134 x 40.
        const bool tiles = name == QLatin1String("Panel48");
        const bool reports = name == QLatin1String("Panel57");
        const int itemWidth = tiles ? 134 : (reports ? 110 : 134);
        const int itemHeight = tiles ? 36 : (reports ? 30 : 40);
        const int spacing = 4;

        auto* frame = new ui::Panel(central);  // the red frame
        frame->setObjectName(name);
        frame->setColor(QColor(255, 0, 0));
        frame->setBevelOuter(ui::Bevel::None);
        auto* inner = new ui::Panel(frame);
        inner->setColor(c.inner);
        inner->setBevelOuter(ui::Bevel::Lowered);
        const int innerWidth = itemWidth + 16;
        // The 12 extra pixels, with the spacing after the last item, give an 8-pixel margin above
        // and below. Panel18 has 8 rows: 8 * (40 + 4) + 12 = 364, the items run from 8 to 356, and
        // the frame becomes 370 high.
        const int innerHeight = int(rows.size()) * (itemHeight + spacing) + 12;
        // The offset of 3 and the 6 added to the frame's size leave a 3-pixel border showing on
        // each side.
        inner->setGeometry(3, 3, innerWidth, innerHeight);
        frame->resize(innerWidth + 6, innerHeight + 6);
        // Stays hidden and unplaced until SelectCategory moves it into position and shows it.
        frame->hide();
        subPanels.insert(name, frame);

        int top = 8;
        for (const Navigation* n : rows) {
            QWidget* control = nullptr;
            if (isTile(n->control)) {
                ui::TogglePanel* panel = tiles ? new Tile(n->caption, QColor(70, 130, 200), inner)
                                               : new ui::TogglePanel(n->caption, inner);
                if (!tiles) ui::applyLook(*panel, ui::normalLook(ui::colors::light3D()));
                // The lambda keeps the handler name, not the opener, so RunOpener looks it up
                // again at each click.
                if (FindOpener(n->handler))
                    connect(panel, &ui::TogglePanel::clicked, this, [this, h = n->handler] { RunOpener(h); });
                control = panel;
            } else {
                auto* button = new QPushButton(n->caption, inner);
                if (FindOpener(n->handler))
                    connect(button, &QPushButton::clicked, this, [this, h = n->handler] { RunOpener(h); });
                control = button;
            }
            control->setObjectName(n->control);
            control->setGeometry(8, top, itemWidth, itemHeight);
            // A row without an opener keeps its place in the layout but cannot be clicked.
            control->setEnabled(bool(FindOpener(n->handler)));
            controls.insert(n->control, control);
            top += itemHeight + spacing;
        }
    }
}

// The corner links reuse handlers of navigation rows: the handler name is sameAs plus "Click", so
// Panel13 runs "BitBtn18Click", just as the button BitBtn18 and menu item N52 do. A renamed
// handler in the table must be followed here.
void TmainForm::buildCorner(QWidget* central) {
    Panel12 = new ui::Panel(central);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    Panel12->resize(77, 124);
    Panel12->setColor(ui::colors::light3D());
    struct Corner {
        const char* panel;
        const char* caption;
        const char* sameAs;  // the navigation row whose handler it runs
    };
    const Corner corners[] = {{"Panel13", "版权信息", "BitBtn18"}, {"Panel16", "背景图选择", "Panel16"},
                              {"Panel17", "系统介绍", "BitBtn20"}, {"Panel59", "如何开始", "BitBtn21"}};
    // Four links of height 22 at a step of 29 start at 6, 35, 64 and 93, and the last ends at 115
    // within the 124-pixel panel.
    int top = 6;
    for (const Corner& c : corners) {
        auto* panel = new ui::TogglePanel(QString::fromUtf8(c.caption), Panel12);
        panel->setObjectName(QString::fromUtf8(c.panel));
        panel->setGeometry(3, top, 71, 22);
        ui::makePressPanel(panel);
        const QString handler = QString::fromUtf8(c.sameAs) + QStringLiteral("Click");
        if (FindOpener(handler)) connect(panel, &ui::TogglePanel::clicked, this, [this, handler] { RunOpener(handler); });
        panel->setEnabled(bool(FindOpener(handler)));
        controls.insert(panel->objectName(), panel);
        top += 29;
    }
    // The same offsets are used in resizeEvent; change both together. At its width of 77 the panel
    // ends 13 pixels short of the window's width.
    Panel12->move(width() - 90, height() - 210);
}

// Creates the top menus first, then adds one action per row that has a menu item. The query
// submenus are made when the first row naming them is reached, so their place inside N5 follows
// the table order.
void TmainForm::buildMenu() {
    QHash<QString, QMenu*> menus;
    for (const TopMenu& m : kTopMenus) menus.insert(QString::fromUtf8(m.name), menuBar()->addMenu(QString::fromUtf8(m.caption)));
    for (const Navigation& n : NavigationTable()) {
        if (n.menuItem.isEmpty()) continue;
        QMenu* menu = menus.value(n.menu);
        // For example, the row of N80 names menu N79, which is not known yet. It is matched in
        // kQuerySubmenus, added under N5 and stored, so the row of N81 finds it and no second
        // submenu appears.
        if (!menu && !n.menu.isEmpty()) {
            for (const TopMenu& s : kQuerySubmenus)
                if (n.menu == QLatin1String(s.name)) menu = menus.value(QStringLiteral("N5"))->addMenu(QString::fromUtf8(s.caption));
            menus.insert(n.menu, menu);
        }
        // A row with an empty menu, such as N84, goes directly onto the menu bar.
        QAction* action = menu ? menu->addAction(n.menuCaption) : menuBar()->addAction(n.menuCaption);
        action->setObjectName(n.menuItem);
        action->setEnabled(bool(FindOpener(n.handler)));
        if (FindOpener(n.handler)) connect(action, &QAction::triggered, this, [this, h = n.handler] { RunOpener(h); });
        menuItems.insert(n.menuItem, action);
    }
}

namespace {
// A static inside a function is created on first use, so openers can be registered before a main
// window exists, whatever the order of initialization.
QHash<QString, TmainForm::Opener>& openers() {
    static QHash<QString, TmainForm::Opener> table;
    return table;
}
}  // namespace

// Registering a name again replaces the earlier opener.
void TmainForm::RegisterOpener(const QString& handler, Opener opener) { openers().insert(handler, std::move(opener)); }

// Returns a copy, or an empty function for an unknown name. Callers test the result as a bool.
TmainForm::Opener TmainForm::FindOpener(const QString& handler) { return openers().value(handler); }

// The opener is held in a local copy, so it survives a change to the registry while it runs. An
// unregistered name does nothing. Only db::Error is caught; other exceptions pass through to the
// caller.
void TmainForm::RunOpener(const QString& handler) {
    const Opener opener = FindOpener(handler);
    if (!opener) return;
    try {
        opener();
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
    }
}

// Shows the sub-panel of the given category and hides the others, so at most one is visible. A
// name that belongs to no category with a sub-panel, such as "Panel60", hides them all.
void TmainForm::SelectCategory(const QString& panel) {
    // No guard against choosing the chosen panel again: the same steps run again.
    for (const Category& c : kCategories) {
        // Action panels have no entry in subPanels, so the lookup below would give a null pointer
        // for them.
        if (!*c.subPanel) continue;
        const QString name = QString::fromUtf8(c.panel);
        ui::TogglePanel* p = categoryPanels.value(name);
        QWidget* sub = subPanels.value(QString::fromUtf8(c.subPanel));
        if (name == panel) {
            ui::applyLook(*p, ui::chosenLook());
            // The bar ends at y = 5 + 32 = 37, so the sub-panel starts 3 pixels below it.
            sub->move(8, 40);
            sub->show();
            // Brings it above the picture and the other children that may overlap it.
            sub->raise();
        } else {
            ui::applyLook(*p, ui::normalLook(ui::colors::light3D()));
            sub->hide();
        }
    }
}

// Needed for the action panels, which take the chosen look in their click handlers and are skipped
// by SelectCategory, so a category choice does not reset them.
void TmainForm::SetPanelNormal(ui::Panel* panel) { ui::applyLook(*panel, ui::normalLook(ui::colors::light3D())); }

QString TmainForm::CaptionFor(const QString& companyName) {
    return QStringLiteral("KelvorMarbex2004  7.0版     用户名称：") + companyName;
}

// Sets the title and the status bar together so that both show the same name.
void TmainForm::ShowCompanyName(const QString& companyName) {
    setWindowTitle(CaptionFor(companyName));
    StatusPanels[2]->setText(QStringLiteral(" 本软件使用单位：") + companyName);
}

void TmainForm::ShowOperatorName(const QString& operatorName) {
    StatusPanels[1]->setText(QStringLiteral(" 操作人员：") + operatorName);
}

// The width and height are those of the display area, not of the picture file. The geometry is
// left unchanged when there is no picture.
void TmainForm::ShowBackground(const QString& path, int width, int height, int mode) {
    // A picture that is missing or cannot be read is skipped silently: no picture, and
    // nothing that waits for the operator at login.
    const QImage picture = path.isEmpty() || !os::fileExists(path) ? QImage() : os::loadPicture(path);
    if (picture.isNull()) {
        Image5->clear();
        return;
    }
    Image5->setPixmap(QPixmap::fromImage(picture));
    // Other modes keep the picture's own size, and the label's rectangle cuts off what does not
    // fit. The top-left alignment below makes the cut fall on the right and bottom.
    Image5->setScaledContents(mode == 2 || mode == 3);
    Image5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Adding 85, half of the 170-pixel strip, centres the picture in the space to the right of it.
    // In a 1024 x 768 window a 600 x 400 area gets x = 212 + 85 = 297 and y = (768 - 400 - 50) / 2
    // = 159.
    Image5->setGeometry((this->width() - width) / 2 + 85, (this->height() - height - 50) / 2, width, height);
}

// Keeps the corner links and the picture in place as the window changes size. The picture is only
// moved, with the size stored on LoginForm and the same formula as ShowBackground, so the two must
// agree or the picture jumps on the next resize. Without a LoginForm the size counts as 0 x 0.
void TmainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Panel12->move(width() - 90, height() - 210);
    const int w = LoginForm ? LoginForm->FPictureWidth : 0;
    const int h = LoginForm ? LoginForm->FPictureHeight : 0;
    Image5->move((width() - w) / 2 + 85, (height() - h - 50) / 2);
}

// Reads the record again at each opening, so the fields start from stored values. If the query
// throws, RunOpener reports it and the window is not shown.
void TmainForm::Panel60Click() {
    ADODS_userinfo.open();
    const char* columns[] = {"用户名称", "联系电话", "电子邮箱", "公司网址", "联系地址"};
    // Paired with columns by index; both arrays and the loop bound must change together.
    QLineEdit* edits[] = {userinfoForm->Edit1, userinfoForm->Edit2, userinfoForm->Edit3, userinfoForm->Edit4,
                          userinfoForm->Edit5};
    for (int i = 0; i < 5; ++i) edits[i]->setText(ADODS_userinfo.fieldByName(QString::fromUtf8(columns[i])).asString());
    // Closed before the modal window opens, so the query is not held open while the operator works
    // in it.
    ADODS_userinfo.close();
    userinfoForm->ShowModal();
}

// Refills the operator list and clears Edit1 before showing the window, so nothing from an earlier
// opening remains. An error while filling the list leaves the window unopened.
void TmainForm::Panel78Click() {
    ui::applyLook(*Panel78, ui::chosenLook());
    FillOperatorList(reloginForm->ComboBox1, reloginForm->ADODS_users);
    reloginForm->Edit1->clear();
    reloginForm->ShowModal();
}

// The help file is expected in the program folder, and a missing one is reported instead of being
// passed to the shell.
void TmainForm::Button1Click() {
    const QString help = os::programFolder() + QStringLiteral("/help.chm");
    if (!os::fileExists(help)) {
        ui::ShowError(QStringLiteral("帮助文件不存在！"));
        return;
    }
    ui::ShellOpen(help);
}

// A refusal returns before anything has changed. After a yes the backup runs while the window is
// still open, and its failure is shown but does not stop the exit.
bool TmainForm::ConfirmExit() {
    if (!ui::Confirm(QStringLiteral("您确定退出本系统吗？"), ui::kProductCaption)) return false;
    exitConfirmed_ = true;
    // Quiet unless the day's copy could not be made; the exit goes on.
    const QString backupFailure = BackupOnExit();
    if (!backupFailure.isEmpty()) ui::ShowError(backupFailure);
    return true;
}

// The chosen look is put on before the question and taken off again if the operator declines.
void TmainForm::Panel10Click() {
    ui::applyLook(*Panel10, ui::chosenLook());
    if (!ConfirmExit()) {
        SetPanelNormal(Panel10);
        return;
    }
    // Must be set before close(), which leads to closeEvent; otherwise the question and the backup
    // would come a second time.
    closing_ = true;
    close();
    if (LoginForm) LoginForm->close();
}

// Handles the close box. When Panel10Click has already confirmed, closing_ is set and the event is
// accepted at once; that path closes LoginForm itself.
void TmainForm::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    if (!ConfirmExit()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    // Set before LoginForm is closed, so a further close event for this window is accepted without
    // asking again.
    closing_ = true;
    event->accept();
    if (LoginForm) LoginForm->close();
}
