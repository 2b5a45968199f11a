#pragma once
// Small services every long operation uses: letting pending events run,
// starting another program and waiting for it, GUID texts and value helpers.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

// Lets pending events run n times in a row (n below 5 counts as 1): every
// kind, paints, timers, posted work and input (unless an Eingabe_Aufschub
// holds input back). Never sleeps; does nothing without an application object.
void Wait_Events(int16_t n);

// Starts program with its arguments (no shell in between) and waits until it
// has ended, polling every 100 ms and letting events run between polls.
// timeout_seconds 0 waits however long it takes; on a time-out the program
// keeps running. window_style (0 hidden, 1 normal) and title belong to
// desktops that give another program's window a caption; here the program's
// own choice stands. True when the program was started and has ended.
bool Shell_And_Wait(const QString& program, const QStringList& arguments, int16_t window_style, float timeout_seconds,
                    const QString& title = QString());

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
