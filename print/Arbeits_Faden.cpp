/*
 * Tasks pass through a mutex-guarded queue from Geben to the loop in Lauf, and the destructor lets
 * that loop drain the queue before it joins the thread.
 */
#include "print/Arbeits_Faden.h"

Arbeits_Faden::~Arbeits_Faden()
{
    {
        std::lock_guard l(m_);
        ende_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::future<void> Arbeits_Faden::Geben(std::function<void()> aufgabe)
{
    std::packaged_task<void()> t(std::move(aufgabe));
    std::future<void> f = t.get_future();
    {
        std::lock_guard l(m_);
        aufgaben_.push_back(std::move(t));
        if (!thread_.joinable()) thread_ = std::thread([this] { Lauf(); });
    }
    cv_.notify_all();
    return f;
}

void Arbeits_Faden::Lauf()
{
    std::unique_lock l(m_);
    for (;;) {
        cv_.wait(l, [this] { return !aufgaben_.empty() || ende_; });
        if (aufgaben_.empty()) return;
        std::packaged_task<void()> t = std::move(aufgaben_.front());
        aufgaben_.pop_front();
        // Unlocked while the task runs, so Geben never waits for a running task and a task may
        // itself call Geben.
        l.unlock();
        t();
        l.lock();
    }
}
