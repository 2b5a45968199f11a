#pragma once
// A click as the window system delivers it: to the top-level window at the
// point, and from there to whatever widget lies under it (a caption label, the
// control), with the press remembered for the release. Sending the events
// straight to a widget skips exactly that routing.
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <vector>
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

// Clicks through the window at every step-th pixel of the control, its last
// row and column included: the mouse moved onto the point (the hover look
// moves the caption as it does on a desktop), pressed and released there.
// The points whose click did not raise exactly one Click, in (x, y).
// before runs ahead of each click (an option button taken back).
template <typename Control>
std::vector<QPoint> Clicks_Lost_Over(Control* c, int step = 3, const std::function<void()>& before_each = {})
{
    std::vector<QPoint> lost;
    int clicks = 0;
    const auto zählen = QObject::connect(c, &Control::Click, c, [&clicks] { ++clicks; });
    QWindow* window = c->window()->windowHandle();
    std::vector<int> xs, ys;
    for (int x = 0; x < c->width(); x += step) xs.push_back(x);
    if (xs.back() != c->width() - 1) xs.push_back(c->width() - 1);
    for (int y = 0; y < c->height(); y += step) ys.push_back(y);
    if (ys.back() != c->height() - 1) ys.push_back(c->height() - 1);
    for (int y : ys) {
        for (int x : xs) {
            const QPoint at = c->mapTo(c->window(), QPoint(x, y));
            if (before_each) before_each();
            const int before = clicks;
            QTest::mouseMove(window, at);
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
            if (clicks != before + 1) lost.push_back(QPoint(x, y));
        }
    }
    QObject::disconnect(zählen);
    return lost;
}
