#pragma once
// One thread that runs tasks one after the other, in the order given, for
// as long as this object lives. What a thread keeps for itself is made once
// rather than for every task: Qt keeps its font engines per thread, and a
// page composed on a fresh thread opens every font file anew.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

class Arbeits_Faden {
public:
    Arbeits_Faden() = default;
    // Runs what was given, then ends the thread.
    ~Arbeits_Faden();
    Arbeits_Faden(const Arbeits_Faden&) = delete;
    Arbeits_Faden& operator=(const Arbeits_Faden&) = delete;

    // Runs aufgabe on the thread (started with the first task); the future
    // tells when it has ended.
    std::future<void> Geben(std::function<void()> aufgabe);

private:
    void Lauf();

    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::packaged_task<void()>> aufgaben_;
    bool ende_ = false;
    std::thread thread_;
};
