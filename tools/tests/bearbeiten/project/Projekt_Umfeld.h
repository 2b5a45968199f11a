#pragma once
#include "project/Projekt_Dokument.h"

#include <type_traits>

// The commands' surroundings: the records to read, the lock, and the
// commands' writes as edits the document runs.
class Projekt_Umfeld {
public:
    Projekt_Dokument& dokument;
    const Projekt& projekt = dokument.Daten();
    int& sperre = dokument.Sperre(Umfeld_Schlüssel());
    template <class F>
    void Schreiben(F&& schreiben)
    {
        Befehls_Änderung<std::remove_reference_t<F>> änderung(schreiben);
        dokument.Ändern(änderung);
    }

private:
    template <class F>
    class Befehls_Änderung final : public Projekt_Änderung {
    public:
        explicit Befehls_Änderung(F& f) : f_(f) {}
        void Ausführen(Projekt& projekt, Dokument_Schlüssel) override { f_(projekt); }

    private:
        F& f_;
    };
    friend class Projekt_Sitzung;
    friend struct Umfeld_Zugang;
    explicit Projekt_Umfeld(Projekt_Dokument& d) : dokument(d) {}
};
