// The window gallery shows the windows on the tests' data.
#include "testing/Daten_Machen.h"
