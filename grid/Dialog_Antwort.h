#pragma once
// The answer a dialog of the main program leaves for its caller: the caller
// empties it, shows the dialog modally and acts when Dialog_Result holds the
// dialog's confirm word ("Suchen", "Goto"); cancelling leaves it empty.
#include <QString>

struct Dialog_Antwort {
    QString Dialog_Result;
    QString Dialog_Value;
};
