#pragma once
// A worker's reports (one a page written: thousands a second) shown on the
// window at most once an interval: the first report of a quiet spell at
// once, those that come during an interval together at its end, and the
// last one (the work is done) at once, so what stays shown is exact.
#include "hosting/Ole_Timer.h"

#include <functional>
#include <memory>

class Fortschritt_Drossel {
public:
    Fortschritt_Drossel(std::unique_ptr<Ole_Timer> timer, int intervall_ms, std::function<void()> zeigen);
    ~Fortschritt_Drossel();
    Fortschritt_Drossel(const Fortschritt_Drossel&) = delete;
    Fortschritt_Drossel& operator=(const Fortschritt_Drossel&) = delete;

    // A report, on the window's thread; letzte: the work is done.
    void Melden(bool letzte);

private:
    void Fällig();

    std::unique_ptr<Ole_Timer> timer_;
    std::function<void()> zeigen_;
    bool offen_ = false;  // a report not shown yet
};
