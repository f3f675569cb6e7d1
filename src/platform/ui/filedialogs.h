#pragma once
#include <QString>

#include <functional>

namespace ui {

// Every file chooser of the program goes through here. Returns the chosen file's full
// path, or an empty text when the operator chose none.
// filter: Qt's filter syntax, entries separated by ";;" ("图片 (*.bmp *.jpg);;*.ico (*.ico)").
QString ChooseOpenFile(const QString& caption, const QString& folder, const QString& filter);

// Tests replace the chooser: the hook sees what would be asked and returns the answer.
using OpenFileHook = std::function<QString(const QString& caption, const QString& folder, const QString& filter)>;
void setOpenFileHook(OpenFileHook hook);  // an empty hook restores the real chooser

}  // namespace ui
