#pragma once
// The sample project (no options) or a generated one, inputs only, with the
// built-in defaults and the shipped catalogue, named as a file in /tmp.
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "testing/Projekt_Generator.h"

#include <optional>

inline Projekt Erzeugtes_Projekt(const std::optional<Generator_Optionen>& optionen)
{
    Projekt p;
    p.Vorgabe_Parameter = Vorgabe_Eingebaut();
    Mitgelieferten_Katalog_Laden(p);
    if (optionen)
        Projekt_Erzeugen(p, *optionen);
    else
        Demo_Projekt_Erzeugen(p);
    p.Massen_Datei = QStringLiteral("/tmp/Vergleich.Massen");
    return p;
}
