#include "screenlayout.h"

#include "ui/panel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>

namespace testing_support {
namespace {

// Grid columns that show a voucher number, by their title.
const QRegularExpression kVoucherColumn(QStringLiteral("凭证号|单据编号|单号"));

QString nameOf(const QWidget* w) {
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(w)) name += " \"" + label->text() + '"';
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) name += " \"" + button->text() + '"';
    if (const auto* panel = qobject_cast<const ui::Panel*>(w)) name += " \"" + panel->text() + '"';
    return name;
}

QString pathOf(const QWidget* w) {
    QStringList parts;
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget()) parts.prepend(nameOf(p));
    return parts.join('/');
}

QString withoutMnemonics(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove('&');
    text.replace(QChar(1), QChar('&'));
    return text;
}

// The widest line of a caption and its number of lines, in the control's font.
struct Extent {
    int width = 0;
    int lines = 0;
};
Extent extentOf(const QFontMetrics& fm, const QString& text) {
    Extent e;
    for (const QString& line : text.split('\n')) {
        e.width = std::max(e.width, fm.horizontalAdvance(line));
        ++e.lines;
    }
    return e;
}

// Whether the text's lines fit a box of the given size.
void checkFits(QStringList& faults, const QWidget* w, const QString& text, int width, int height) {
    if (text.isEmpty()) return;
    const QFontMetrics fm = w->fontMetrics();
    const Extent e = extentOf(fm, text);
    if (e.width > width)
        faults << QStringLiteral("%1: caption needs %2 px, has %3").arg(pathOf(w)).arg(e.width).arg(width);
    if (e.lines > 1 && e.lines * fm.height() > height + 2)
        faults << QStringLiteral("%1: %2 lines need %3 px, has %4").arg(pathOf(w)).arg(e.lines).arg(e.lines * fm.height()).arg(height);
}

void checkCaption(QStringList& faults, QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text())) return;
        const int margin = 2 * label->margin() + std::max(0, label->indent());
        const QRect r = label->contentsRect();
        if (label->wordWrap()) {
            const QRect need = label->fontMetrics().boundingRect(QRect(0, 0, r.width() - margin, 10000),
                                                                 Qt::TextWordWrap, label->text());
            if (need.height() > r.height())
                faults << QStringLiteral("%1: wrapped text needs %2 px high, has %3").arg(pathOf(w)).arg(need.height()).arg(r.height());
            return;
        }
        checkFits(faults, w, label->text(), r.width() - margin, r.height());
        return;
    }
    const bool checkBox = qobject_cast<QCheckBox*>(w);
    if (checkBox || qobject_cast<QRadioButton*>(w)) {
        auto* box = static_cast<QAbstractButton*>(w);
        QStyleOptionButton opt;
        opt.initFrom(box);
        opt.text = box->text();
        const QRect r = box->style()->subElementRect(checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                     &opt, box);
        checkFits(faults, w, withoutMnemonics(box->text()), r.width(), r.height());
        return;
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        const QRect r = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        checkFits(faults, w, withoutMnemonics(button->text()), r.width() - icon, r.height());
        return;
    }
    if (auto* panel = qobject_cast<ui::Panel*>(w)) {
        const int bevels = (panel->bevelInner() != ui::Bevel::None) + (panel->bevelOuter() != ui::Bevel::None);
        // The caption is drawn two pixels in from the bevels on either side.
        checkFits(faults, w, panel->text(), w->width() - 2 * bevels - 4, w->height() - 2 * bevels);
        return;
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        checkFits(faults, w, withoutMnemonics(group->title()), w->width() - 16, w->height());
    }
}

void checkVoucherColumns(QStringList& faults, QTableView* grid) {
    QAbstractItemModel* model = grid->model();
    if (!model) return;
    const QFontMetrics fm(grid->font());
    // The item delegate keeps a margin of the focus frame plus one pixel on either side.
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const int need = fm.horizontalAdvance(kWidestVoucherNumber) + margin;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        if (!title.contains(kVoucherColumn)) continue;
        if (grid->columnWidth(c) < need)
            faults << QStringLiteral("%1: column %2 is %3 px, a voucher number needs %4")
                          .arg(pathOf(grid), title)
                          .arg(grid->columnWidth(c))
                          .arg(need);
    }
}

// An entry field that shows a voucher number: captioned 凭证号 (or the like) by the
// label just left of it on its row or just above it.
bool showsVoucherNumber(const QLineEdit* edit) {
    for (QObject* o : edit->parent()->children()) {
        const auto* label = qobject_cast<const QLabel*>(o);
        if (!label || label->isHidden() || !label->text().contains(kVoucherColumn)) continue;
        const QRect l = label->geometry(), e = edit->geometry();
        const bool leftOfIt = std::abs(l.center().y() - e.center().y()) < 6 && l.right() <= e.left() + 2 && e.left() - l.right() < 12;
        const bool aboveIt = std::abs(l.left() - e.left()) < 4 && l.bottom() <= e.top() + 2 && e.top() - l.bottom() < 12;
        if (leftOfIt || aboveIt) return true;
    }
    return false;
}

// A read-only field shows a number whole; an entry field scrolls while it is typed into.
void checkVoucherField(QStringList& faults, QLineEdit* edit) {
    if (!edit->isReadOnly() || !showsVoucherNumber(edit)) return;
    // The frame on either side, and the two pixels a line edit keeps inside it.
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins m = edit->textMargins();
    const int room = edit->width() - 2 * frame - 4 - m.left() - m.right();
    const int need = edit->fontMetrics().horizontalAdvance(kWidestVoucherNumber);
    if (need > room)
        faults << QStringLiteral("%1: a voucher number needs %2 px, the field shows %3").arg(pathOf(edit)).arg(need).arg(room);
}

// Controls whose children are ours to place (not the parts Qt's own compound widgets
// arrange themselves).
bool isContainer(const QWidget* w) {
    const QMetaObject* m = w->metaObject();
    return w->isWindow() || m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject ||
           qobject_cast<const ui::Panel*>(w) || qobject_cast<const QGroupBox*>(w);
}

void visit(QStringList& faults, QWidget* w);

void visitChildren(QStringList& faults, QWidget* container) {
    QList<QWidget*> shown;
    for (QObject* o : container->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || child->isHidden()) continue;
        if (qobject_cast<QMainWindow*>(container)) {
            visit(faults, child);  // the main window's layout places its bars and centre
            continue;
        }
        shown << child;
        // A control wholly beyond its window's edge is out of view until the window
        // grows to show it; one cut by the edge is a fault.
        const bool outOfView = container->isWindow() && !container->rect().intersects(child->geometry());
        if (!outOfView && !container->rect().contains(child->geometry()))
            faults << QStringLiteral("%1: lies at (%2,%3 %4x%5), outside its parent's %6x%7")
                          .arg(pathOf(child))
                          .arg(child->x())
                          .arg(child->y())
                          .arg(child->width())
                          .arg(child->height())
                          .arg(container->width())
                          .arg(container->height());
        visit(faults, child);
    }
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            const QRect overlap = shown[i]->geometry().intersected(shown[j]->geometry());
            if (!overlap.isEmpty())
                faults << QStringLiteral("%1: overlaps %2 by %3x%4")
                              .arg(pathOf(shown[i]), nameOf(shown[j]))
                              .arg(overlap.width())
                              .arg(overlap.height());
        }
}

void visit(QStringList& faults, QWidget* w) {
    checkCaption(faults, w);
    if (auto* grid = qobject_cast<QTableView*>(w)) checkVoucherColumns(faults, grid);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) checkVoucherField(faults, edit);
    if (isContainer(w) || qobject_cast<QMainWindow*>(w)) {
        visitChildren(faults, w);
        return;
    }
    // Pages of Qt's own page holders are ours again.
    QWidget* page = nullptr;
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) page = tabs->currentWidget();
    if (auto* stack = qobject_cast<QStackedWidget*>(w)) page = stack->currentWidget();
    if (auto* scroll = qobject_cast<QScrollArea*>(w)) page = scroll->widget();
    if (page) visit(faults, page);
}

}  // namespace

QStringList layoutFaults(QWidget* window) {
    QStringList faults;
    window->ensurePolished();
    // Windows built with layouts are placed as they would be when shown.
    if (window->layout()) window->layout()->activate();
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->layout()) w->layout()->activate();
    visit(faults, window);
    return faults;
}

}  // namespace testing_support
