// Qt's own dialogs speak the program's language once the start-up loaded its translations.
#include "app/translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <QLabel>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// One character from the basic CJK block is enough, so a mixed text such as "取消(C)" counts: its
// first character, 0x53d6, lies in the range. Empty text, Latin letters and Chinese punctuation
// alone do not count.
bool hasChinese(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff) return true;
    return false;
}

// Searches the whole widget tree below the dialog. Buttons without text are left out, as they
// would fail a check for Chinese without being untranslated.
QStringList buttonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QPushButton* b : dialog.findChildren<QPushButton*>())
        if (!b->text().isEmpty()) texts << b->text();
    return texts;
}

// A label that is not found gives an empty string, which hasChinese() rejects.
QString labelText(const QWidget& dialog, const char* name) {
    const auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

// Loads the translations for one test and takes them away afterwards.
class TranslationsTest : public ::testing::Test {
protected:
    // Runs before a test builds its dialog, so the texts are already translated on construction. A
    // failure here skips the test body.
    void SetUp() override { ASSERT_TRUE(app::installQtTranslations(*qApp)) << "qt6-translations-l10n missing"; }
    void TearDown() override {
        // A translator takes itself out of the application when it is deleted, so later tests see
        // Qt's source texts again.
        qDeleteAll(qApp->findChildren<QTranslator*>());
        QLocale::setDefault(locale_);
    }
    // Initialised when the fixture is constructed, before SetUp, so it holds the default locale
    // from before the translations were loaded.
    const QLocale locale_;
};

TEST_F(TranslationsTest, ThePrintDialogIsChinese) {
    // Declared before the dialog, which keeps a pointer to it, and so destroyed after it.
    QPrinter printer;
    QPrintDialog dialog(&printer);
    const QStringList texts = buttonTexts(dialog);
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.contains(QStringLiteral("取消"))) << texts.join('|').toStdString();
    for (const QString& text : texts) EXPECT_TRUE(hasChinese(text)) << text.toStdString();
    EXPECT_TRUE(hasChinese(dialog.windowTitle())) << dialog.windowTitle().toStdString();
}

TEST_F(TranslationsTest, ThePageSetupDialogIsChinese) {
    QPrinter printer;
    QPageSetupDialog dialog(&printer);
    const QStringList texts = buttonTexts(dialog);
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts) EXPECT_TRUE(hasChinese(text)) << text.toStdString();
}

TEST_F(TranslationsTest, TheFileDialogIsChinese) {
    QFileDialog dialog(nullptr, QStringLiteral("恢复数据"));
    // Only Qt's own widget dialog has the child labels looked up by object name below; a native
    // one would offer nothing to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("*.kvk (*.kvk)"));
    for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        const QString text = labelText(dialog, label);
        EXPECT_TRUE(hasChinese(text)) << label << ": " << text.toStdString();
    }
    const QStringList texts = buttonTexts(dialog);
    EXPECT_TRUE(texts.contains(QStringLiteral("取消"))) << texts.join('|').toStdString();
}

// The 类型 column of the file dialogs (restore, background picture): the type of a
// folder and of a file is Chinese like the rest of the dialog.
TEST_F(TranslationsTest, TheFileDialogNamesFolderTypesInChinese) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("backup")));
    QFile file(folder.filePath(QStringLiteral("mbx.kvk")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QFileDialog dialog(nullptr, QStringLiteral("恢复数据"), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex sub = model->index(folder.filePath(QStringLiteral("backup")));
    const QModelIndex kvk = model->index(folder.filePath(QStringLiteral("mbx.kvk")));
    // Column 2 of QFileSystemModel is the type, reached from the index of the name column in the
    // same row.
    auto typeOf = [&](const QModelIndex& i) { return model->data(i.siblingAtColumn(2)).toString(); };
    // The model gathers file details in a background thread, so the types are polled for up to
    // five seconds instead of being read at once.
    QTRY_VERIFY_WITH_TIMEOUT(!typeOf(sub).isEmpty() && !typeOf(kvk).isEmpty(), 5000);
    // A folder's type is a fixed word and is compared exactly; a file's type can include its
    // suffix, so it only has to contain Chinese.
    EXPECT_EQ(typeOf(sub).toStdString(), "文件夹");
    EXPECT_TRUE(hasChinese(typeOf(kvk))) << typeOf(kvk).toStdString();
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("类型"));
}

// A plain TEST without the fixture, so nothing installs a translator here. It relies on TearDown
// having removed those of earlier tests in the same process.
TEST(TranslationsAbsentTest, WithoutThemTheDialogsStayInEnglish) {
    // The check above is only worth something when the untranslated texts differ.
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_FALSE(hasChinese(labelText(dialog, "lookInLabel")));
}

}  // namespace
