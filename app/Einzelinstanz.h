#pragma once
// One interactive instance per user: the first interactive start holds an
// operating-system lock on a file in the user's state folder for as long as
// it runs; the lock ends with the process, however it ends. Batch runs do not
// take part (they may run beside an interactive instance).
#include "platform/Os_Sperre.h"

#include <QString>

class Einzelinstanz {
public:
    // The lock file "instanz.lock" in the per-user state folder
    // (Standard_Uvo_Ordner, common/Umgebung.h).
    static QString Sperrdatei();

    // Takes the lock. False when another instance holds it; a lock file that
    // cannot be made or opened does not stop the start (true).
    bool Anmelden();

private:
    Os_Sperre sperre_;
};
