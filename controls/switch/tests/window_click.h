#pragma once
// A click as the window system delivers it: to the top-level window at the
// point, and from there to whatever widget lies under it (a caption label, the
// control), with the press remembered for the release. Sending the events
// straight to a widget skips exactly that routing.
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

inline void Window_Click(QWidget* w, QPoint local)
{
    QWidget* top = w->window();
    QWindow* window = top->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = w->mapTo(top, local);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
}
