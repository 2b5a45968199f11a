#include "project/Projekt_Dokument.h"

Projekt_Dokument::Projekt_Dokument(const QString& user_name, QObject* parent) : QObject(parent), sperre_(user_name) {}

void Projekt_Dokument::Sperre_Lösen() { Unlock_File(sperre_); }

void Verwahrte_Daten::Ausführen(Projekt_Änderung& änderung)
{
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
    änderung.Ausführen(projekt_, Dokument_Schlüssel());
}

void Projekt_Dokument::Ausführen(Projekt_Änderung& änderung)
{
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
