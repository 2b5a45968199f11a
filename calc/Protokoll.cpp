/*
 * Underlines and empties protocols through the buffer's own calls.
 */
#include "calc/Protokoll.h"

void Prot_Unterstrich(Protokoll_Puffer& p, qsizetype anzahl)
{
    p.Anhängen_Mehrfach(u'\u00AF', anzahl);
    p.Anhängen(u"\r\n", 2);
}

// Leeren takes the room first, then the flag.
void Prot_Leeren(Protokoll_Puffer& p, bool schreiben, qsizetype zeichen) { p.Leeren(zeichen, schreiben); }
