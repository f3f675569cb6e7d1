#pragma once
#include <QColor>

// The colours the windows use, by their names in the window designs. The system
// colours (button face, 3-D light, tooltip background) come from the application's
// palette, so they follow the desktop's style.
namespace ui::colors {

inline QColor yellow() { return {255, 255, 0}; }
inline QColor red() { return {255, 0, 0}; }
inline QColor black() { return {0, 0, 0}; }
inline QColor green() { return {0, 128, 0}; }
inline QColor moneyGreen() { return {192, 220, 192}; }

QColor btnFace();  // QPalette::Button
QColor light3D();  // QPalette::Midlight
QColor infoBk();   // QPalette::ToolTipBase

// Grid painting.
inline QColor stripeOdd() { return {255, 220, 200}; }      // odd record numbers
inline QColor gridLine() { return {255, 150, 50}; }        // bottom and right cell edges
inline QColor selectedCell() { return {50, 255, 50}; }
inline QColor selectedText() { return {255, 50, 50}; }
inline QColor lineNumberColumn() { return {166, 202, 240}; }  // $F0CAA6 of the line grids

}  // namespace ui::colors
