#pragma once
// The section page's own edits of the records, beside the transfer of its
// fields (Haltungsseite_Übernahme, editor/Haltungsseite_Modell.h): the line shown,
// the description as typed, the manhole depth and invert typed with what
// they fill in, inserting and deleting a manhole with its section, the
// manholes' switches and the values they take from the project's defaults,
// and the manhole dimensions. The page's handlers run them through the
// document (Projekt_Dokument::Ändern) and tell them themselves: each is
// Still, as the handler marks the project modified and recalculates, or
// only shows the page again. The section shown within a line is chosen by
// Haltungswahl (project/Projekt_Aenderung.h).
#include "editor/Schachtkette.h"
#include "project/Projekt_Aenderung.h"

#include <QString>
#include <cstdint>
#include <optional>

class Abmessungen_Modell;

// A manhole by its line and its place in the line (both from 1): manhole i
// ends section i - 1 and starts section i. Its edits reach the sections on
// either side.
struct Schacht_Platz {
    int32_t Strang = 0;
    int32_t Index = 0;
    bool operator==(const Schacht_Platz&) const = default;
};

// The start (false) or end manhole of a section.
inline Schacht_Platz Schacht_Der_Haltung(Haltung_Ort haltung, bool ende)
{
    return {haltung.Strang, haltung.Index + (ende ? 1 : 0)};
}

// The side of a manhole a level belongs to: where the section before it
// arrives (the _an values; the page shows it as the end manhole) or where
// the section after it leaves (_ab; the start manhole).
enum class Schacht_Seite : uint8_t { An, Ab };

// The page's edits: each is told by the handler that runs it (Still).
class Haltungsseite_Änderung : public Projekt_Änderung {
public:
    Änderungs_Meldung Meldung() const final { return Änderungs_Meldung::Still; }
};

// The line shown on the page; each line keeps the section it showed last.
// A line outside the records changes nothing.
class Strangwahl final : public Haltungsseite_Änderung {
public:
    explicit Strangwahl(int32_t strang) : strang_(strang) {}
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override;

private:
    int32_t strang_;
};

// A section's description as the user typed it, after the transfer has
// stored it trimmed.
class Haltungsbeschreibung final : public Haltungsseite_Änderung {
public:
    Haltungsbeschreibung(Haltung_Ort ort, QString text) : ort_(ort), text_(std::move(text)) {}
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override;

private:
    Haltung_Ort ort_;
    QString text_;
};

// The edits of one manhole; each reaches the sections it joins.
class Schacht_Änderung : public Haltungsseite_Änderung {
public:
    explicit Schacht_Änderung(Schacht_Platz ort) : ort_(ort) {}
    // Writes the manhole when the records hold it.
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) final;

protected:
    virtual void Schreiben(Schacht_Daten& m, const Projekt& projekt) = 0;
    Schacht_Platz ort_;
};

// A depth or invert level typed for one side of a manhole, with what the
// page fills in from it. A depth (only a positive one is typed in this
// way) gives the manhole by its depths from now on, so its levels are
// cleared; the other side takes the depth too where a section leaves or
// arrives there and it has none. An invert level goes to the other side
// too where a section leaves or arrives there and it has none, as long as
// the level is not negative and the manhole's cover or ground level is not
// negative either.
enum class Schacht_Eingabe_Art : uint8_t { Schachttiefe, Sohlhöhe };
class Schacht_Eingabe final : public Schacht_Änderung {
public:
    Schacht_Eingabe(Schacht_Platz ort, Schacht_Seite seite, Schacht_Eingabe_Art art, float wert)
        : Schacht_Änderung(ort), seite_(seite), art_(art), wert_(wert)
    {}

private:
    void Schreiben(Schacht_Daten& m, const Projekt& projekt) override;
    Schacht_Seite seite_;
    Schacht_Eingabe_Art art_;
    float wert_;
};

// One of a manhole's switches on the page: its own dimensions, or its
// excavation counted.
enum class Schacht_Schalter_Art : uint8_t { Abmessungen_Check, V_Check };
class Schacht_Schalter final : public Schacht_Änderung {
public:
    Schacht_Schalter(Schacht_Platz ort, Schacht_Schalter_Art art, int16_t wert)
        : Schacht_Änderung(ort), art_(art), wert_(wert)
    {}

private:
    void Schreiben(Schacht_Daten& m, const Projekt& projekt) override;
    Schacht_Schalter_Art art_;
    int16_t wert_;
};

// What a manhole starts from when the page turns to one of its settings:
// its own dimensions switched on take the wall thickness and the
// additional depth from the project's defaults (Abmessungen); shoring
// switched on where it has no thickness, the project's default shoring
// thickness of manholes (Verbaudicke); the dimensions dialog shows a round
// manhole with its width as its length, whether or not the dialog saves
// (Runde_Länge).
enum class Schacht_Vorgabe_Art : uint8_t { Abmessungen, Verbaudicke, Runde_Länge };
class Schacht_Vorgabe final : public Schacht_Änderung {
public:
    Schacht_Vorgabe(Schacht_Platz ort, Schacht_Vorgabe_Art art) : Schacht_Änderung(ort), art_(art) {}

private:
    void Schreiben(Schacht_Daten& m, const Projekt& projekt) override;
    Schacht_Vorgabe_Art art_;
};

// The values the dimensions dialog saved.
class Abmessungen_Speichern final : public Schacht_Änderung {
public:
    Abmessungen_Speichern(Schacht_Platz ort, const Abmessungen_Modell& modell) : Schacht_Änderung(ort), modell_(modell)
    {}

private:
    void Schreiben(Schacht_Daten& m, const Projekt& projekt) override;
    const Abmessungen_Modell& modell_;
};

// A manhole inserted beside section k of a line, with a new section
// (Schacht_Einfügen), or section k deleted with one of its manholes
// (Schacht_Löschen). They move the line's sections, so they reach every
// line; Ergebnis says whether they did it.
class Schachtkette_Änderung final : public Haltungsseite_Änderung {
public:
    Schachtkette_Änderung(int32_t strang, int32_t k, Einfügen_Art art) : strang_(strang), k_(k), einfügen_(art) {}
    Schachtkette_Änderung(int32_t strang, int32_t k, Lösch_Seite seite) : strang_(strang), k_(k), löschen_(seite) {}
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override
    {
        ergebnis_ = einfügen_ ? Schacht_Einfügen(projekt, strang_, k_, *einfügen_)
                              : Schacht_Löschen(projekt, strang_, k_, löschen_);
    }
    Ketten_Ergebnis Ergebnis() const { return ergebnis_; }

private:
    int32_t strang_;
    int32_t k_;
    std::optional<Einfügen_Art> einfügen_;  // else deleting
    Lösch_Seite löschen_ = Lösch_Seite::Anfang;
    Ketten_Ergebnis ergebnis_ = Ketten_Ergebnis::Ungültig;
};
