#pragma once
// Lets the windows repaint while the host works on in a long loop. Only
// pending paint requests are carried out: no input, no timer and no other
// queued work runs, so a click during a recalculation cannot start another
// one inside it.
#include <cstdint>

// Carries out the pending paint requests n times in a row; n below 5 counts as 1.
void Wait_Events(int16_t& n);
