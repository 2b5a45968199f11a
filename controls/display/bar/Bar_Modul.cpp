/*
 * Sends the posted events of two update types to their receivers in this thread, round after
 * round.
 */
#include "controls/display/bar/Bar_Modul.h"

#include <QCoreApplication>
#include <QEvent>

void Paint_Pending(int16_t n)
{
    const int times = n < 5 ? 1 : n;
    for (int i = 0; i < times; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    }
}
