/*
 * Lets one report through at once and starts the timer; while it runs, Melden only sets a flag,
 * which Fällig turns into a single call.
 */
#include "print/widgets/Fortschritt_Drossel.h"

Fortschritt_Drossel::Fortschritt_Drossel(std::unique_ptr<Ole_Timer> timer, int intervall_ms,
                                         std::function<void()> zeigen)
    : timer_(std::move(timer)), zeigen_(std::move(zeigen))
{
    timer_->Set_Interval(intervall_ms);
    timer_->On_Timer = [this] { Fällig(); };
}

Fortschritt_Drossel::~Fortschritt_Drossel()
{
    // The callback captures this, so it is detached before the members go.
    timer_->Set_Enabled(false);
    timer_->On_Timer = nullptr;
}

void Fortschritt_Drossel::Melden(bool letzte)
{
    if (letzte) {
        timer_->Set_Enabled(false);
        offen_ = false;
        zeigen_();
        return;
    }
    if (timer_->Enabled()) {
        offen_ = true;
        return;
    }
    zeigen_();
    timer_->Set_Enabled(true);
}

void Fortschritt_Drossel::Fällig()
{
    // An interval without reports ends the spell: the next is shown at once.
    if (!offen_) {
        timer_->Set_Enabled(false);
        return;
    }
    offen_ = false;
    // The timer runs on, so the next report waits for another tick.
    zeigen_();
}
