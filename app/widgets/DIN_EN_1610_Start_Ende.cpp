// The main window's load (settings, the project at start, placement, help
// and structure tools, shown, the page, the splash gone), its activation,
// and its end: the close, the unload steps over the session, the program's end.
#include "app/widgets/DIN_EN_1610.h"

#include "app/Hauptfenster_Regeln.h"
#include "app/Programm_Ende.h"
#include "common/Dateien.h"
#include "common/Fensterbild.h"
#include "common/Registry.h"
#include "controls/entry/list/UVO_2013_List.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "hosting/Control_Site.h"
#include "mengenseite/widgets/Mengen_Seite.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

// ---------------------------------------------------------------- load

void DIN_EN_1610::Form_Load(const QString& massen_datei)
{
    Sitzung_Beschäftigt beschäftigt(sitzung_, Sitzung_Beschäftigt::Eingaben::Durchlassen);
    // 1: Print.ini.
    const Druck_Ini_RTF rtf = Druck_Ini_Lesen(env_);
    sitzung_.Kontext().Print_Strang_Space = rtf.Print_Strang_Space;
    // 3: file types, the list's standard view; 6: the settings file; 9: the
    // sample project.
    sitzung_.Programm_Dateien_Setzen(Add_Backslash(env_.Path_Users_Standard) + QStringLiteral("Standard.lst"),
                                     Programm_Ini(env_), Demo_Projekt_Datei(env_));
    {
        Registry_Store store = Open_Registry(env_);
        Register_File_Types(store, env_);
    }
    // 4, 5: global defaults and the catalogue (beside the project first).
    sitzung_.Vorgaben_Laden(massen_datei, [this] { Splash_Schließen(); });
    // 6: the instance number (selects the placement file).
    QString titel = QStringLiteral("DIN_EN_1610");
    Count_Instances(fenster_dienste_, this, titel);
    // 8: the pages.
    Tabs_Anlegen();
    Arrange_Bars();
    // 9: the project.
    const Start_Projekt start = Projekt_Beim_Start(env_, Cache(), massen_datei, *messages_);
    {
        // The name the open starts from, as the start form leaves it.
        Dokument().Ändern(Projektdatei_Namen(start.Massen_Datei, start.Def_Datei));
    }
    // 11: open or new. A file read shows the page it names: an opened one,
    // and one refused for its version, after which the open reads the
    // project's own file again, at the start the file named.
    const Öffnen_Ergebnis e = sitzung_.Start_Öffnen(start.Massen_Datei);
    const bool seite_gewählt = e == Öffnen_Ergebnis::Geöffnet || e == Öffnen_Ergebnis::Version;
    // 13: placement: the window, its frame included, covers the work area
    // unless it was stored maximised; on Wayland it is maximised.
    Load_Form_Position(fenster_dienste_, this, false);
    if (fenster_dienste_.Desktop_Places_Windows()) {
        // A Wayland compositor tells no work area: the screen's would run
        // under its top bar or panel. Maximised, the window is fitted by the
        // compositor to the area they leave; for that it may not keep a
        // fixed size there.
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (!isMaximized()) {
        // A fixed border: the window keeps the size the work area gives it,
        // and the desktop offers neither resizing nor maximising it.
        setFixedSize(size());
        Get_Work_Area(fenster_dienste_);
        const Arbeitsbereich& a = fenster_dienste_.Work_Area;
        if (fenster_dienste_.Work_Area_Width > 0 && fenster_dienste_.Work_Area_Height > 0)
            Set_Frame_Rect(this,
                           QRect(a.left, a.top, fenster_dienste_.Work_Area_Width, fenster_dienste_.Work_Area_Height));
    }
    Arrange_Bars();
    // 15: help file.
    help_file_ = Hilfe_Datei_Suchen(env_, Cache());
    if (QAction* a = menus_.value(QStringLiteral("Menü_Inhalt"))) a->setEnabled(!help_file_.isEmpty());
    // 16: structure pictures.
    auto aufbau = [this](const QString& section, const QString& tool, QString& datei) {
        const Aufbau_Bild b = Aufbau_Bild_Suchen(env_, Cache(), section);
        datei = b.Datei;
        if (b.Zustand != Werkzeug_Zustand::Unverändert)
            Coolbar_Set_Enabled(print_leiste_, tool, b.Zustand == Werkzeug_Zustand::An);
    };
    // The four drop-down lists of the pages show their opened list in the
    // frame's colour.
    for (UVO_2013_List_* liste : findChildren<UVO_2013_List_*>()) {
        const QString name = liste->Extender() ? liste->Extender()->Name() : QString();
        if (name == QStringLiteral("Material_Text") || name == QStringLiteral("Nennweite_Text") ||
            name == QStringLiteral("Vorgabe_AW_Text") || name == QStringLiteral("Haltungsliste_Text"))
            liste->Let_BackColor_Down(Ole_RGB(191, 205, 219));
    }
    aufbau(QStringLiteral("Schichten-Aufbau"), QStringLiteral("Show_Schichten"), schichten_datei_);
    aufbau(QStringLiteral("Haltungs-Aufbau"), QStringLiteral("Show_Haltung"), haltungs_datei_);
    // 17: status texts.
    Coolbar_Clear_Texts(status_);
    // 18: shown.
    geladen_ = true;
    if (dienste_.Fades)
        Show_Form_Faded(fenster_dienste_, this, false, false);
    else
        show();
    // A desktop hands a new window the keyboard; without a window manager
    // nobody would, so the window takes it itself.
    activateWindow();
    // 19: the page, unless the open chose one.
    if (!seite_gewählt) set_Tab_Seite(0);
    // The page the open chose was changed to while the window was hidden:
    // its control could not take the keys then, and the window would hand
    // them to its first control (page 3's "alle demarkieren", where an Enter
    // at once unmarks every section). It takes them now that the page stands.
    Seitenfokus_Geben();
    // 20: the splash goes.
    Splash_Schließen();
    Geometrie_Melden();
}

void DIN_EN_1610::Form_Activate()
{
    if (get_Tab_Index() == 3) Coolbar_Set_Text(status_, 2, Mengenseite().Status_Text());
}

void DIN_EN_1610::changeEvent(QEvent* event)
{
    Ole_Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && geladen_ && !beendet_) Form_Activate();
}

void DIN_EN_1610::Splash_Schließen()
{
    if (splash_geschlossen_) return;
    splash_geschlossen_ = true;
    if (dienste_.Splash_Schließen) dienste_.Splash_Schließen();
}

// ---------------------------------------------------------------- end

void DIN_EN_1610::closeEvent(QCloseEvent* event)
{
    if (beendet_) {
        event->accept();
        return;
    }
    // A close that arrives while a handler runs (inside its message box)
    // waits until that handler has ended.
    if (Beschäftigt()) {
        event->ignore();
        if (!schließen_wartet_) {
            schließen_wartet_ = true;
            QTimer::singleShot(0, this, [this] {
                schließen_wartet_ = false;
                close();
            });
        }
        return;
    }
    if (!Beenden_Schritte()) {
        event->ignore();
        return;
    }
    event->accept();
    Program_End();
}

bool DIN_EN_1610::Beenden_Schritte()
{
    // The edits go into the project before the question sees whether it changed.
    Änderungen_Übernehmen();
    bool ende = false;
    {
        Sitzung_Beschäftigt beschäftigt(sitzung_, Sitzung_Beschäftigt::Eingaben::Durchlassen);
        Ende_Schritte schritte;
        schritte.Fenster_Schließen = [this] { Save_Form_Position(fenster_dienste_, this, false); };
        ende = Programm_Beenden(sitzung_, schritte);
    }
    if (ende) {
        beendet_ = true;
        mat_timer_->Set_Enabled(false);
        set_controll_->Aus();
    }
    return ende;
}

void DIN_EN_1610::Program_End()
{
    // Every other window closes first; the main window last.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible()) w->close();
    }
    exit_code_ = 0;
    emit Programm_Ende(exit_code_);
}
