// Windows with a fixed single border keep their size: the operator can neither drag
// their edges nor maximise them (window managers offer both only to a window whose
// smallest and largest sizes differ), in every state their own code puts them in.
// Windows meant to be sized stay sizeable.
#include "../shell/shell_fixture.h"
#include "browse/xsddcxxgdyform.h"
#include "queries/cgzhcxform.h"
#include "queries/hwjczhcxform.h"
#include "queries/qlcxtjform.h"
#include "queries/xscxtjform.h"
#include "queries/xszhcxform.h"
#include "ui/form.h"

#include <QApplication>
#include <QMainWindow>

#include <set>

namespace {

// The windows whose size the operator cannot change, by class.
const char* const kFixedWindows[] = {
    // start-up, shift change and the shell's dialogs
    "TLoginForm", "TreloginForm", "TuserinfoForm", "TsrfForm", "TxtjsForm", "THowToBeginForm", "TbqxxForm",
    "TBackSelectForm", "TczszForm", "TbackupForm", "TrestoreForm", "TselctdirectoryForm", "TsjysForm",
    "TsjqlForm",
    // goods-line and money-line dialogs
    "TxsddsingleForm", "TxssksingleForm", "TbjdsingleForm", "TqllrForm1", "TqllrForm2", "TdjxzForm",
    // document windows
    "ThprkForm", "ThpckForm", "ThptkForm", "ThpjcForm", "ThpjcghForm", "ThpdkForm", "TckpdForm", "TxsddForm",
    "TxsdForm", "TxsskForm", "TbjdForm", "TcgdhForm", "TcgshForm", "TfkdjForm", "TfyglForm",
    // document query, modification and printing
    "TdjcxxgdyForm", "TxsddcxxgdyForm", "TqlglcxxgdyForm", "TdjxgForm",
    // combined queries, stock queries and their condition dialogs
    "ThwjczhcxForm", "TcgzhcxForm", "TqlglzhcxForm", "ThpkccxtjForm", "TxscxtjForm", "TfkdjsinglecxForm",
    "TqlcxtjForm", "TkctjcxtjForm",
    // journals and reports
    "TckkcrjzForm", "TckkcyjzForm", "TkccxForm", "TxshkrbbForm", "TxshkybbForm", "TqlglrbbForm", "TqlglyjzForm",
};

// Windows the operator sizes: lists without a fixed border and the main window.
const char* const kSizeableWindows[] = {"TxszhcxForm", "TWldwForm", "ThwjcrbbForm", "ThwjcybbForm", "TmainForm"};

class WindowSizeTest : public testing_support::ShellTest {
protected:
    static QWidget* windowOfClass(const char* className) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if ((qobject_cast<ui::Form*>(w) || qobject_cast<QMainWindow*>(w)) &&
                qstrcmp(w->metaObject()->className(), className) == 0)
                return w;
        return nullptr;
    }

    // Empty when the window keeps its size, else what lets the operator change it.
    static QString sizeFault(const QWidget* w) {
        if (w->minimumSize() == w->size() && w->maximumSize() == w->size()) return {};
        return QStringLiteral("%1 %2x%3: smallest %4x%5, largest %6x%7")
            .arg(QString::fromLatin1(w->metaObject()->className()))
            .arg(w->width())
            .arg(w->height())
            .arg(w->minimumWidth())
            .arg(w->minimumHeight())
            .arg(w->maximumWidth())
            .arg(w->maximumHeight());
    }

    // Checks the window as it is now and once shown (a layout or the first showing
    // must not loosen the size), and returns its height.
    int expectFixed(QWidget* w, const QString& state) {
        EXPECT_EQ(sizeFault(w), QString()) << state.toStdString() << ", as set";
        const bool shown = w->isVisible();
        w->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(sizeFault(w), QString()) << state.toStdString() << ", shown";
        if (!shown) w->hide();
        return w->height();
    }
};

TEST_F(WindowSizeTest, FixedBorderWindowsCannotBeResized) {
    for (const char* name : kFixedWindows) {
        QWidget* w = windowOfClass(name);
        ASSERT_NE(w, nullptr) << name;
        expectFixed(w, QString::fromLatin1(name));
        EXPECT_TRUE(static_cast<ui::Form*>(w)->hasFixedBorder()) << name;
    }
}

TEST_F(WindowSizeTest, WindowsWithoutFixedBorderStaySizeable) {
    for (const char* name : kSizeableWindows) {
        QWidget* w = windowOfClass(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_NE(w->minimumSize(), w->maximumSize()) << name;
    }
}

// The goods-document browser is taller while a line is being modified or added.
TEST_F(WindowSizeTest, DocumentBrowserTakesTheHeightOfEachStateAndKeepsIt) {
    struct State {
        void (TxsddcxxgdyForm::*choose)();
        int height;
    };
    const State states[] = {{&TxsddcxxgdyForm::RadioButton2MouseDown, 520},
                            {&TxsddcxxgdyForm::RadioButton1MouseDown, 446},
                            {&TxsddcxxgdyForm::RadioButton2MouseDown, 520}};
    for (const State& s : states) {
        (xsddcxxgdyForm->*s.choose)();
        EXPECT_EQ(expectFixed(xsddcxxgdyForm, QStringLiteral("browser at %1").arg(s.height)), s.height);
        EXPECT_EQ(xsddcxxgdyForm->width(), 765);
    }
}

// The condition dialogs fit their height to the blocks of a mode or tab: each height is
// again the only one, and the dialogs really change between them.
TEST_F(WindowSizeTest, ConditionDialogsKeepTheSizeOfEachModeAndTab) {
    ASSERT_TRUE(login("超级用户", "8888"));
    struct Caller {
        CombinedQueryForm* window;
        int firstMode, lastMode;
    };
    std::set<int> heights;
    for (const Caller& c : {Caller{xszhcxForm, 1, 3}, Caller{hwjczhcxForm, 4, 10}, Caller{cgzhcxForm, 11, 13}})
        for (int mode = c.firstMode; mode <= c.lastMode; ++mode) {
            xscxtjForm->PrepareConditionForm(*c.window, mode);
            heights.insert(expectFixed(xscxtjForm, QStringLiteral("conditions, mode %1").arg(mode)));
        }
    EXPECT_EQ(heights, (std::set<int>{312, 386}));

    heights.clear();
    for (int tab = 1; tab <= 6; ++tab) {
        qlcxtjForm->PrepareMoneyConditionForm(tab);
        heights.insert(expectFixed(qlcxtjForm, QStringLiteral("money conditions, tab %1").arg(tab)));
    }
    EXPECT_GT(heights.size(), 1u);
}

// A sizeable window is sized by its code and stays free for the operator; a fixed
// border follows the window's own new size.
TEST(FormBorderTest, ClientSizeFollowsTheBorder) {
    ui::Form sizeable;
    sizeable.setClientSize(300, 200);
    EXPECT_EQ(sizeable.size(), QSize(300, 200));
    EXPECT_NE(sizeable.minimumSize(), sizeable.maximumSize());

    ui::Form fixed;
    fixed.setFixedBorder(300, 200);
    fixed.setClientHeight(260);
    EXPECT_EQ(fixed.size(), QSize(300, 260));
    EXPECT_EQ(fixed.minimumSize(), QSize(300, 260));
    EXPECT_EQ(fixed.maximumSize(), QSize(300, 260));
    fixed.resize(500, 500);  // the operator's drag comes to this
    EXPECT_EQ(fixed.size(), QSize(300, 260));
}

}  // namespace
