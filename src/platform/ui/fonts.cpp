/*
 * Names the font families explicitly; the application font is copied before its families are
 * replaced, so its other attributes survive.
 */
#include "ui/fonts.h"

#include <QApplication>

namespace ui {

void applyApplicationFonts(QApplication& app) {
    QFont font = QApplication::font();
    font.setFamilies({kScreenFontFamily, kScreenFontFallback});
    app.setFont(font);
}

QFont printFont(qreal pointSize) {
    QFont font(kPrintFontFamily);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace ui
