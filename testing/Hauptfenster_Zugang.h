#pragma once
// What the window keeps to itself, as its tests and its gallery reach it:
// the commands the menus and toolbars run, the print toolbar's commands with
// their stand-ins for dialogs and printing, its timers, toolbars and menus,
// the help file, the page boxes and the geometry log written at once.
#include "app/widgets/DIN_EN_1610.h"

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
    static Druck_Leiste& Druck_Leiste_Befehle(DIN_EN_1610& f) { return f.Druck_Leiste_Befehle(); }
};
