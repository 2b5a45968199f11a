#pragma once
// Numbers of the volume and soil-disposal protocols: values rounded to three
// decimals, stored in single precision and printed with three decimals.
//
// The whole project is recalculated on every committed field and these two
// stages print about two hundred numbers per section, so a value that is
// rounded and then printed, or printed several times, is formatted once.
#include "calc/Protokoll.h"
#include "common/Str.h"

#include <QString>
#include <cmath>

// Rounded to three decimals (written with three decimals and read back),
// stored in single precision.
inline float Rund3(double wert) { return static_cast<float>(Round_Dec(wert, 3)); }

// Protocol text of a value with three decimals.
inline QString Zahl3(float wert) { return Prot_Zahl(wert, 3); }
inline QString Zahl3(double wert) { return Prot_Zahl(wert, 3); }

// A stored value with the protocol text of exactly that stored value.
struct Wert3 {
    float v = 0;
    QString t;
};

inline Wert3 Gespeichert(float wert) { return {wert, Zahl3(wert)}; }

// wert rounded to three decimals as Rund3 does, with the text of the stored
// result. The text written for the rounding is the text of the stored float
// as long as a float resolves a thousandth (below 8192 it is off by less
// than half of one); larger values and a rounded zero (which may have been
// written "-0.000") are written again from the stored value.
inline Wert3 Gerundet(double wert)
{
    Wert3 w;
    w.t = Str_Format_Dec(wert, 3);
    w.v = static_cast<float>(Str_Val(w.t));
    if (w.v == 0 || !(std::fabs(w.v) < 8192.0f))
        w.t = Zahl3(w.v);
    return w;
}
