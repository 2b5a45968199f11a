#pragma once
// Small services every long operation uses: letting pending events run,
// starting another program and waiting for it, GUID texts and value helpers.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

// Lets pending events run n times in a row (n below 5 counts as 1): every
// kind, paints, timers, posted work and input (unless an Eingabe_Aufschub
// holds input back). Never sleeps; does nothing without an application object.
void Wait_Events(int16_t n);

// What a wait for a started program asks of the world: whether the program
// still runs, the time, and a pause between two looks in which pending
// events run. The program's own (Warte_Takt::System) asks the system and
// pauses 100 ms; tests script theirs, so they never sleep.
class Warte_Takt {
public:
    virtual ~Warte_Takt() = default;
    virtual bool Läuft(int64_t process_id) = 0;
    // Milliseconds on a clock that never goes back.
    virtual int64_t Jetzt_ms() = 0;
    virtual void Pause() = 0;
    static Warte_Takt& System();
};

// For tests: a program that still runs for the first `läuft` looks (below 0:
// for ever), on a clock that each pause moves on by 100 ms.
class Skript_Takt final : public Warte_Takt {
public:
    explicit Skript_Takt(int läuft) : läuft_(läuft) {}
    bool Läuft(int64_t process_id) override
    {
        Gefragt.push_back(process_id);
        return läuft_ < 0 || Gefragt.size() <= static_cast<size_t>(läuft_);
    }
    int64_t Jetzt_ms() override { return 100 * Pausen; }
    void Pause() override { ++Pausen; }
    // The ids looked at, one per look, and the pauses made.
    std::vector<int64_t> Gefragt;
    int Pausen = 0;

private:
    int läuft_;
};

// The one wait for a started program: until process_id has ended or max_ms
// have passed (0: however long it takes), letting events run between looks.
// True when it has ended; a time-out leaves it running. An id of 0 or less
// (nothing was started) is not waited for.
bool Programm_Abwarten(int64_t process_id, int64_t max_ms, Warte_Takt& takt = Warte_Takt::System());

// "{" + 36 capital hexadecimal digits and dashes + "}"; empty when no GUID
// could be made.
QString New_Guid_String();

template <typename T>
void Swap_Values(T& a, T& b)
{
    using std::swap;
    swap(a, b);
}

// a unless b is greater: a tie gives a.
template <typename T>
T Max_Value(const T& a, const T& b)
{
    return b > a ? b : a;
}

// a unless b is less: a tie gives a.
template <typename T>
T Min_Value(const T& a, const T& b)
{
    return b < a ? b : a;
}

template <typename T>
bool Is_Nothing(const T* reference)
{
    return reference == nullptr;
}
