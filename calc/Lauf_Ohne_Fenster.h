#pragma once
// A project opened and recalculated without a window: the batch run and the
// command-line tools. It holds everything an open needs (cache, document,
// recalculation context, window binding) and releases the project's lock
// when it ends.
#include "calc/Berechnung.h"
#include "common/Ini.h"
#include "project/Projekt_Dokument.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projekt_Umfeld.h"

#include <QString>

struct Umgebung;
class Message_Service;

class Lauf_Ohne_Fenster {
public:
    // Reads the global defaults and the pipe catalogue (looked for beside
    // massen_datei first) and the protocols' title spacing from Print.ini;
    // protokolle false builds no protocols. Nothing is open yet.
    // Katalog_Gelesen tells whether the catalogue could be read: without it
    // every volume would come out as 0, so callers that save or export end
    // before they open anything.
    Lauf_Ohne_Fenster(const Umgebung& env, Message_Service& messages, const QString& benutzer,
                      const QString& massen_datei, bool protokolle);
    ~Lauf_Ohne_Fenster();
    Lauf_Ohne_Fenster(const Lauf_Ohne_Fenster&) = delete;
    Lauf_Ohne_Fenster& operator=(const Lauf_Ohne_Fenster&) = delete;

    // Opens massen_datei (with the recalculation the open runs).
    Öffnen_Ergebnis Öffnen(bool no_save);
    // The whole recalculation, as after an edit.
    void Berechnen() { fenster.Sub_Berechnung_V(dokument.projekt, false, false); }

    Ini_Cache cache;
    Projekt_Dokument dokument;
    Berechnung_Kontext kontext;
    Fenster_Ohne_Anzeige ohne_anzeige;
    Fenster_Ohne_Anzeige_Rechnend fenster{kontext};
    Projekt_Umfeld umfeld;
    bool Katalog_Gelesen = false;

private:
    QString massen_datei_;
};
