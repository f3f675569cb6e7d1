// Input-method setting: the list of what the machine offers, the INI written with its
// other lines kept, and the name given to the fixed fields at the next start only.
#include "shell_fixture.h"

#include "masterfiles/addjhhrform.h"
#include "masterfiles/ckszsingleform.h"
#include "masterfiles/fylxform.h"
#include "masterfiles/gzrysingleform.h"
#include "masterfiles/teditlbform.h"
#include "masterfiles/thpdaform.h"
#include "masterfiles/thpdasingleform.h"
#include "masterfiles/wldwcxform.h"
#include "masterfiles/wldwsingleform.h"
#include "os/programfolder.h"
#include "trade/tfkdjform.h"
#include "trade/tfyglform.h"
#include "shell/inputmethod.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/srfform.h"
#include "shell/userinfoform.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <set>

namespace {

using testing_support::ShellTest;

// Tests the input-method setting from detection to use. Pure functions are checked first with
// tables: one builds the list of names, the other puts the choice into QT_IM_MODULE. The fixture
// then works the real window, whose OK button writes the INI file. A start of the program is
// imitated by reading the name from the INI into GInputMethodName and applying it to the fields,
// in that order, so the tests can show that a saved choice has no effect until then.
QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Returns void because ASSERT_TRUE needs it; a failure ends this helper only, not the calling
// test. The file is opened without text translation, so the \r\n in the argument reach the disk
// unchanged.
void writeAll(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

TEST(InputMethodNames, SessionModulesFirstThenInstalledPluginsOnceEach) {
    struct Case {
        const char* description;
        QStringList session;
        QStringList plugins;
        QStringList expected;
    };
    // In the third case the session entries split at the semicolon into ibus, fcitx, ibus; the
    // repeat is dropped, then compose is added from the plugins and their ibus is dropped too,
    // giving ibus, fcitx, compose. A plugin's key is the part between "lib" and
    // "platforminputcontextplugin.so". In the last case the file ending in .so.debug still yields
    // fcitx5, while the other two names yield nothing.
    const Case cases[] = {
        {"nothing installed", {"", ""}, {}, {}},
        {"plugins by their key",
         {"", ""},
         {"libcomposeplatforminputcontextplugin.so", "libibusplatforminputcontextplugin.so"},
         {"compose", "ibus"}},
        {"the session's module first, not repeated",
         {"ibus", "fcitx;ibus"},
         {"libcomposeplatforminputcontextplugin.so", "libibusplatforminputcontextplugin.so"},
         {"ibus", "fcitx", "compose"}},
        {"other files of the folder are no input method",
         {"", ""},
         {"README.txt", "libfcitx5platforminputcontextplugin.so.debug", "libqxcb.so"},
         {"fcitx5"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputMethodNames(c.session, c.plugins), c.expected) << c.description;
}

TEST(InputMethodModule, TheChoiceGoesWhereQtReadsItAndNoChoiceKeepsTheSessions) {
    // The variable belongs to the whole process, so its value is kept and put back at the end; a
    // null value means it was not set, which differs from set but empty.
    const QByteArray saved = qgetenv("QT_IM_MODULE");
    struct Case {
        const char* description;
        const char* session;  // nullptr: not set
        QString chosen;
        QString inForce;
    };
    // The chosen name is trimmed: " fcitx " becomes fcitx, and a name of blanks alone counts as no
    // choice.
    const Case cases[] = {
        {"a chosen name replaces the session's", "ibus", " fcitx ", "fcitx"},
        {"a chosen name where the session has none", nullptr, "compose", "compose"},
        {"no choice keeps the session's", "ibus", "", "ibus"},
        {"no choice and none in the session", nullptr, "  ", ""},
    };
    for (const Case& c : cases) {
        if (c.session) qputenv("QT_IM_MODULE", c.session);
        else qunsetenv("QT_IM_MODULE");
        EXPECT_EQ(ChooseInputMethodModule(c.chosen), c.inForce) << c.description;
        // The returned name and the environment must agree, as Qt reads the variable and not the
        // return value.
        EXPECT_EQ(qEnvironmentVariable("QT_IM_MODULE"), c.inForce) << c.description;
    }
    if (saved.isNull()) qunsetenv("QT_IM_MODULE");
    else qputenv("QT_IM_MODULE", saved);
}

class InputMethodTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The variable must be set before FormCreate runs, because that call fills the list from
        // it; the windows themselves must exist already, hence the base SetUp first.
        qputenv("QT_IM_MODULE", "testim");
        srfForm->FormCreate();  // the list as it is read when the window is created
    }
    void TearDown() override {
        qunsetenv("QT_IM_MODULE");
        ShellTest::TearDown();
    }
    // Opens the window from its menu item and runs the step while it is shown.
    void open(const std::function<void()>& step) {
        modal->setCallback([&](QDialog* dialog) {
            EXPECT_EQ(dialog, srfForm);
            step();
            return 0;
        });
        mainForm->menuItems.value("N84")->trigger();
    }
    QString ini() const { return os::programIniFile(); }
};

TEST_F(InputMethodTest, ListOffersWhatTheMachineReportsWithNothingChosen) {
    QStringList items;
    for (int i = 0; i < srfForm->ComboBox1->count(); ++i) items << srfForm->ComboBox1->itemText(i);
    EXPECT_EQ(items, InstalledInputMethods());
    // value(0) gives an empty string for an empty list, so a missing entry fails the check instead
    // of stopping the program.
    EXPECT_EQ(items.value(0), "testim") << "the session's input method is offered";
    EXPECT_EQ(srfForm->ComboBox1->currentIndex(), -1);
    EXPECT_FALSE(srfForm->ComboBox1->isEditable()) << "no free text";
}

TEST_F(InputMethodTest, ChosenNameIsWrittenKeepingTheOtherLinesAndAppliedAtTheNextStart) {
    // The Input line sits between another section and another key, so the full comparison after
    // saving catches a lost line, a changed order or a changed line ending.
    writeAll(ini(), "[other]\r\nkey=1\r\n[mbx]\r\nInput=old\r\nColour=blue\r\n");
    GInputMethodName = ReadInputMethodName();
    ApplyInputMethod(GInputMethodName);
    EXPECT_EQ(GInputMethodName, "old");

    open([&] {
        srfForm->ComboBox1->setCurrentIndex(srfForm->ComboBox1->findText("testim"));
        srfForm->BitBtn1->click();
        EXPECT_FALSE(srfForm->isVisible());
    });
    EXPECT_TRUE(messages->empty());
    EXPECT_EQ(readAll(ini()), "[other]\r\nkey=1\r\n[mbx]\r\nInput=testim\r\nColour=blue\r\n");
    EXPECT_EQ(GInputMethodName, "old") << "nothing changes before a restart";
    // The fields are asked as well as the global, since either could have been changed by the
    // save.
    EXPECT_EQ(InputMethodNameOf(userinfoForm->Edit1), "old");

    // The next start.
    GInputMethodName = ReadInputMethodName();
    ApplyInputMethod(GInputMethodName);
    const QList<QWidget*> listed = {
        AddJhhrForm->Edit1,     ckszsingleForm->Edit1,  ckszsingleForm->Edit2,  fylxForm->Edit1,
        fylxForm->Edit2,        fylxForm->Edit3,        gzrysingleForm->Edit1,  gzrysingleForm->Edit2,
        gzrysingleForm->Edit3,  gzrysingleForm->Edit4,  gzrysingleForm->Edit5,  hpdasingleForm->Edit1,
        hpdasingleForm->Edit2,  hpdasingleForm->Edit3,  hpdasingleForm->Edit4,  hpdasingleForm->Edit5,
        hpdasingleForm->Edit6,  userinfoForm->Edit1,    userinfoForm->Edit2,    userinfoForm->Edit3,
        userinfoForm->Edit4,    userinfoForm->Edit5,    wldwsingleForm->Edit1,  wldwsingleForm->Edit2,
        wldwsingleForm->Edit3,  wldwsingleForm->Edit4,  wldwsingleForm->Edit5,  wldwsingleForm->Edit6,
        wldwsingleForm->Edit7,  wldwsingleForm->Edit8,  wldwsingleForm->Edit9,  wldwsingleForm->Edit10,
        wldwsingleForm->Edit11, wldwsingleForm->Memo1,  hpdaForm->Edit1,        editlbForm->Edit1,
        fkdjForm->Edit2,        fkdjForm->Edit3,        fkdjForm->Edit4,        fkdjForm->Memo1,
        fyglForm->Edit2,        fyglForm->Edit3,        fyglForm->Edit4,        fyglForm->Edit5,
    };
    QList<QWidget*> expected = listed;
    // Edit is an array used from index 1 to 11, so these eleven fields are added by a loop to the
    // 44 named above.
    for (int i = 1; i <= 11; ++i) expected << wldwcxForm->Edit[i];
    // Checked field by field so that a failure names the field.
    for (QWidget* field : expected) EXPECT_EQ(InputMethodNameOf(field), "testim") << field->objectName().toStdString();
    const QList<QWidget*> fields = InputMethodFields();
    // Compared as sets: order does not matter, but a field missing from either side fails. A field
    // added to InputMethodFields() must therefore be added to the list here.
    EXPECT_EQ(std::set<QWidget*>(fields.begin(), fields.end()), std::set<QWidget*>(expected.begin(), expected.end()));

    for (QWidget* other : QList<QWidget*>{gzrysingleForm->Edit6, hpdasingleForm->Edit7, hpdasingleForm->Edit8,
                                          wldwsingleForm->ComboBox1, LoginForm->Edit1})
        EXPECT_EQ(InputMethodNameOf(other), "") << "fields off the list keep their own";
}

TEST_F(InputMethodTest, CancelWritesNothingAndNoChoiceWritesAnEmptyName) {
    open([&] {
        // An entry is chosen before cancelling, so there is something that could have been
        // written.
        srfForm->ComboBox1->setCurrentIndex(0);
        srfForm->BitBtn2->click();
    });
    EXPECT_FALSE(QFile::exists(ini())) << "cancel writes nothing";

    open([&] {
        // Index -1 means nothing is chosen, which is saved as an empty name and reads back as no
        // choice.
        srfForm->ComboBox1->setCurrentIndex(-1);
        srfForm->BitBtn1->click();
    });
    EXPECT_EQ(readAll(ini()), "[mbx]\r\nInput=\r\n") << "the file is created on the first write";
    EXPECT_EQ(ReadInputMethodName(), "");
}

}  // namespace
