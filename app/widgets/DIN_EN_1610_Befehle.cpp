// The main window's commands: the toolbars' clicks, new, open, save, save
// as, help, the site plan, the about window and the catalogue watch's tick.
#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/Druck_Leiste.h"

#include "app/Hauptfenster_Regeln.h"
#include "common/Dateien.h"
#include "common/Fensterbild.h"
#include "app/widgets/Info.h"

#include <QAction>
#include <QApplication>

// ---------------------------------------------------------------- commands

void DIN_EN_1610::Leiste_Click(const QString& key)
{
    // Callers drop clicks while Beschäftigt() holds, so this only maps the key; a key that is none
    // of the four does nothing.
    if (key == QStringLiteral("new_Button"))
        New_Project();
    else if (key == QStringLiteral("Open_Button"))
        Open_Dialog();
    else if (key == QStringLiteral("Save_Button"))
        Speichern();
    else if (key == QStringLiteral("Save_as_Button"))
        Speichern_Unter();
}

void DIN_EN_1610::Print_Leiste_Click(const QString& key) { Druck_Leiste_Befehle().Print_Leiste_Click(key); }

void DIN_EN_1610::New_Project()
{
    // The guard lives until the method returns, so a menu, toolbar or key command arriving from a
    // modal box inside Neu finds Beschäftigt() true and is dropped.
    Sitzung_Beschäftigt beschäftigt(sitzung_, Sitzung_Beschäftigt::Eingaben::Durchlassen);
    sitzung_.Neu();
}

void DIN_EN_1610::Open_Dialog()
{
    Änderungen_Übernehmen();
    Datei_Dialog& dlg = Dlg();
    // The dialog object is shared with save as and the line import, so a folder already set is
    // kept. Only an empty one is filled: the project path first, then the ini entry, each only if
    // it exists; otherwise it stays empty.
    if (dlg.InitDir.isEmpty()) {
        const QString ini_pfad = Ini_Read(QStringLiteral("Open"), QStringLiteral("Path"), Programm_Ini(env_));
        if (!env_.Path_Projekte.isEmpty() && Dir_Exists(env_.Path_Projekte))
            dlg.InitDir = env_.Path_Projekte;
        else if (!ini_pfad.isEmpty() && Dir_Exists(ini_pfad))
            dlg.InitDir = ini_pfad;
    }
    const QString datei = File_Open_Dialog(
        dlg, *dialoge_, QStringLiteral("Öffnen"),
        QStringLiteral("UVO-Massen-Datei (*.Massen)|*.Massen|Archivierte UVO-Massen-Datei (*.XXX)|*.XXX"),
        Dialog_Flag::File_Must_Exist, QString());
    // An empty name means nothing was chosen: the open project stays, with the edits committed
    // above.
    if (datei.isEmpty()) return;
    Sitzung_Beschäftigt beschäftigt(sitzung_, Sitzung_Beschäftigt::Eingaben::Durchlassen);
    QString d = datei;
    sitzung_.Öffnen(d, false);
}

void DIN_EN_1610::Speichern()
{
    Sitzung_Beschäftigt beschäftigt(sitzung_, Sitzung_Beschäftigt::Eingaben::Durchlassen);
    sitzung_.Projekt_Speichern();
}

void DIN_EN_1610::Speichern_Taste()
{
    // The commit or the save may destroy the focused widget; the QPointer then becomes null
    // instead of dangling.
    const QPointer<QWidget> feld = QApplication::focusWidget();
    Änderungen_Übernehmen();
    // Asked only after the commit: in an unmodified project, a value just typed marks it modified
    // there and is saved by the same key press.
    if (Dokument().Save_Enabled()) Speichern();
    Fokus_Zurück(feld);
}

void DIN_EN_1610::Speichern_Unter()
{
    Sitzung_Beschäftigt beschäftigt(sitzung_, Sitzung_Beschäftigt::Eingaben::Durchlassen);
    sitzung_.Speichern_Unter();
}

void DIN_EN_1610::Hilfe_Inhalt()
{
    // When the help cannot be opened, its menu entry is greyed; F1 takes its own way through
    // Hilfe_Zeigen and still tries.
    if (!Hilfe_Öffnen(help_file_, *shell_, *messages_)) {
        if (QAction* a = menus_.value(QStringLiteral("Menü_Inhalt"))) a->setEnabled(false);
    }
}

void DIN_EN_1610::F1_Hilfe()
{
    const int32_t seite = get_Tab_Index();
    if (seite < 1 || seite > 3) return;
    Hilfe_Zeigen(Hilfe_Thema(env_, Cache(), seite));
}

void DIN_EN_1610::Hilfe_Zeigen(const QString&) { Show_Help(help_file_, *shell_, *messages_); }

void DIN_EN_1610::Demo_Lageplan() { Demo_Lageplan_Open(env_, *shell_, *messages_); }

void DIN_EN_1610::Info_Zeigen()
{
    Änderungen_Übernehmen();
    if (dienste_.Info_Zeigen)
        dienste_.Info_Zeigen(this);
    else
        Show_Info(env_, fenster_dienste_, *shell_, *messages_, this);
}

// The watch is paused while the session is busy (Timer_Anlegen), so a tick
// never comes into the session's work.
void DIN_EN_1610::Mat_Timer_Tick()
{
    // Stopped during the reload, so events running inside it cannot start a second tick.
    mat_timer_->Set_Enabled(false);
    // The reload and its recalculation each run under the session's busy guard.
    const bool neu = sitzung_.Katalog_Nachladen();
    // The list is loaded again only if the reload brought something new and page 3 is the one
    // shown.
    if (neu && get_Tab_Index() == 3) set_Tab_Seite(3);
    mat_timer_->Set_Enabled(true);
}

QString DIN_EN_1610::File_Save_Dialog(Datei_Dialog& dlg, const QString& titel, const QString& filter)
{
    // The leading :: is needed: without it the name would find this method, which takes three
    // arguments.
    return ::File_Save_Dialog(dlg, *dialoge_, *messages_, titel, filter, Dialog_Flag::Overwrite_Prompt, QString());
}
