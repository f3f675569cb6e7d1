#pragma once
#include "ui/panel.h"

#include <QList>
#include <QObject>

#include <functional>

namespace ui {

// A panel that reacts to the mouse: pressed on the left button going down, released
// and (when released over it) clicked.
class TogglePanel : public Panel {
    Q_OBJECT
public:
    using Panel::Panel;

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool down_ = false;
};

// How a panel of a toggle group looks.
struct PanelLook {
    QColor color;
    QColor textColor;
    Bevel inner = Bevel::None;
    Bevel outer = Bevel::Raised;
    bool operator==(const PanelLook&) const = default;
};

// Chosen: yellow, red text, inner bevel lowered, no outer bevel.
PanelLook chosenLook();
// Normal: the face colour (button face unless the group says 3-D light), black text,
// no inner bevel, outer bevel raised.
PanelLook normalLook(const QColor& face);
PanelLook lookOf(const Panel& panel);
void applyLook(Panel& panel, const PanelLook& look);

// A group of panels acting as radio buttons or tabs over a mode field.
class ToggleGroup : public QObject {
    Q_OBJECT
public:
    enum class Reclick {
        Ignore,   // clicking the value the mode already holds does nothing
        Reapply,  // it runs the effect again
    };
    enum class Style {
        Bevels,     // chosen: inner lowered, outer none; normal: inner none, outer raised
        OuterOnly,  // only the outer bevel changes (lowered when chosen); the inner stays
    };
    using Effect = std::function<void(int value)>;

    // The mode is kept by the group (groups without a mode field of their own).
    explicit ToggleGroup(QObject* parent = nullptr);
    // The mode is the window's field; it must outlive the group.
    explicit ToggleGroup(int* modeField, QObject* parent = nullptr);

    void setReclick(Reclick reclick) { reclick_ = reclick; }
    void setStyle(Style style) { style_ = style; }
    void setFaceColor(const QColor& face) { face_ = face; }  // the normal look's colour
    // What a click does after the mode and looks have changed (the handler's effect).
    void setEffect(Effect effect) { effect_ = std::move(effect); }

    void add(TogglePanel* panel, int value);

    // A click on the panel of the value: unless it is already chosen (and the group
    // does not re-apply), the mode takes the value, the looks follow, then the effect.
    void click(int value);
    // The mode takes the value and the looks follow, without the effect (openers).
    void setMode(int value);
    int mode() const { return modeField_ ? *modeField_ : ownMode_; }
    TogglePanel* panel(int value) const;

private:
    struct Member {
        TogglePanel* panel;
        int value;
    };
    void showLooks();

    int ownMode_ = -1;
    int* modeField_ = nullptr;
    Reclick reclick_ = Reclick::Ignore;
    Style style_ = Style::Bevels;
    QColor face_;
    Effect effect_;
    QList<Member> members_;
};

// A "press" panel: the chosen look while the mouse button is down, the normal look
// (3-D light) when it is released; its clicked() signal opens the window.
void makePressPanel(TogglePanel* panel);

}  // namespace ui
