#pragma once
// The short forms in which the calculations write their numbers:
// a result kept in single precision, as the records keep it, and a number
// of a protocol line.
#include "calc/Protokoll.h"

inline float F32(double wert) { return static_cast<float>(wert); }
inline Prot_Dezimal Z(double wert, int16_t dezimalen) { return {wert, dezimalen}; }
