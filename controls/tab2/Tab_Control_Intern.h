#pragma once
// What the parts of the tab strips' control body share among themselves:
// the page widgets behind the tab records, the strip's window, and the
// events that name a tab. Not for the hosts.
#include "controls/tab2/Tab_Control.h"

#include <QWidget>

inline QWidget* As_Widget(QObject* o) { return qobject_cast<QWidget*>(o); }

// The strip's window: shows the painted strip and hands its mouse to the control.
QWidget* New_Strip_Widget(Tab_Control& control);

// An event that names a tab passes the tab's own Key and Text; what the
// host assigns to them goes back into the tab (if it still exists).
template <class Emit>
void With_Tab_Names(Tab_State& s, int32_t index, Emit emit_event)
{
    if (index <= 0 || index > s.Tab_Count) {
        QString key, text;
        emit_event(key, text);
        return;
    }
    QString key = s.Tab(index).Key, text = s.Tab(index).Text;
    emit_event(key, text);
    if (index <= s.Tab_Count) {
        s.Tab(index).Key = key;
        s.Tab(index).Text = text;
    }
}

template <class F>
void Tab_Control::Raise(F&& raise)
{
    Ensure_Timers();
    const bool was = mouse_timer_ && mouse_timer_->Enabled();
    if (mouse_timer_) mouse_timer_->Set_Enabled(false);
    raise();
    if (mouse_timer_) mouse_timer_->Set_Enabled(was);
}
