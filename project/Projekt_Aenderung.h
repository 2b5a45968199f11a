#pragma once
// One change of the open project, in the manner of an undo command: each
// kind says what it changes (Ausführen) and how the change is told
// (Meldung: only whether it marks the project modified; what else is told
// when the records change the document says beside its signals). The
// document runs it (Projekt_Dokument::Ändern), so that the way from a field
// to the records can be followed kind by kind (the one writer:
// docs/ARCHITECTURE.md). What a recalculation has to compute
// anew it finds on its own (calc/Berechnung_Stand.h), whichever edit changed
// the records.
//
// An edit lives for one Ändern: it can be neither copied nor moved, so the
// document takes only one made for the call, and it is gone when Ändern
// returns. What it found comes back as the value of its Ergebnis(), which
// Ändern returns and which holds values only: nothing an edit holds or
// hands back reaches into the records after its Ausführen.
#include "project/Projekt.h"

#include <array>
#include <optional>
#include <vector>

// A section by its line and its place in the line (both from 1); an edit
// of a section reaches its two manholes too.
struct Haltung_Ort {
    int32_t Strang = 0;
    int32_t Index = 0;
    bool operator==(const Haltung_Ort&) const = default;
};

// How the document tells an edit.
enum class Änderungs_Meldung {
    // Marked modified: what the edit writes is shown by whoever made it, or
    // by the recalculation that follows (a tick on the quantity page, the
    // print header, lines imported).
    Markiert,
    // Neither: the caller tells it (the section page's transfer before its
    // own recalculation, the choice of the section shown, the file names
    // before an open).
    Still,
};

// A key only A and B make and nobody keeps (it cannot be copied): a call
// that asks for one is theirs alone.
template <class A, class B = void>
class Schlüssel {
public:
    Schlüssel(const Schlüssel&) = delete;
    Schlüssel& operator=(const Schlüssel&) = delete;

private:
    friend A;
    friend B;
    Schlüssel() = default;
};

class Verwahrte_Daten;
struct Dokument_Zugang;
// Only the document's box of the records runs an edit (project/Projekt_Dokument.h;
// and the tests, testing/Dokument_Zugang.h).
using Dokument_Schlüssel = Schlüssel<Verwahrte_Daten, Dokument_Zugang>;

class Projekt_Änderung {
public:
    Projekt_Änderung() = default;
    Projekt_Änderung(const Projekt_Änderung&) = delete;
    Projekt_Änderung& operator=(const Projekt_Änderung&) = delete;
    virtual ~Projekt_Änderung() = default;
    // Asked after it ran, so that an edit that found nothing to change can
    // say so.
    virtual Änderungs_Meldung Meldung() const { return Änderungs_Meldung::Markiert; }
    // Writes the change into projekt, for the length of the call. What it
    // found there (whether anything differed, a check's result) it keeps as
    // values for its Ergebnis(), never a pointer or reference into projekt.
    virtual void Ausführen(Projekt& projekt, Dokument_Schlüssel) = 0;
};

// An edit its caller tells: the commands' and the session's (new, open,
// save, the recalculation), each a class of its own beside its caller.
class Stille_Änderung : public Projekt_Änderung {
public:
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
};

// ------------------------------------------------------------ edits of the records

// The section shown and chosen on the pages (line and section in the
// line); a place outside the records changes nothing.
class Haltungswahl final : public Projekt_Änderung {
public:
    explicit Haltungswahl(Haltung_Ort ort) : ort_(ort) {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override;

private:
    Haltung_Ort ort_;
};

// The active tick of sections (-1 on, 0 off), as the quantity page's
// check boxes set it; places outside the records are passed over.
class Aktiv_Änderung final : public Projekt_Änderung {
public:
    Aktiv_Änderung(std::vector<Haltung_Ort> orte, bool aktiv) : orte_(std::move(orte)), aktiv_(aktiv) {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Markiert; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override;

private:
    std::vector<Haltung_Ort> orte_;
    bool aktiv_;
};

// A section's position numbers: component, sheet number and the OZ texts
// (trimmed); an empty optional leaves the record's value.
struct Positionsnummern {
    Haltung_Ort Ort;
    std::optional<int32_t> Bauteil;
    std::optional<int16_t> Blattnummer;
    std::array<std::optional<QString>, Haltung_Daten::OZ_Anzahl> OZ;
};
class Positionsnummern_Änderung final : public Projekt_Änderung {
public:
    explicit Positionsnummern_Änderung(std::vector<Positionsnummern> werte) : werte_(std::move(werte)) {}
    // Marks the project modified when a value differed.
    Änderungs_Meldung Meldung() const override
    {
        return geändert_ ? Änderungs_Meldung::Markiert : Änderungs_Meldung::Still;
    }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override;

private:
    std::vector<Positionsnummern> werte_;
    bool geändert_ = false;
};

// ------------------------------------------------------------ edits of the settings

// The print header the print dialog edits.
class Druck_Kopf_Änderung final : public Projekt_Änderung {
public:
    explicit Druck_Kopf_Änderung(Druck_Kopf_Daten kopf) : kopf_(std::move(kopf)) {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Markiert; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override { projekt.Druck_Kopf = kopf_; }

private:
    Druck_Kopf_Daten kopf_;
};

// The project file and its grid layout file the next open starts from.
class Projektdatei_Namen final : public Projekt_Änderung {
public:
    Projektdatei_Namen(QString massen_datei, QString def_datei)
        : massen_datei_(std::move(massen_datei)), def_datei_(std::move(def_datei))
    {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override
    {
        projekt.Massen_Datei = massen_datei_;
        projekt.Def_Datei = def_datei_;
    }

private:
    QString massen_datei_;
    QString def_datei_;
};

// The pipe catalogue read anew from its file (after the user edited it in
// the catalogue window). Told by its caller, which recalculates when it
// was read (its Ergebnis).
class Katalog_Neu_Lesen final : public Projekt_Änderung {
public:
    Katalog_Neu_Lesen(Katalog_Umgebung umgebung, bool show_hint, bool write_log)
        : umgebung_(std::move(umgebung)), show_hint_(show_hint), write_log_(write_log)
    {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override
    {
        gelesen_ = Load_Material_List(projekt, umgebung_, show_hint_, write_log_);
    }
    // Whether it was read.
    bool Ergebnis() const { return gelesen_; }

private:
    Katalog_Umgebung umgebung_;
    bool show_hint_;
    bool write_log_;
    bool gelesen_ = false;
};
