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
#include "testing/Hauptfenster_Zugang.h"
#include "testing/Installation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// File dialogs that record what they were asked and give the answer set;
// gezeigt, when set, runs while a file is asked for (a window shown in the
// dialog's place, as the desktop shows its own).
class Antwort_Dialoge : public Datei_Dialog_Anzeige {
public:
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage& r) override
    {
        anfragen.push_back(r);
        if (gezeigt) gezeigt();
        return antwort;
    }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
    std::vector<Datei_Dialog_Anfrage> anfragen;
    std::optional<QString> antwort;
    std::function<void()> gezeigt;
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
    Haltungsseite& Seite2() { return seiten->Platz2.Seite(); }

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

    // Runs öffnen, which opens another window of the program (modal ones
    // return only once it closes); once that window is the active one and
    // a control of it has the focus (or after a bound, without one), runs
    // darin on it, which closes it.
    void Im_Fenster(const std::function<void()>& öffnen, const std::function<void(QWidget&)>& darin)
    {
        QTimer uhr;
        uhr.setInterval(0);
        QElapsedTimer seit;
        seit.start();
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeWindow();
            if (!w || w == fenster.get() || !w->isVisible()) return;
            QWidget* f = QApplication::focusWidget();
            if (!(f && w->isAncestorOf(f)) && seit.elapsed() < 20000) return;
            uhr.stop();
            darin(*w);
        });
        uhr.start();
        öffnen();
        uhr.stop();
        QApplication::processEvents();
    }
};
