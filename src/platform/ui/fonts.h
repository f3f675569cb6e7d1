#pragma once
#include <QFont>
#include <QString>

class QApplication;

namespace ui {

// The screen face: named explicitly, so that Han text is not drawn in the Japanese
// variant that fontconfig would otherwise choose.
inline const QString kScreenFontFamily = QStringLiteral("Noto Sans CJK SC");
inline const QString kScreenFontFallback = QStringLiteral("WenQuanYi Micro Hei");
// The face of printed pages; it keeps the text of PDF output extractable.
inline const QString kPrintFontFamily = QStringLiteral("WenQuanYi Micro Hei");

// Sets the application font to the Chinese screen face, keeping its size.
void applyApplicationFonts(QApplication& app);

// The printing face at the given size in points.
QFont printFont(qreal pointSize = 9);

}  // namespace ui
