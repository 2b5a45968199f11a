#include "project/Projekt_Dokument.h"

#include "project/Felder.h"
#include "project/Parameter.h"

#include <QHash>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <variant>
#include <vector>

Projekt_Dokument::Projekt_Dokument(const QString& user_name, QObject* parent) : QObject(parent), sperre_(user_name) {}

void Projekt_Dokument::Sperre_Lösen() { Unlock_File(sperre_); }

namespace {
namespace hier {

// A program error: stops before the records are written on, saying why.
[[noreturn]] void Abbrechen(const char* grund)
{
    std::fprintf(stderr, "Projekt_Dokument: %s\n", grund);
    std::fflush(stderr);
    std::abort();
}

#ifdef KORVAT_SANITIZE
template <class R>
std::size_t Felder_Summe(const R& r, const std::vector<Feld<R>>& felder, std::size_t summe)
{
    for (const Feld<R>& f : felder)
        std::visit(
            [&](auto zeiger) {
                const auto& wert = r.*zeiger;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(wert)>, QString>)
                    summe = qHash(wert, summe);
                else
                    summe = qHashBits(&wert, sizeof wert, summe);
            },
            f.Zeiger);
    return summe;
}

// The records summed by their field tables, their file names, view state
// and parameters: what a write past an edit changes, at the cost of one pass.
std::size_t Prüfsumme(const Projekt& p)
{
    QString parameter;
    Save_Parameter(p, parameter);
    std::size_t summe = qHashMulti(0, p.Current_Strang, p.Current_List_Index, p.Massen_Datei, p.Def_Datei,
                                   p.Demo_Projekt, p.Massen_Revision, parameter, p.Strang_Array.size());
    for (const Strang_Daten& s : p.Strang_Array) {
        summe = Felder_Summe(s, Strang_Felder(), qHash(s.Haltungen.size(), summe));
        for (const Haltung_Daten& h : s.Haltungen) summe = Felder_Summe(h, Haltung_Felder(), summe);
        for (const Schacht_Daten& m : s.Schächte) summe = Felder_Summe(m, Schacht_Felder(), summe);
    }
    return summe;
}
#endif

}  // namespace hier
}  // namespace

void Verwahrte_Daten::Ausführen(Projekt_Änderung& änderung)
{
    if (läuft_) hier::Abbrechen("eine Änderung wurde in einer anderen begonnen");
#ifdef KORVAT_SANITIZE
    if (!vor_ort_ && stand_ && hier::Prüfsumme(projekt_) != *stand_)
        hier::Abbrechen("die Daten wurden nach dem Ende der letzten Änderung geschrieben");
#endif
    // The guard spans the edit; what its end runs (the input held back
    // while the work ran) may start edits of its own, after this one.
    struct Bewacht {
        Wache* w;
        explicit Bewacht(Wache* w_) : w(w_)
        {
            if (w) w->Beginnen();
        }
        ~Bewacht()
        {
            if (w) w->Enden();
        }
        Bewacht(const Bewacht&) = delete;
        Bewacht& operator=(const Bewacht&) = delete;
    } bewacht(wache_);
    struct Läuft {
        bool& l;
        explicit Läuft(bool& l_) : l(l_) { l = true; }
        ~Läuft() { l = false; }
        Läuft(const Läuft&) = delete;
        Läuft& operator=(const Läuft&) = delete;
    } läuft(läuft_);
    änderung.Ausführen(projekt_, Dokument_Schlüssel());
#ifdef KORVAT_SANITIZE
    stand_ = hier::Prüfsumme(projekt_);
#endif
}

void Projekt_Dokument::Ausführen(Projekt_Änderung& änderung)
{
    if (QThread::currentThread() != thread()) hier::Abbrechen("eine Änderung aus einem anderen Thread");
    projekt_.Ausführen(änderung);
    if (änderung.Meldung() == Änderungs_Meldung::Markiert) set_Save(true);
}

void Projekt_Dokument::set_Save(bool modified)
{
    if (modified == geändert_) return;
    geändert_ = modified;
    emit Modified_Changed(modified);
}

void Projekt_Dokument::Caption(const QString& text)
{
    if (text == caption_) return;
    caption_ = text;
    emit File_Changed(text);
}

void Projekt_Dokument::set_Tab_Index(int32_t seite)
{
    if (seite == ansicht_.Current_Tab) return;
    ansicht_.Current_Tab = seite;
    emit View_Changed();
}

void Projekt_Dokument::set_Gruppierung(int32_t gruppierung)
{
    if (gruppierung == ansicht_.Current_Gruppierung) return;
    ansicht_.Current_Gruppierung = gruppierung;
    emit View_Changed();
    emit Grouping_Changed();
}

void Projekt_Dokument::set_INGRADA_Dir_Text(const QString& text)
{
    if (text == ansicht_.INGRADA_Dir_Text) return;
    ansicht_.INGRADA_Dir_Text = text;
    emit View_Changed();
}

void Projekt_Dokument::set_D83_Datei_Text(const QString& text)
{
    if (text == ansicht_.D83_Datei_Text) return;
    ansicht_.D83_Datei_Text = text;
    emit View_Changed();
}
