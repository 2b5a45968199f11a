#include "project/Projekt_Dokument.h"

#include "project/Projekt_Summe.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <cstdio>
#include <cstdlib>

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
// For its length, an event loop that runs on the thread (one that waits, or
// one that only takes what is pending) ends the program.
class Ohne_Ereignisse {
public:
    Ohne_Ereignisse()
    {
        QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QThread::currentThread());
        if (!d) return;
        const auto abbrechen = [] { Abbrechen("eine Ereignisschleife lief in einer Änderung"); };
        wach_ = QObject::connect(d, &QAbstractEventDispatcher::awake, abbrechen);
        warten_ = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, abbrechen);
    }
    ~Ohne_Ereignisse()
    {
        QObject::disconnect(wach_);
        QObject::disconnect(warten_);
    }
    Ohne_Ereignisse(const Ohne_Ereignisse&) = delete;
    Ohne_Ereignisse& operator=(const Ohne_Ereignisse&) = delete;

private:
    QMetaObject::Connection wach_, warten_;
};
#endif

}  // namespace hier
}  // namespace

void Verwahrte_Daten::Ausführen(Projekt_Änderung& änderung)
{
    if (läuft_) hier::Abbrechen("eine Änderung wurde in einer anderen begonnen");
    if (vor_ort_ > 0) hier::Abbrechen("eine Änderung, während ein Test die Daten vor Ort schreibt");
#ifdef KORVAT_SANITIZE
    if (stand_ && Projekt_Summe(projekt_) != *stand_)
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
    {
#ifdef KORVAT_SANITIZE
        const hier::Ohne_Ereignisse ohne_ereignisse;
#endif
        änderung.Ausführen(projekt_, Dokument_Schlüssel());
    }
#ifdef KORVAT_SANITIZE
    stand_ = Projekt_Summe(projekt_);
#endif
}

void Verwahrte_Daten::Vor_Ort_Enden()
{
    --vor_ort_;
#ifdef KORVAT_SANITIZE
    // Before the first edit nothing is compared; inside one, its end takes it.
    if (stand_ && !läuft_) stand_ = Projekt_Summe(projekt_);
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
