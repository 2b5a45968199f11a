#pragma once
// The tests' way to records in place.
#include "project/Projekt.h"

inline Projekt& Schreibbar(const Projekt& p) { return const_cast<Projekt&>(p); }
