#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace app {
namespace {

// Qt 6 asks for the file-type texts of its file dialogs ("Folder", "Drive", "%1 File")
// under the icon provider's name, while the installed translation files still carry
// them under the file dialog's: this translator answers the one from the other.
class FileTypeTexts : public QTranslator {
public:
    FileTypeTexts(const QTranslator* qtbase, QObject* parent) : QTranslator(parent), qtbase_(qtbase) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
        if (!qtbase_ || qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        QString text = qtbase_->translate(context, sourceText, disambiguation, n);
        if (text.isEmpty()) text = qtbase_->translate("QFileDialog", sourceText, nullptr, n);
        return text;
    }

private:
    QPointer<const QTranslator> qtbase_;
};

}  // namespace

bool installQtTranslations(QCoreApplication& application) {
    // The program's language, whatever the machine's locale says.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    QCoreApplication::installTranslator(new FileTypeTexts(translator, &application));
    // Texts Qt takes from the locale rather than from translations (a file's type in
    // the file dialogs, month names) follow the program's language too.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    return true;
}

}  // namespace app
