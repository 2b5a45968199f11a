/*
 * Runs the page-1 model without a real window, over a project held in memory. Seite1 fills the
 * project, builds Grundeinstellungen on it and connects two doubles: Seite1_Ziel, which applies
 * edits to the project and logs what the page reports, and Seite1_Fenster, which logs requests to
 * the window and gives scripted answers. A test acts on the page through operator-> or Eingeben
 * and then compares the project, the page's fields and the logs. Answers have to be set before the
 * action that asks for them. Records written directly through ziel.projekt are not reported, so
 * the page shows them only after it is filled again.
 */
#pragma once
// A page-1 model over a small project, with a recording target and window.
#include "common/Message.h"
#include "editor/Feld_Protokoll.h"
#include "grundeinstellungen/Grundeinstellungen.h"
#include "project/Projekt.h"
#include "project/Projekt_Aenderung.h"
#include "project/Projekt_Dokument.h"
#include "project/Strang.h"
#include "testing/Dokument_Zugang.h"

#include <QStringList>
#include <memory>
#include <string>
#include <vector>

struct Seite1_Ziel : Grundeinstellungen_Ziel {
    // The records the tests set up in place; the section's soil-disposal
    // dialog and switch write them through the document.
    Projekt_Dokument dokument{QStringLiteral("TEST")};
    // A writable reference into dokument, which therefore has to be declared before it.
    Projekt& projekt = Bearbeiten(dokument);
    std::vector<std::string> calls;
    // Counts calls of Neu_Berechnen whatever their arguments; the arguments are found in calls.
    int berechnungen = 0;
    // The last value given to set_Save, so it does not tell how often the project was marked.
    bool geändert = false;
    // Line count the section page saw when it gave its fields back.
    std::vector<int> übernommen_bei;
    // The view state's texts as the page handed them on, one entry a change.
    QStringList ingrada_texte, d83_texte;

    const Projekt& Daten() const override { return projekt; }
    // As the document runs an edit: an edit that tells itself marks the
    // project modified.
    void Ändern(std::unique_ptr<Projekt_Änderung> änderung) override
    {
        // The edit is carried out before the mark, so whoever sees "set_Save(True)" in the log
        // finds the project already changed. A Still edit changes the project and leaves calls as
        // it was.
        Dokument_Zugang::Ausführen(*änderung, projekt);
        if (änderung->Meldung() != Änderungs_Meldung::Still) set_Save(true);
    }
    void Ansicht_INGRADA_Dir_Text(const QString& text) override { ingrada_texte << text; }
    void Ansicht_D83_Datei_Text(const QString& text) override { d83_texte << text; }
    void set_Save(bool g) override
    {
        geändert = g;
        calls.push_back(g ? "set_Save(True)" : "set_Save(False)");
    }
    void Neu_Berechnen(bool s, bool g) override
    {
        ++berechnungen;
        // The arguments are part of the text, so a test comparing calls also checks the scope that
        // was asked for.
        calls.push_back(std::string("Neu_Berechnen(") + (s ? "True" : "False") + ", " + (g ? "True" : "False") + ")");
    }
    void Felder_Übernehmen() override { calls.push_back("Felder_Übernehmen"); }
    void Felder_Übernehmen_Und_Vergessen() override
    {
        // Taken at the moment of the call: 3 for a deletion out of three lines proves that the
        // fields were given back before the line was removed.
        übernommen_bei.push_back(projekt.Strang_Anzahl());
        calls.push_back("Felder_Übernehmen_Und_Vergessen");
    }
    void Haltung_Melden() override { calls.push_back("Haltung_Melden"); }
    void Stränge_Melden() override { calls.push_back("Stränge_Melden"); }
    void Strang_Import() override { calls.push_back("Strang_Import"); }
    void D83_Melden() override { calls.push_back("D83_Melden"); }
};

// A window that only keeps notes. aktiv follows Set_Focus_Safe, and a test may also set it by hand
// to pretend that the user is in a certain control.
struct Seite1_Fenster : Grundeinstellungen_Fenster {
    std::vector<std::string> fokus;
    QString aktiv;
    bool fenster_aktiv = true;
    std::vector<std::pair<int, int>> edits;
    QString menü_antwort;
    std::vector<bool> menü_bearbeiten;
    QStringList dialog_antworten;
    int dialoge = 0;
    QStringList geöffnet;
    int next_focus = 0;

    void Set_Focus_Safe(GF f) override
    {
        fokus.push_back(GF_Name(f).toStdString());
        aktiv = GF_Name(f);
    }
    void Next_Focus() override { ++next_focus; }
    // Each list selection: the list's name and the item.
    std::vector<std::pair<std::string, QString>> listen_wahl;
    void Set_ListItem(GF f, const QString& item) override { listen_wahl.emplace_back(GF_Name(f).toStdString(), item); }
    QString Active_Control() const override { return aktiv; }
    bool Fenster_Aktiv() const override { return fenster_aktiv; }
    void Edit_Cell(int32_t row, int32_t column) override { edits.emplace_back(row, column); }
    QString Kontextmenü(int32_t, int32_t, bool bearbeiten) override
    {
        menü_bearbeiten.push_back(bearbeiten);
        // The answer counts only if editing was offered, as a user cannot pick an entry that is
        // not in the menu.
        return bearbeiten ? menü_antwort : QString();
    }
    QString Datei_Wählen(const QString&, const QString&) override
    {
        ++dialoge;
        // Answers are used up one by one; after the last the dialog returns an empty path.
        return dialog_antworten.isEmpty() ? QString() : dialog_antworten.takeFirst();
    }
    void Dokument_Öffnen(const QString& pfad) override { geöffnet << pfad; }
};

// ziel, messages and protokoll are handed to the page and so stand before seite. Being last, the
// page is also destroyed before them.
struct Seite1 {
    Seite1_Ziel ziel;
    Seite1_Fenster fenster;
    Scripted_Messages messages;
    Feld_Protokoll protokoll{ziel};
    std::unique_ptr<Grundeinstellungen> seite;

    // A project of n lines named Strang_1.. with the given parameters.
    explicit Seite1(int n = 3)
    {
        // The values lie where Set_BW gives no warning, some right on the limit: angle 60 (from
        // 45), working space 0.5 (from 0.50), trench sheeting 0.1 (from 0.10). They are set before
        // the lines are appended because Strang_init works on this project, and the fresh-line
        // tests need lines that match the defaults.
        Parameter_Daten& pa = ziel.projekt.Parameter;
        pa.Straßenaufbau = 0.35f;
        pa.Oberfläche_Verfüllung = 0.35f;
        pa.Abdeckung = 0.3f;
        pa.Böschungswinkel = 60;
        pa.Verbaudicke = 0.1f;
        pa.Auflagerwinkel = 90;
        pa.Wandstärke = 0.15f;
        pa.Arbeitsraum = 0.5f;
        pa.S_Verbaudicke = 0.1f;
        pa.Zusätzliche_Tiefe = 0.2f;
        pa.S_Böschungswinkel = 60;
        pa.Sauberkeitsschicht = 0.1f;
        pa.Frostschutzschicht = 0.2f;
        pa.VOB = 1;
        pa.DA11_OZ_Maske = QStringLiteral("11PPPP");
        ziel.projekt.Vorgabe_Parameter = pa;
        for (int i = 1; i <= n; ++i) Strang_Anhängen(QStringLiteral("Strang_") + QString::number(i));
        ziel.projekt.Current_Strang = 1;
        seite = std::make_unique<Grundeinstellungen>(ziel, protokoll, messages);
        seite->Fenster_Setzen(&fenster);
        seite->Strang_in_List();
        seite->Set_Parameter();
        // Only calls is emptied. berechnungen, geändert and the other logs keep whatever the
        // set-up caused, so a test expecting 0 or false there covers the set-up as well.
        ziel.calls.clear();
    }

    void Strang_Anhängen(const QString& name)
    {
        Projekt& p = ziel.projekt;
        // Lines are numbered from 1, so the new line's number equals the new size of the array,
        // which has to grow before Strang(n) is used.
        const int32_t n = p.Strang_Anzahl() + 1;
        p.Strang_Array.resize(static_cast<std::size_t>(n));
        p.Strang(n).aktiv = 1;
        p.Strang(n).Bezeichnung = name;
        Strang_init(p, n);
    }

    QStringList Namen() const
    {
        QStringList l;
        for (int32_t i = 1; i <= ziel.projekt.Strang_Anzahl(); ++i) l << ziel.projekt.Strang(i).Bezeichnung;
        return l;
    }

    // With these two, s-> and (*s)[field] reach the page itself, while s. reaches the fixture with
    // its project and logs.
    Grundeinstellungen& operator*() { return *seite; }
    Grundeinstellungen* operator->() { return seite.get(); }

    // The user enters a field, types text and leaves it.
    void Eingeben(GF f, const QString& text)
    {
        // Entering passes the text now shown and leaving passes the new one, so typing the same
        // text again plays a field left unchanged.
        seite->Fokus_Eintritt(f, (*seite)[f].Text);
        seite->Fokus_Austritt(f, text);
    }
};
