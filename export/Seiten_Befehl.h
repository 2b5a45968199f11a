#pragma once
// "seiten PROJECT.Massen ART OUT.pdf": composes document kind ART (1 to 8)
// for the project and writes its pages as one PDF, so that pages can be
// looked at without a printer; with OUT ending in ".png" the first page as a
// picture. Returns the exit code (project/Exit_Codes.h).
#include <QStringList>

int Seiten_Befehl(const QStringList& argumente);
