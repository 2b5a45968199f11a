// A test may take the records in place.
#include "testing/Daten_Machen.h"

static Projekt* g_projekt = nullptr;
