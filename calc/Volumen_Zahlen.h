#pragma once
// Numbers of the volume and soil-disposal protocols: values rounded to three
// decimals, stored in single precision and printed with three decimals.
//
// The whole project is recalculated on every committed field and these two
// stages print about two hundred numbers per section, so a number is
// written straight into the protocol line (Prot_Dezimal) and a rounded value
// is computed without a text of its own.
#include "calc/Protokoll.h"
#include "common/Str.h"

#include <cmath>

// Rounded to three decimals (written with three decimals and read back),
// stored in single precision.
inline float Rund3(double wert) { return static_cast<float>(Round_Dec(wert, 3)); }

// Protocol number with three decimals.
inline Prot_Dezimal Zahl3(double wert) { return {wert, 3}; }

// A stored value and its protocol number, which is always that of exactly
// the stored value.
struct Wert3 {
    float v = 0;
    Prot_Dezimal t{0.0, 3};
};

inline Wert3 Gespeichert(float wert) { return {wert, Zahl3(wert)}; }

// wert rounded to three decimals as Rund3 does, with the number of the
// stored result. The text of the rounding read back is the rounded value
// (a text "NaN" or "Inf" reads as 0). Below 8192 a float resolves a
// thousandth (it is off by less than half of one), so the stored float
// prints as the text of the rounding did; larger values and a rounded zero
// (which may have been written "-0.000") have always been printed from the
// stored value.
inline Wert3 Gerundet(double wert)
{
    const float v = static_cast<float>(std::isfinite(wert) ? Round_Dec(wert, 3) : 0.0);
    return {v, Zahl3(v)};
}
