#pragma once
#include "data/query.h"

#include <QHash>
#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;
namespace ui {
class Panel;
class TogglePanel;
}

// The window the operator works from: category bar, sub-panels of buttons and tiles,
// the main menu, the corner links and the status bar. Every function opens through one
// of its handlers.
class TmainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TmainForm(QWidget* parent = nullptr);

    // One row of the navigation table: a control on a sub-panel and/or a menu item
    // that run the same handler. A row whose handler is not built is present and disabled.
    struct Navigation {
        QString control;      // "BitBtn1", "Panel50"; empty when only a menu item
        QString caption;
        QString menu;         // top-level menu ("N1"); empty when no menu item
        QString menuItem;     // "N11"
        QString menuCaption;
        QString subPanel;     // the sub-panel holding the control
        QString right;        // empty: no rights check
        QString handler;      // "BitBtn1Click": the opener run by the control and the menu item
    };
    static const QList<Navigation>& NavigationTable();

    // The openers, by handler name. Each subsystem registers the openers of its windows
    // before the main window is created; a row without one is present and disabled.
    using Opener = std::function<void()>;
    static void RegisterOpener(const QString& handler, Opener opener);
    static Opener FindOpener(const QString& handler);
    // Runs an opener as its control would: a data-access failure is told to the operator.
    void RunOpener(const QString& handler);

    // Category bar.
    ui::Panel* Panel1;
    QHash<QString, ui::TogglePanel*> categoryPanels;  // Panel2, Panel11, Panel3 ... Panel10, Panel60, Panel78
    QHash<QString, QWidget*> subPanels;               // Panel18, Panel15, ...
    QHash<QString, QWidget*> controls;                // the navigation controls by name
    QHash<QString, QAction*> menuItems;               // by name (N11, N84 ...)
    ui::TogglePanel* Panel10;  // 退出系统
    ui::TogglePanel* Panel60;  // 用户信息
    ui::TogglePanel* Panel78;  // 换班登录
    ui::Panel* Panel12;        // corner link group
    QPushButton* Button1;      // 帮助
    QLabel* Image5;            // background picture
    QLabel* StatusPanels[3];

    db::Query ADOQ_findgzqx;
    db::Query ADODS_userinfo{QStringLiteral("select * from [用户信息]")};

    // Category panels: chosen look, the category's sub-panel shown at (8, 40).
    void SelectCategory(const QString& panel);
    void Panel10Click();
    void Panel60Click();
    void Panel78Click();
    void Button1Click();

    // Shared with the login, the company-information and the shift-change windows.
    void ShowCompanyName(const QString& companyName);
    void ShowOperatorName(const QString& operatorName);
    // The background picture centred right of the 170-pixel strip; mode 1 crops, 2 and 3 stretch.
    void ShowBackground(const QString& path, int width, int height, int mode);
    void SetPanelNormal(ui::Panel* panel);

    // The caption text after login: "KelvorMarbex2004  7.0版     用户名称：" + name.
    static QString CaptionFor(const QString& companyName);

    // Whether the operator's exit was confirmed (for the close box).
    bool exitConfirmed() const { return exitConfirmed_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildCategoryBar(QWidget* central);
    void buildSubPanels(QWidget* central);
    void buildMenu();
    void buildCorner(QWidget* central);
    // The exit question; true when the program ends.
    bool ConfirmExit();

    bool exitConfirmed_ = false;
    bool closing_ = false;
};

extern TmainForm* mainForm;
