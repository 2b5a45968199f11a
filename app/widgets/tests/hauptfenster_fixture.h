#pragma once
// The main window in tests: a copy of the sample project in a temporary
// installation, scripted messages and file dialogs, a recording shell,
// manual timers and no fades; the window opened on a file at 1280 x 800.
#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/Grundeinstellungen_Platz.h"
#include "app/widgets/Haltungs_Platz.h"
#include "app/widgets/Seiten.h"
#include "common/Dateidialog.h"
#include "common/Message.h"
#include "common/Umgebung.h"
#include "testing/Installation.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

// What the window keeps to itself, as its tests reach it: the commands the
// menus and toolbars run, its timers, toolbars and menus, the help file,
// the page boxes and the geometry log written at once.
struct Hauptfenster_Zugang {
    static QWidget* Tab_Pic(DIN_EN_1610& f, int32_t n) { return f.Tab_Pic(n); }
    static void Form_Activate(DIN_EN_1610& f) { f.Form_Activate(); }
    static void Fokus_Später(DIN_EN_1610& f, QWidget* control) { f.Fokus_Später(control); }
    static void New_Project(DIN_EN_1610& f) { f.New_Project(); }
    static void Open_Dialog(DIN_EN_1610& f) { f.Open_Dialog(); }
    static void Speichern(DIN_EN_1610& f) { f.Speichern(); }
    static void Speichern_Taste(DIN_EN_1610& f) { f.Speichern_Taste(); }
    static void Speichern_Unter(DIN_EN_1610& f) { f.Speichern_Unter(); }
    static void F1_Hilfe(DIN_EN_1610& f) { f.F1_Hilfe(); }
    static Datei_Dialog& Dlg(DIN_EN_1610& f) { return f.Dlg(); }
    static Coolbar& Leiste(DIN_EN_1610& f) { return f.Leiste(); }
    static Coolbar& Print_Leiste(DIN_EN_1610& f) { return f.Print_Leiste(); }
    static QAction* Menu(DIN_EN_1610& f, const QString& name) { return f.Menu(name); }
    static Ole_Timer& Mat_Timer(DIN_EN_1610& f) { return f.Mat_Timer(); }
    static Ole_Timer& Set_Controll(DIN_EN_1610& f) { return f.Set_Controll(); }
    static QWidget* Focus_Control(DIN_EN_1610& f) { return f.Focus_Control(); }
    static const QString& Help_File(DIN_EN_1610& f) { return f.Help_File(); }
    static const QString& Schichten_Aufbau_Datei(DIN_EN_1610& f) { return f.schichten_datei_; }
    static void Geometrie_Schreiben(DIN_EN_1610& f, const QString& datei) { f.Geometrie_Schreiben(datei); }
};

// File dialogs that record what they were asked and give the answer set.
class Antwort_Dialoge : public Datei_Dialog_Anzeige {
public:
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage& r) override
    {
        anfragen.push_back(r);
        return antwort;
    }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
    std::vector<Datei_Dialog_Anfrage> anfragen;
    std::optional<QString> antwort;
};

class Hauptfenster_Fixture : public ::testing::Test {
protected:
    Test_Installation inst;
    Scripted_Messages messages;
    Aufzeichnende_Shell shell;
    Antwort_Dialoge dialoge;
    std::shared_ptr<Manual_Timers> timers = std::make_shared<Manual_Timers>();
    std::unique_ptr<DIN_EN_1610> fenster;
    // The program's pages 1 and 2 in the window's slots (opened mit_seiten).
    std::optional<Programm_Seiten> seiten;
    QString projekt;

    void TearDown() override
    {
        seiten.reset();
        fenster.reset();
    }

    Grundeinstellungen_Seite& Seite1() { return seiten->Platz1.Seite(); }
    Haltungs_Seite& Seite2() { return seiten->Platz2.Seite(); }

    // The files the sample needs, and the sample in Projekte/ with its list
    // layout beside it.
    void Beispiel_Anlegen()
    {
        projekt = inst.Beispiel_Anlegen(QStringLiteral(KORVAT_SOURCE_DIR "/data"), messages);
        ASSERT_FALSE(projekt.isEmpty());
    }

    // The whole data folder, and the sample in Projekte/; mit_def: its list
    // layout beside it (an open without one counts as a change).
    void Beispiel_Mit_Allen_Daten(bool mit_def)
    {
        ASSERT_TRUE(inst.Daten_Kopieren(QStringLiteral(KORVAT_SOURCE_DIR "/data")));
        ASSERT_TRUE(inst.Umgebung_Anlegen(messages));
        projekt = inst.Daten(QStringLiteral("Projekte/Demo.Massen"));
        ASSERT_TRUE(Datei_Schreiben(projekt, Datei_Inhalt(inst.Daten(QStringLiteral("Demo/Demo.Massen")))));
        if (mit_def) {
            ASSERT_TRUE(Datei_Schreiben(inst.Daten(QStringLiteral("Projekte/Demo.Def")),
                                        Datei_Inhalt(inst.Daten(QStringLiteral("Demo/Demo.Def")))));
        }
    }

    // The window with the fixture's services opened on datei and placed;
    // mit_seiten: the program's pages in their slots.
    DIN_EN_1610& Fenster_Öffnen(const QString& datei, bool mit_seiten = true)
    {
        Hauptfenster_Dienste d;
        d.Messages = &messages;
        d.Shell = &shell;
        d.Dialoge = &dialoge;
        d.Timers = timers;
        d.Fades = false;
        seiten.reset();
        fenster = std::make_unique<DIN_EN_1610>(inst.env, std::move(d));
        if (mit_seiten) seiten.emplace(Seiten_Einsetzen(*fenster));
        fenster->Form_Load(datei);
        fenster->setFixedSize(1280, 800);
        return *fenster;
    }
};
