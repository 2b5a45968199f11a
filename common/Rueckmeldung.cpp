/*
 * Progress reports trip the scripted cancel; questions merely count and read it.
 */
#include "common/Rueckmeldung.h"

void Scripted_Rückmeldung::Set_Progress(int64_t done, int64_t total)
{
    progress_.push_back({done, total});
    // A negative step never cancels.
    if (cancel_at_ >= 0 && done >= cancel_at_) cancelled_ = true;
}

bool Scripted_Rückmeldung::Cancel_Requested()
{
    ++questions_;
    return cancelled_;
}
