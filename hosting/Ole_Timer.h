#pragma once
// The timer interface controls and widget-free models are handed (a
// host's real timers, or manual ones in tests), without Qt Widgets.
#include <functional>
#include <memory>

// A control's timer. On_Timer runs on the host's thread between other events.
class Ole_Timer {
public:
    virtual ~Ole_Timer() = default;
    virtual void Set_Interval(int milliseconds) = 0;
    virtual int Interval() const = 0;
    // Enabling (again) starts a full interval from now.
    virtual void Set_Enabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    std::function<void()> On_Timer;
};

class Timer_Factory {
public:
    virtual ~Timer_Factory() = default;
    virtual std::unique_ptr<Ole_Timer> Create_Timer() = 0;
};
