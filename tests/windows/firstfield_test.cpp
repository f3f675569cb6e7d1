// Where the focus starts when a window opens: in the entry field the operator reads
// first (the top row, then the leftmost on it), or in the one the window itself names.
#include "../shell/shell_fixture.h"

#include "masterfiles/wldwcxform.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "ui/filedialogs.h"
#include "ui/form.h"
#include "ui/shellopen.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// What an operator types or chooses a value in.
bool isEntryField(const QWidget* w) {
    if (!w->isEnabled() || !w->isVisibleTo(w->window()) || !(w->focusPolicy() & Qt::TabFocus)) return false;
    if (qobject_cast<const QComboBox*>(w)) return true;
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return !memo->isReadOnly();
    if (const auto* memo = qobject_cast<const QTextEdit*>(w)) return !memo->isReadOnly();
    const auto* edit = qobject_cast<const QLineEdit*>(w);
    return edit && !edit->isReadOnly() && !qobject_cast<const QComboBox*>(w->parentWidget()) &&
           !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
}

QString describe(const QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return QStringLiteral("%1 %2 at (%3,%4)")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
        .arg(at.x())
        .arg(at.y());
}

// The top-left entry field of a window as the operator reads it: the highest field's
// row (tops within a few pixels of it), and the leftmost field on that row.
const QWidget* topLeftField(QWidget* window) {
    constexpr int kRowTolerance = 8;
    QList<const QWidget*> fields;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && isEntryField(w)) fields << w;
    if (fields.isEmpty()) return nullptr;
    auto top = [window](const QWidget* w) { return w->mapTo(window, QPoint(0, 0)).y(); };
    auto left = [window](const QWidget* w) { return w->mapTo(window, QPoint(0, 0)).x(); };
    int highest = top(fields.front());
    for (const QWidget* w : fields) highest = std::min(highest, top(w));
    const QWidget* first = nullptr;
    for (const QWidget* w : fields)
        if (top(w) <= highest + kRowTolerance && (!first || left(w) < left(first))) first = w;
    return first;
}

class FirstFieldTest : public testing_support::EveryWindowTest {
protected:
    // The field a window names as its first one, where that is not the top-left one.
    static const QWidget* namedFirstField(QWidget* window) {
        // An operator already chosen at login: the password is what is typed next.
        if (window == LoginForm && LoginForm->ComboBox1->currentIndex() >= 0) return LoginForm->Edit1;
        return nullptr;
    }

    // Records where the focus is in a shown window against where it should be.
    void check(const QString& how, QWidget* window) {
        const QWidget* expected = namedFirstField(window);
        if (!expected) expected = topLeftField(window);
        if (!expected) return;  // no entry field: the focus stays where it was
        const QWidget* focused = window->focusWidget();
        if (focused != expected)
            found_ << QStringLiteral("%1 %2: focus on %3, the first field is %4")
                          .arg(how, QString::fromLatin1(window->metaObject()->className()), describe(focused),
                               describe(expected));
        ++checked_;
    }

    static QList<ui::Form*> programForms() {
        QList<ui::Form*> forms;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<ui::Form*>(w)) forms << form;
        return forms;
    }

    QStringList found_;
    int checked_ = 0;
};

TEST_F(FirstFieldTest, EveryWindowOpensInItsFirstField) {
    for (ui::Form* form : programForms()) {
        if (form->isVisible()) form->hide();
        form->show();
        check(QStringLiteral("shown"), form);
        form->hide();
    }
    EXPECT_GT(checked_, 40) << "the windows with entry fields are found";
    EXPECT_TRUE(found_.isEmpty()) << found_.join('\n').toStdString();
}

TEST_F(FirstFieldTest, EveryWindowItsOpenerShowsOpensInItsFirstField) {
    ASSERT_TRUE(login("超级用户", "8888"));
    QString opener;
    modal->setCallback([&](QDialog* dialog) {
        check(opener, dialog);
        return int(QDialog::Rejected);
    });
    for (const TmainForm::Navigation& n : TmainForm::NavigationTable()) {
        if (!TmainForm::FindOpener(n.handler) || n.handler == "Panel10Click") continue;
        opener = n.handler;
        mainForm->RunOpener(n.handler);
        for (ui::Form* form : programForms())
            if (form->isVisible()) form->hide();
    }
    EXPECT_GT(checked_, 30);
    EXPECT_TRUE(found_.isEmpty()) << found_.join('\n').toStdString();
}

// The partner query: a partner code typed at once goes into 单位编号, not into the
// category box (whose typing would tick the category condition).
TEST_F(FirstFieldTest, ThePartnerQueryOpensInThePartnerCode) {
    wldwcxForm->show();
    EXPECT_EQ(wldwcxForm->focusWidget(), wldwcxForm->Edit[1]) << describe(wldwcxForm->focusWidget()).toStdString();
    wldwcxForm->hide();
}

// With an operator chosen the password comes next; with none, the operator list.
TEST_F(FirstFieldTest, TheLoginOpensInThePasswordOnceAnOperatorIsChosen) {
    LoginForm->hide();
    ASSERT_GE(LoginForm->ComboBox1->currentIndex(), 0);
    LoginForm->show();
    EXPECT_EQ(LoginForm->focusWidget(), LoginForm->Edit1);
    LoginForm->hide();
    LoginForm->ComboBox1->setCurrentIndex(-1);
    LoginForm->show();
    EXPECT_EQ(LoginForm->focusWidget(), LoginForm->ComboBox1);
    LoginForm->hide();
}

}  // namespace
