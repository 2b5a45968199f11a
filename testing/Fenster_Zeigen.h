#pragma once
// A window shown, or shown and made the active one, for a test that needs it
// on screen or needs the keys to go to it; nothing waits. The offscreen
// platform the tests run on exposes and activates a window as soon as the
// events it queues for that are delivered, which one pass of the event loop
// does. False where it has not happened then: a platform that needs a window
// manager's time is not what the tests run on. A window that already is so
// is left as it is: no event runs.
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

[[nodiscard]] inline bool Gezeigt(QWidget& fenster)
{
    if (fenster.isVisible() && fenster.windowHandle() && fenster.windowHandle()->isExposed()) return true;
    fenster.show();
    QCoreApplication::processEvents();
    return fenster.windowHandle() && fenster.windowHandle()->isExposed();
}

[[nodiscard]] inline bool Aktiv_Gezeigt(QWidget& fenster)
{
    if (fenster.isVisible() && fenster.isActiveWindow()) return true;
    fenster.show();
    fenster.activateWindow();
    QCoreApplication::processEvents();
    return fenster.isActiveWindow();
}
