#include "calc/Protokoll.h"

#include <algorithm>

void Prot_Unterstrich(QString& p, qsizetype anzahl)
{
    if (anzahl < 0) anzahl = 0;
    const qsizetype alt = p.size();
    p.resize(alt + anzahl + 2);
    char16_t* z = reinterpret_cast<char16_t*>(p.data()) + alt;
    z = std::fill_n(z, anzahl, u'\u00AF');
    z[0] = u'\r';
    z[1] = u'\n';
}

void Prot_Leeren(QString& p, qsizetype zeichen)
{
    p.resize(0);
    if (p.capacity() < zeichen) p.reserve(zeichen);
}
