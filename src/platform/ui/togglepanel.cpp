/*
 * Turns mouse events on a panel into pressed, released and clicked, and builds radio-like groups
 * and press panels on these signals. In a group a click sets the mode, repaints the members from
 * it and then runs the effect. The mode lives either in the group or in a field of the window, and
 * the looks are derived from it on each change.
 */
#include "ui/togglepanel.h"

#include "ui/colors.h"

#include <QMouseEvent>

namespace ui {

void TogglePanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    down_ = true;
    emit pressed();
}

void TogglePanel::mouseReleaseEvent(QMouseEvent* event) {
    // A release without a press that began here goes to the base class.
    if (event->button() != Qt::LeftButton || !down_) return QWidget::mouseReleaseEvent(event);
    down_ = false;
    emit released();
    // clicked comes after released, so a press panel has its normal look back before a click
    // handler runs. Releasing outside the panel gives no click.
    if (rect().contains(event->position().toPoint())) emit clicked();
}

PanelLook chosenLook() { return {colors::yellow(), colors::red(), Bevel::Lowered, Bevel::None}; }

PanelLook normalLook(const QColor& face) { return {face, colors::black(), Bevel::None, Bevel::Raised}; }

PanelLook lookOf(const Panel& panel) {
    return {panel.color(), panel.textColor(), panel.bevelInner(), panel.bevelOuter()};
}

void applyLook(Panel& panel, const PanelLook& look) {
    panel.setColor(look.color);
    panel.setTextColor(look.textColor);
    panel.setBevelInner(look.inner);
    panel.setBevelOuter(look.outer);
}

ToggleGroup::ToggleGroup(QObject* parent) : QObject(parent), face_(colors::btnFace()) {}

ToggleGroup::ToggleGroup(int* modeField, QObject* parent) : ToggleGroup(parent) { modeField_ = modeField; }

// Adding does not paint the panel; its look follows at the next setMode or click. The group keeps
// a plain pointer, so the panel must stay alive while the group uses it.
void ToggleGroup::add(TogglePanel* panel, int value) {
    members_.append({panel, value});
    connect(panel, &TogglePanel::clicked, this, [this, value] { click(value); });
}

TogglePanel* ToggleGroup::panel(int value) const {
    for (const Member& m : members_)
        if (m.value == value) return m.panel;
    return nullptr;
}

void ToggleGroup::click(int value) {
    if (reclick_ == Reclick::Ignore && mode() == value) return;
    setMode(value);
    // The effect runs last, so it already finds the new mode and looks.
    if (effect_) effect_(value);
}

void ToggleGroup::setMode(int value) {
    if (modeField_)
        *modeField_ = value;
    else
        ownMode_ = value;
    showLooks();
}

void ToggleGroup::showLooks() {
    const int chosen = mode();
    for (const Member& m : members_) {
        const bool isChosen = m.value == chosen;
        PanelLook look = isChosen ? chosenLook() : normalLook(face_);
        if (style_ == Style::OuterOnly) {
            // applyLook writes all four parts, so the panel's present inner bevel is copied in to
            // keep it unchanged.
            look.inner = m.panel->bevelInner();
            look.outer = isChosen ? Bevel::Lowered : Bevel::Raised;
        }
        applyLook(*m.panel, look);
    }
}

void makePressPanel(TogglePanel* panel) {
    applyLook(*panel, normalLook(colors::light3D()));
    QObject::connect(panel, &TogglePanel::pressed, panel, [panel] { applyLook(*panel, chosenLook()); });
    QObject::connect(panel, &TogglePanel::released, panel,
                     [panel] { applyLook(*panel, normalLook(colors::light3D())); });
}

}  // namespace ui
