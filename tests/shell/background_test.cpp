// Background picture: chosen through the chooser, previewed, shown on the main window
// and stored in the company row; the next login shows it the same way.
#include "shell_fixture.h"

#include "data/query.h"
#include "os/programfolder.h"
#include "shell/backselectform.h"
#include "shell/mainform.h"
#include "support/hostilepictures.h"
#include "ui/filedialogs.h"
#include "ui/togglepanel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

using testing_support::ShellTest;

// The file chooser is replaced by a hook, so a test decides which path the operator picks. The
// background window is opened through the main form's corner panel and worked on while it is
// shown; the tests then compare its fields and preview, the main window's picture and the stored
// company row.
class BackgroundTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The area is the window less 170 in width and 50 in height. mapped() and several expected
        // values hold 854 and 718 as fixed numbers, so another size here means changing them too.
        mainForm->resize(1024, 768);  // picture area 854 × 718
        db::Query("update [用户信息] set [用户名称]='东方贸易',[联系电话]='123',[图片路径]='',[显示方式]=2").execSQL();
        // The hook reads the answer at the moment of the call, so it can change between two
        // choices. An empty answer stands for a cancelled chooser.
        ui::setOpenFileHook([this](const QString& folder, const QString& filter) {
            asked << folder + QStringLiteral(" | ") + filter;
            return answer;
        });
    }
    void TearDown() override {
        // The hook refers to this fixture and has to be removed before the fixture is destroyed.
        ui::setOpenFileHook({});
        ShellTest::TearDown();
    }
    // Writes a plain picture of exactly this size into the test's folder and returns its path.
    QString picture(const QString& name, int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder_->file(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }
    // The answer must be set first, because the click asks the hook at once.
    void choose(const QString& path) {
        answer = path;
        BackSelectForm->BitBtn3->click();
    }
    // Opens the window as its corner panel does and runs the step while it is shown.
    void open(const std::function<void()>& step) {
        // The step is captured by reference, which works because it runs during the emit below,
        // before this function returns.
        modal->setCallback([&](QDialog* dialog) {
            EXPECT_EQ(dialog, BackSelectForm);
            step();
            return 0;
        });
        emit static_cast<ui::TogglePanel*>(mainForm->controls.value("Panel16"))->clicked();
    }
    // The stored picture row as "path|width|height|mode".
    std::string stored() {
        // One string lets a single comparison cover all four columns, for example
        // "…/mode1.bmp|240|150|1".
        return scalar("select [图片路径]||'|'||[图片宽度]||'|'||[图片高度]||'|'||[显示方式] from [用户信息]")
            .toString()
            .toStdString();
    }
    std::string storedPath() { return scalar("select [图片路径] from [用户信息]").toString().toStdString(); }

    // The file is closed when the local object goes out of scope, so the bytes are on disk when
    // the caller uses the returned path.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(folder_->file(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QString answer;
    QStringList asked;
};

// The preview is 515 × 320, with 257 and 160 as its half sizes. Multiplying before dividing keeps
// the whole-number precision. A picture of 300 × 200 gives x = 554 * 257 / 854 = 166, y = 518 *
// 160 / 718 = 115, and 180 × 89 as its size.
QRect mapped(int e1, int e2) {  // the preview of a picture area of 854 × 718
    return QRect((854 - e1) * 257 / 854, (718 - e2) * 160 / 718, e1 * 515 / 854, e2 * 320 / 718);
}

TEST_F(BackgroundTest, ChosenPictureFillsTheSizesAndThePreview) {
    const QString path = picture("small.bmp", 300, 200);
    open([&] {
        choose(path);
        EXPECT_EQ(asked, QStringList({os::programFolder() + "/背景图片 | *.bmp;*.dib;*.ico;*.jpg;*.gif|"
                                      "*.bmp;*.dib;*.ico;*.jpg;*.gif|*.bmp;*.dib|*.bmp;*.dib|*.ico|*.ico|*.jpg|*.jpg|"
                                      "*.gif|*.gif"}));
        EXPECT_TRUE(messages->empty());
        EXPECT_EQ(BackSelectForm->FPictureFile, path);
        EXPECT_EQ(BackSelectForm->Edit1->text(), "300");
        EXPECT_EQ(BackSelectForm->Edit2->text(), "200");
        EXPECT_EQ(BackSelectForm->Image1->geometry(), mapped(300, 200));
        EXPECT_FALSE(BackSelectForm->Image1->pixmap().isNull());
        BackSelectForm->BitBtn2->click();
    });
}

TEST_F(BackgroundTest, EachModeIsShownStoredAndRestoredAtTheNextLogin) {
    // The box is a pointer to member, so the table names a check box and the test takes it from
    // the window when it is needed.
    struct Case {
        QCheckBox* TBackSelectForm::*box;
        int mode;
        bool stretched;
    };
    const Case cases[] = {{&TBackSelectForm::CheckBox1, 1, false},
                          {&TBackSelectForm::CheckBox2, 2, true},
                          {&TBackSelectForm::CheckBox3, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const QString path = picture(QString("mode%1.bmp").arg(c.mode), 300, 200);
        const int a = mainForm->width() - 170, v = mainForm->height() - 50;
        open([&] {
            choose(path);
            QTest::mouseClick(BackSelectForm->*c.box, Qt::LeftButton);
            // Setting the text does not couple the fields as typing does: in mode 2 a width of 240
            // would otherwise make the height 160, but 240 × 150 is what gets stored.
            BackSelectForm->Edit1->setText("240");
            BackSelectForm->Edit2->setText("150");
            BackSelectForm->BitBtn1->click();
            EXPECT_FALSE(BackSelectForm->isVisible()) << "确定 closes the window";
        });
        EXPECT_TRUE(messages->empty()) << messages->texts().join(",").toStdString();
        EXPECT_EQ(stored(), QString("%1|240|150|%2").arg(path).arg(c.mode).toStdString());
        EXPECT_EQ(scalar("select [用户名称]||[联系电话] from [用户信息]").toString(), "东方贸易123")
            << "the company columns are left alone";
        EXPECT_EQ(count("用户信息"), 1);
        // The picture is centred in its area: x = (854 - 240) / 2 + 170 = 477 and y = (718 - 150)
        // / 2 = 284. The pixmap keeps its 300 × 200, and the label scales it in modes 2 and 3.
        EXPECT_EQ(mainForm->Image5->geometry(), QRect((a - 240) / 2 + 170, (v - 150) / 2, 240, 150));
        EXPECT_EQ(mainForm->Image5->hasScaledContents(), c.stretched);
        EXPECT_EQ(mainForm->Image5->pixmap().size(), QSize(300, 200));

        ASSERT_TRUE(login("超级用户", "8888"));
        // The size is read again after the login. At 1024 × 768 this formula gives the same 477
        // and 284 as the one above.
        const int w = mainForm->width(), h = mainForm->height();
        EXPECT_EQ(mainForm->Image5->geometry(), QRect((w - 240) / 2 + 85, (h - 150 - 50) / 2, 240, 150));
        EXPECT_EQ(mainForm->Image5->hasScaledContents(), c.stretched) << "the next login shows it the same way";
    }
}

TEST_F(BackgroundTest, ModeBoxesActAsOneChoice) {
    open([&] {
        EXPECT_TRUE(BackSelectForm->CheckBox2->isChecked()) << "proportional at start";
        QTest::mouseClick(BackSelectForm->CheckBox1, Qt::LeftButton);
        // A plain check box would be switched off by this second click, which would leave no mode
        // chosen.
        QTest::mouseClick(BackSelectForm->CheckBox1, Qt::LeftButton);
        EXPECT_TRUE(BackSelectForm->CheckBox1->isChecked()) << "a second press does not toggle it off";
        EXPECT_FALSE(BackSelectForm->CheckBox2->isChecked());
        EXPECT_FALSE(BackSelectForm->CheckBox3->isChecked());
        EXPECT_FALSE(BackSelectForm->Image1->hasScaledContents()) << "mode 1 crops the preview";
        EXPECT_EQ(BackSelectForm->Mode(), 1);
        QTest::mouseClick(BackSelectForm->CheckBox3, Qt::LeftButton);
        EXPECT_EQ(BackSelectForm->Mode(), 3);
        EXPECT_FALSE(BackSelectForm->CheckBox1->isChecked());
        EXPECT_TRUE(BackSelectForm->Image1->hasScaledContents());
        BackSelectForm->BitBtn2->click();
    });
}

TEST_F(BackgroundTest, CancelAndNoChoiceChangeNothing) {
    const QRect before = mainForm->Image5->geometry();
    const std::string row = stored();
    open([&] {
        // The window opens with no picture chosen, and a cancelled chooser must leave it so;
        // pressing 确定 then has nothing to store.
        answer.clear();  // the chooser cancelled
        BackSelectForm->BitBtn3->click();
        EXPECT_TRUE(BackSelectForm->FPictureFile.isEmpty());
        BackSelectForm->BitBtn1->click();  // no picture chosen: only closes
    });
    open([&] {
        choose(picture("cancelled.bmp", 100, 80));
        BackSelectForm->BitBtn2->click();
    });
    EXPECT_TRUE(messages->empty());
    EXPECT_EQ(stored(), row);
    EXPECT_EQ(mainForm->Image5->geometry(), before);
    EXPECT_TRUE(mainForm->Image5->pixmap().isNull());
    // Cancelling discards nothing inside the window: the choice is still there at the next
    // opening, although neither the row nor the main window has changed.
    EXPECT_EQ(BackSelectForm->FPictureFile, folder_->file("cancelled.bmp")) << "the window keeps its last state";
}

TEST_F(BackgroundTest, MissingOrUndecodableFileIsToldAndKeepsThePreviousChoice) {
    const QString good = picture("good.bmp", 120, 90);
    QFile broken(folder_->file("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is no picture");
    broken.close();
    const QString missing = folder_->file("gone.bmp");
    // The header claims 10000 × 10000 while the data come from a picture of 16 × 16, so the size
    // limit is tested without a large file.
    const QString huge = write("huge.jpg", testing_support::withJpegSize(testing_support::smallJpeg(16, 16), 10000, 10000));
    const std::pair<QString, QString> bad[] = {
        {broken.fileName(), "无法读取该图片文件！"},
        {missing, "无法读取该图片文件！"},
        {huge, "图片文件“" + QDir::toNativeSeparators(huge) + "”太大（10000 × 10000 像素），不能用作背景图片！"},
    };
    open([&] {
        // A readable picture comes first, so that each failing file has an earlier choice to
        // preserve: path, sizes and preview must all remain those of good.bmp.
        choose(good);
        for (const auto& [file, message] : bad) {
            messages->clear();
            choose(file);
            EXPECT_EQ(messages->texts(), QStringList({message})) << file.toStdString();
            EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
            EXPECT_EQ(BackSelectForm->FPictureFile, good);
            EXPECT_EQ(BackSelectForm->Edit1->text(), "120");
            EXPECT_EQ(BackSelectForm->Image1->pixmap().size(), QSize(120, 90));
        }
        BackSelectForm->BitBtn2->click();
    });
    EXPECT_EQ(storedPath(), "");

    // A chosen picture removed before 确定: told, nothing stored, nothing shown.
    open([&] {
        // No new choice is made, since the window still holds good.bmp from the opening before.
        // The file is therefore read again when 确定 is pressed.
        ASSERT_TRUE(QFile::remove(good));
        messages->clear();
        BackSelectForm->BitBtn1->click();
        EXPECT_EQ(messages->texts(), QStringList({"无法读取该图片文件！"}));
    });
    EXPECT_EQ(storedPath(), "");
    EXPECT_TRUE(mainForm->Image5->pixmap().isNull());
}

// A stored picture that cannot be read is skipped at login: the main window shows
// without a picture and nothing waits for the operator. Each login runs in a child
// process with capped memory, so that a crash fails the case instead of the run.
TEST_F(BackgroundTest, AStoredPictureThatCannotBeReadIsSkippedAtLogin) {
    testing_support::useReRunDeathTests();
    const std::pair<const char*, QByteArray> files[] = {
        {"claims 65500 x 65500", testing_support::withJpegSize(testing_support::smallJpeg(16, 16), 65500, 65500)},
        {"cut off", testing_support::smallJpeg(16, 16).left(40)},
        {"no picture", QByteArray("this is no picture")},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        // The path goes straight into the row, past the checks of the chooser, as if the file had
        // been damaged after it was chosen.
        db::Query q("update [用户信息] set [图片路径]=:p,[图片宽度]=300,[图片高度]=200,[显示方式]=2");
        q.setParam("p", write("stored.jpg", bytes));
        q.execSQL();
        // The login happens in the child, so its picture and messages cannot be examined here. The
        // child prints them to stderr and the pattern is matched against that. It flushes before
        // leaving through _Exit, which runs no destructors or exit handlers.
        EXPECT_EXIT(
            {
                testing_support::capMemory();
                const bool shown = login("超级用户", "8888");
                std::fprintf(stderr, "login: shown %d, picture %d, messages %d;\n", int(shown),
                             int(!mainForm->Image5->pixmap().isNull()), int(messages->shown().size()));
                std::fflush(stderr);
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), "login: shown 1, picture 0, messages 0;");
    }
}

TEST_F(BackgroundTest, LargePictureIsClampedToTheAreaAndFittedIntoThePreview) {
    open([&] {
        // Both sides exceed 854 × 718, so there is one message for each and both fields take the
        // limit.
        choose(picture("large.bmp", 2000, 1000));
        EXPECT_EQ(messages->texts(), QStringList({"图片宽度不能太大！", "图片高度不能太大！"}));
        EXPECT_EQ(BackSelectForm->Edit1->text(), "854");
        EXPECT_EQ(BackSelectForm->Edit2->text(), "718");
        // The preview keeps the picture's own proportions rather than those of the clamped fields:
        // 515 wide gives 515 * 1000 / 2000 = 257 high, placed 31 from the top.
        EXPECT_EQ(BackSelectForm->Image1->geometry(), QRect(0, (320 - 257) / 2, 515, 257));
        messages->clear();
        choose(picture("tall.bmp", 500, 1000));
        EXPECT_EQ(messages->texts(), QStringList({"图片高度不能太大！"}));
        // The width of 500 fits, so only the height is told. The height fills the preview's 320,
        // which makes the width 160 and the left edge 177.
        EXPECT_EQ(BackSelectForm->Image1->geometry(), QRect((515 - 160) / 2, 0, 160, 320));
        BackSelectForm->BitBtn2->click();
    });
}

TEST_F(BackgroundTest, TypedSizesAreCheckedAndCoupledInProportionalMode) {
    open([&] {
        choose(picture("wide.bmp", 400, 200));
        QLineEdit* e1 = BackSelectForm->Edit1;
        QLineEdit* e2 = BackSelectForm->Edit2;
        e1->clear();
        // Keys arrive one at a time, and each one is checked and coupled, so the height passes
        // through smaller values before 300 * 200 / 400 = 150. Clearing the field beforehand gives
        // no message.
        QTest::keyClicks(e1, "300");
        EXPECT_EQ(e2->text(), "150") << "mode 2 keeps the proportions";
        EXPECT_EQ(BackSelectForm->Image1->geometry(), mapped(300, 150));
        e2->clear();
        QTest::keyClicks(e2, "100");
        EXPECT_EQ(e1->text(), "200");
        EXPECT_TRUE(messages->empty());

        e1->clear();
        QTest::keyClicks(e1, "500");  // 250 high: fits
        QTest::keyClicks(e1, "0");    // 5000: too wide, clamped; the height follows 854
        EXPECT_EQ(e1->text(), "854");
        // The height is derived from the clamped width, 854 * 200 / 400 = 427, which fits and so
        // adds no second message.
        EXPECT_EQ(e2->text(), "427");
        EXPECT_EQ(messages->texts(), QStringList({"图片宽度不能太大！"}));

        messages->clear();
        e1->clear();
        // Zero is refused as too small and the field returns to 854, the last width that was
        // accepted.
        QTest::keyClicks(e1, "0");
        EXPECT_EQ(messages->texts().first(), "图片宽度不能太小！");
        EXPECT_EQ(e1->text(), "854");

        QTest::mouseClick(BackSelectForm->CheckBox3, Qt::LeftButton);
        e2->clear();
        QTest::keyClicks(e2, "90");
        EXPECT_EQ(e1->text(), "854") << "mode 3: the fields are independent";
        QTest::keyClicks(e1, "x");
        EXPECT_EQ(e1->text(), "854") << "only digits are typed";

        messages->clear();
        e2->clear();
        BackSelectForm->BitBtn1->click();
        EXPECT_EQ(messages->texts(), QStringList({"请输入图片高度！"}));
        EXPECT_TRUE(BackSelectForm->isVisible()) << "an empty size is told and the window stays";
        BackSelectForm->BitBtn2->click();
    });
    EXPECT_EQ(storedPath(), "");
}

}  // namespace
