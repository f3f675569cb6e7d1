/*
 * Reads the application palette's Active group at each call, so a colour is the same in an
 * inactive window.
 */
#include "ui/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace ui::colors {

QColor btnFace() { return QGuiApplication::palette().color(QPalette::Active, QPalette::Button); }
QColor light3D() { return QGuiApplication::palette().color(QPalette::Active, QPalette::Midlight); }
QColor infoBk() { return QGuiApplication::palette().color(QPalette::Active, QPalette::ToolTipBase); }

}  // namespace ui::colors
