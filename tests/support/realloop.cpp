/*
 * Queues the test's steps as a timer event and then starts the modal loop, whose own event
 * processing runs them. Clicks and keys go to the native window handle rather than straight to the
 * widget.
 */
#include "support/realloop.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

namespace testing_support {

bool runInsideModalLoop(const std::function<void(QDialog* modal)>& steps, const std::function<void()>& startLoop,
                        int timeoutMs) {
    bool ran = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Closing one modal window can uncover another beneath it, hence the loop until none is left.
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->done(QDialog::Rejected);
    });
    watchdog.start(timeoutMs);
    QTimer::singleShot(0, [&] {
        // The dialog may be destroyed during the wait or by the steps, so the guarded pointer is
        // tested again before each use.
        QPointer<QDialog> modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal) return;
        ran = true;
        // Shown and activated as the window system would have it before the operator acts.
        QTest::qWaitForWindowActive(modal, 2000);
        if (modal) steps(modal);
        if (modal && modal->isVisible()) modal->done(QDialog::Rejected);
    });
    startLoop();
    return ran;
}

void clickThroughWindow(QWidget* control) {
    QWidget* window = control->window();
    QWindow* handle = window->windowHandle();
    // A window that was never shown has no handle, and the click is silently dropped.
    if (!handle) return;
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, control->mapTo(window, control->rect().center()));
    QCoreApplication::processEvents();
}

void typeThroughWindow(QWidget* window, const QString& text) {
    QWindow* handle = window->window()->windowHandle();
    if (!handle) return;
    for (const QChar c : text) QTest::keyClick(handle, c.toLatin1());
    QCoreApplication::processEvents();
}

}  // namespace testing_support
