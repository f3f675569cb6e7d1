#pragma once

class QCoreApplication;

namespace app {

// Loads Qt's own translations into the program's language (Simplified Chinese), so the
// standard dialogs (print, page set-up, file choosers) speak it like every other window.
// The translators go with the application. False when the translation files are not
// installed; the dialogs then stay in Qt's English.
bool installQtTranslations(QCoreApplication& application);

}  // namespace app
