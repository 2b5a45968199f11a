#pragma once
// Page 1's typed edits of the records (project/Projekt_Aenderung.h): the
// line chosen in the line list, a line's tick or name, a line added,
// removed or moved, one value of the project's settings, and a default taken
// into the fresh line. The page hands them to its target
// (Grundeinstellungen_Ziel::Ändern), which runs them through the document.
//
// Most are told by the page itself, in the order its handlers always kept:
// a field's commit marks the project modified when its text changed, a
// command or a switch marks it beside showing the lines anew or
// recalculating. Only the fresh line's default is marked by the edit.
#include "project/Projekt_Aenderung.h"

#include <optional>
#include <type_traits>

// The line chosen in the line list (Current_Strang), as the page gives it:
// 1 also while the list is still empty. Nobody is told: the list shows it.
class Strang_Listenwahl final : public Projekt_Änderung {
public:
    explicit Strang_Listenwahl(int32_t strang) : strang_(strang) {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override { projekt.Current_Strang = strang_; }

private:
    int32_t strang_;
};

// A line's entry in the line list: its tick (-1 on, 0 off) as the check
// box sets it, its name as the page gives it (trimmed); an empty optional
// leaves the record's value. Told by the page, which marks the project
// modified once the list shows the tick, and recalculates after a new name
// first.
class Strang_Eintrag_Änderung final : public Projekt_Änderung {
public:
    Strang_Eintrag_Änderung(int32_t strang, std::optional<bool> aktiv, std::optional<QString> name)
        : strang_(strang), aktiv_(aktiv), name_(std::move(name))
    {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override;

private:
    int32_t strang_;
    std::optional<bool> aktiv_;
    std::optional<QString> name_;
};

// A new line after the last, chosen: active, named "Strang_<its number>",
// one section between two manholes as the defaults make them. Told by the
// page once the list shows it.
class Neuer_Strang final : public Projekt_Änderung {
public:
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override;
};

// A line removed; the lines after it move up, and the chosen line stays
// within the list. Told by the page once the lines are shown anew.
class Strang_Entfernen final : public Projekt_Änderung {
public:
    explicit Strang_Entfernen(int32_t strang) : strang_(strang) {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override;

private:
    int32_t strang_;
};

// A line moved onto the place of another (the two swap) and chosen there.
// Told by the page once the lines are shown anew.
class Strang_Verschieben final : public Projekt_Änderung {
public:
    Strang_Verschieben(int32_t von, int32_t nach) : von_(von), nach_(nach) {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override;

private:
    int32_t von_;
    int32_t nach_;
};

// One value of the project's settings: a member of the parameters
// (defaults, switches, the DA11 texts, the D83 reference file) or of the
// soil-disposal settings. Told by the page: by the field's commit, or
// beside the recalculation or the display that follows.
template <typename Teil, typename Wert>
class Einstellungs_Änderung final : public Projekt_Änderung {
public:
    Einstellungs_Änderung(Teil Projekt::*teil, Wert Teil::*feld, std::type_identity_t<Wert> wert)
        : teil_(teil), feld_(feld), wert_(std::move(wert))
    {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override { (projekt.*teil_).*feld_ = wert_; }

private:
    Teil Projekt::*teil_;
    Wert Teil::*feld_;
    Wert wert_;
};

// A default of the parameter page taken into the fresh line: into its one
// section (haltung) or both its manholes (schacht), whichever is given.
// Marks the project modified; the page recalculates next.
class Frischer_Strang_Vorgabe final : public Projekt_Änderung {
public:
    Frischer_Strang_Vorgabe(int32_t strang, float Haltung_Daten::*haltung, float Schacht_Daten::*schacht, float wert)
        : strang_(strang), haltung_(haltung), schacht_(schacht), wert_(wert)
    {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Markiert; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override;

private:
    int32_t strang_;
    float Haltung_Daten::*haltung_;
    float Schacht_Daten::*schacht_;
    float wert_;
};
