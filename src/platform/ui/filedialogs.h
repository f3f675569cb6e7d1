#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace ui {

// The program's one file-open chooser: the file the operator picked, or an empty text
// when he cancelled. The filter is in the platform's "*.kvk|*.kvk" form (description,
// bar, patterns separated by ";").
QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

// Tests replace the chooser: the hook gets the folder and the filter and answers with
// the chosen file (empty for a cancel).
using OpenFileHook = std::function<QString(const QString& folder, const QString& filter)>;
void setOpenFileHook(OpenFileHook hook);  // an empty hook restores the real chooser

}  // namespace ui
