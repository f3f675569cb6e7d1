// Qt's own dialogs speak the program's language once the start-up loaded its translations.
#include "app/translations.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

bool hasChinese(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff) return true;
    return false;
}

QStringList buttonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QPushButton* b : dialog.findChildren<QPushButton*>())
        if (!b->text().isEmpty()) texts << b->text();
    return texts;
}

QString labelText(const QWidget& dialog, const char* name) {
    const auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

// Loads the translations for one test and takes them away afterwards.
class TranslationsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app::installQtTranslations(*qApp)) << "qt6-translations-l10n missing"; }
    void TearDown() override { qDeleteAll(qApp->findChildren<QTranslator*>()); }
};

TEST_F(TranslationsTest, ThePrintDialogIsChinese) {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    const QStringList texts = buttonTexts(dialog);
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
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("*.kvk (*.kvk)"));
    for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        const QString text = labelText(dialog, label);
        EXPECT_TRUE(hasChinese(text)) << label << ": " << text.toStdString();
    }
    const QStringList texts = buttonTexts(dialog);
    EXPECT_TRUE(texts.contains(QStringLiteral("取消"))) << texts.join('|').toStdString();
}

TEST(TranslationsAbsentTest, WithoutThemTheDialogsStayInEnglish) {
    // The check above is only worth something when the untranslated texts differ.
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_FALSE(hasChinese(labelText(dialog, "lookInLabel")));
}

}  // namespace
