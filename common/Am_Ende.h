#pragma once
// Runs a step when the scope ends, whichever way it is left: the end of a
// bracket (busy state, pauses) that must not be forgotten on an early return.
#include <utility>

template <typename F>
class Am_Ende {
public:
    explicit Am_Ende(F f) : f_(std::move(f)) {}
    ~Am_Ende() { f_(); }
    Am_Ende(const Am_Ende&) = delete;
    Am_Ende& operator=(const Am_Ende&) = delete;

private:
    F f_;
};
