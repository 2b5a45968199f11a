// The document runs the edits.
#include "project/Projekt_Umfeld.h"

void Projekt_Dokument::Ändern(Projekt_Änderung& änderung) { änderung.Ausführen(projekt_, {}); }
