#pragma once
// Lets the windows repaint while the host works on in a long loop. Only
// pending paint requests are carried out: no input, no timer and no other
// queued work runs, so a click during a recalculation cannot start another
// one inside it (Wait_Events in common/Dienste.h runs all of them).
#include <cstdint>

// Carries out the pending paint requests n times in a row; n below 5 counts as 1.
void Paint_Pending(int16_t n);
