/*
 * Works out, from the environment's paths and a few INI files, what the main window shows, opens
 * and enables, and hands the answers back as plain values. The functions keep no state between
 * calls; what has to last is written to the user's settings file. At the start Projekt_Beim_Start
 * picks the project and, on the first run, has the sample put in place before it names it. Paths
 * that are missing or no longer valid mostly come back as an empty string, which callers test
 * instead of an error. The functions that open a document take the shell and the message service
 * as parameters and check the file just before use.
 */
#include "app/Hauptfenster_Regeln.h"

#include "common/Dateien.h"
#include "common/Dienste.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Shell.h"
#include "common/Str.h"
#include "common/Umgebung.h"
#include "platform/Dateirechte.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {
namespace hier {

// The first of two names that exists in the media folder, else empty.
QString Medien_Bild(const Umgebung& env, const QString& stamm)
{
    // Ends here so that the bare picture name is not looked up in some other folder when no media
    // folder is set.
    if (env.Path_Media.isEmpty()) return QString();
    const QString basis = Add_Backslash(env.Path_Media) + stamm;
    // The order is the preference: a bitmap wins over a JPG of the same name. Both spellings of
    // the bitmap ending matter where the file system tells letter case apart.
    for (const QString& ext : {QStringLiteral(".BMP"), QStringLiteral(".bmp"), QStringLiteral(".JPG")}) {
        if (File_Exists(basis + ext)) return basis + ext;
    }
    return QString();
}

}  // namespace hier
}  // namespace

// Uses the version text uncut, so "2018.0" looks for "Start_2018.0.BMP" although
// Version_Label_Text shows "2018".
QString Splash_Bild_Datei(const Umgebung& env)
{
    return hier::Medien_Bild(env, QStringLiteral("Start_") + env.Program_Version_Text);
}

// Cuts one ending only: "2018.0.0" becomes "2018.0", and "2018.10" stays whole because it ends in
// "10", not in ".0".
QString Version_Label_Text(const QString& version_text)
{
    QString v = version_text;
    if (v.endsWith(QStringLiteral(".0"))) v.chop(2);
    return QStringLiteral("Version: ") + v;
}

// Halves the width before centring when the area is wider than 1920; exactly 1920 still counts as
// one whole. Area 0, 0, 3840 x 1080 with a splash of 600 x 400: breite is 1920, Left (1920 - 600)
// / 2 = 660, Top (1080 - 400) / 2 = 340. A splash larger than the area gets a negative offset and
// starts outside it.
Platz Splash_Platz(int32_t area_left, int32_t area_top, int32_t area_width, int32_t area_height, int32_t width,
                   int32_t height)
{
    Platz p;
    const int32_t breite = area_width > 1920 ? area_width / 2 : area_width;
    p.Left = area_left + (breite - width) / 2;
    p.Top = area_top + (area_height - height) / 2;
    return p;
}

QString Info_Bild_Datei(const Umgebung& env)
{
    return hier::Medien_Bild(env, QStringLiteral("DIN_EN_1610_") + env.Program_Version_Text);
}

QString Info_URL(const Umgebung& env)
{
    const QString url = Ini_Read(QStringLiteral("KORVAT"), QStringLiteral("URL"),
                                 Add_Backslash(env.Path_Program) + QStringLiteral("URL.ini"))
                            .trimmed();
    // A refused address and a missing one look alike to the caller, which needs only the test for
    // empty.
    return Is_Web_Address(url) ? url : QString();
}

QString Programm_Ini(const Umgebung& env) { return Add_Backslash(env.Path_User) + QStringLiteral("DIN_EN_1610.ini"); }

namespace {
namespace hier {
// Names the place only; whether the sample is installed there is for the callers to check.
QString Installiertes_Demo(const Umgebung& env)
{
    return Add_Backslash(env.Path_Data) + QStringLiteral("Demo/Demo.Massen");
}
}  // namespace hier
}  // namespace

// Decides from the folder's rights at the moment of the call and does not check that the file
// exists. Demo_Projekt_Bereitstellen relies on the same decision, so both must keep using this
// function.
QString Demo_Projekt_Datei(const Umgebung& env)
{
    const QString installiert = hier::Installiertes_Demo(env);
    // A project is opened only where its folder may be written (its lock's
    // side file lies beside it), and the sample by one user only: in an
    // installation for every user, and in one a group shares, each user
    // opens a copy in their own folder, so no user finds it held by another.
    const QString ordner = Get_Parent_Path(installiert);
    // Without a user folder there is nowhere to put a copy, so the installed path is the answer
    // whatever the folder's rights are.
    if (env.Path_User.isEmpty() || (Folder_Writable(ordner) && !Geteilter_Ordner(ordner))) return installiert;
    return Add_Backslash(env.Path_User) + QStringLiteral("Demo/Demo.Massen");
}

bool Demo_Projekt_Bereitstellen(const Umgebung& env)
{
    const QString installiert = hier::Installiertes_Demo(env), datei = Demo_Projekt_Datei(env);
    // Equal paths mean the sample is opened where it was installed: nothing is copied, and only
    // its existence counts.
    if (datei == installiert) return File_Exists(installiert);
    if (!File_Exists(installiert) || !Make_Dir(Get_Parent_Path(datei))) return false;
    for (const QString& endung : {QStringLiteral("Massen"), QStringLiteral("Def")}) {
        const QFileInfo quelle(Change_Extension(installiert, endung)), ziel(Change_Extension(datei, endung));
        // The project itself was checked above, so this lets an installation without the ".Def"
        // layout pass. Each of the two files is compared by its own time; a copy as new as the
        // source or newer, such as one the user has saved since, is kept.
        if (!quelle.exists()) continue;
        // A newer installation brings its sample along.
        if (!ziel.exists() || ziel.lastModified() < quelle.lastModified())
            if (!Safe_Copy(quelle.filePath(), ziel.filePath())) return false;
    }
    return true;
}

// A file from the command line goes straight through, and neither the settings nor the first-start
// mark is touched.
Start_Projekt Projekt_Beim_Start(const Umgebung& env, Ini_Cache& cache, const QString& kommandozeile,
                                 Message_Service& messages)
{
    Start_Projekt s;
    s.Massen_Datei = kommandozeile;
    if (s.Massen_Datei.isEmpty()) {
        const QString ini = Programm_Ini(env);
        // The settings are read as they stand now: another instance or a
        // batch run may have written them since the cache read them.
        cache.Refresh();
        const QString demo =
            cache.Read(QStringLiteral("File"), QStringLiteral("Demo"), ini, QStringLiteral("0"), Ini_Cache::Programm);
        // A missing key reads as "0" and so counts as the first start.
        if (Str_Val(demo) == 0) {
            const QString beispiel = Demo_Projekt_Datei(env);
            if (Demo_Projekt_Bereitstellen(env)) s.Massen_Datei = beispiel;
            // Written even when the sample could not be provided, so the next start goes on to
            // Last_Datei instead of trying again.
            Ini_Write(QStringLiteral("File"), QStringLiteral("Demo"), ini, QStringLiteral("1"), true, &messages);
        } else {
            s.Massen_Datei =
                cache.Read(QStringLiteral("File"), QStringLiteral("Last_Datei"), ini, QString(), Ini_Cache::Programm)
                    .trimmed();
            // A project that was moved or deleted leads to a new one; the entry in the settings
            // stays as it is.
            if (!s.Massen_Datei.isEmpty() && !File_Exists(s.Massen_Datei)) s.Massen_Datei.clear();
        }
        cache.Release(Ini_Cache::Programm);
    }
    // Derived from the name alone, for each way the project was found: "x/Demo.Massen" gives
    // "x/Demo.Def", whether or not that file exists.
    if (!s.Massen_Datei.isEmpty()) s.Def_Datei = Change_Extension(s.Massen_Datei, QStringLiteral("Def"));
    return s;
}

QString Hilfe_Datei_Suchen(const Umgebung& env, Ini_Cache& cache)
{
    QString datei;
    if (File_Exists(env.Path_UVO_INI)) {
        datei =
            cache.Read(QStringLiteral("Hilfe"), QStringLiteral("Datei"), env.Path_UVO_INI, QString(), Ini_Cache::UVO)
                .trimmed();
        // Clearing a stale entry makes it equal to an unset one, so both fall through to the
        // default below.
        if (!datei.isEmpty() && !File_Exists(datei)) datei.clear();
    }
    if (datei.isEmpty()) datei = Add_Backslash(env.Path_Data) + QStringLiteral("Hilfe.pdf");
    return File_Exists(datei) ? datei : QString();
}

Aufbau_Bild Aufbau_Bild_Suchen(const Umgebung& env, Ini_Cache& cache, const QString& section)
{
    Aufbau_Bild b;
    if (!File_Exists(env.Path_UVO_INI)) {
        b.Zustand = Werkzeug_Zustand::Aus;
        return b;
    }
    const QString wert =
        cache.Read(section, QStringLiteral("Datei"), env.Path_UVO_INI, QString(), Ini_Cache::UVO).trimmed();
    // Returns the initial state Unverändert, which must stay distinct from Aus: an empty entry is
    // no order to disable the tool.
    if (wert.isEmpty()) return b;
    const QString datei = Add_Backslash(env.Path_Data) + wert;
    if (File_Exists(datei)) {
        b.Zustand = Werkzeug_Zustand::An;
        b.Datei = datei;
    } else {
        b.Zustand = Werkzeug_Zustand::Aus;
    }
    return b;
}

// For page 2 it reads the key "Tab2" and falls back to "Tab 2", with the blank.
QString Hilfe_Thema(const Umgebung& env, Ini_Cache& cache, int32_t seite)
{
    if (seite < 1 || seite > 3) return QString();
    const QString n = QString::number(seite);
    return cache
        .Read(QStringLiteral("Hilfe"), QStringLiteral("Tab") + n, env.Path_UVO_INI, QStringLiteral("Tab ") + n,
              Ini_Cache::UVO)
        .trimmed();
}

// Checks the file again because it may have vanished since it was searched for. True says that it
// was handed to the shell, not that a viewer came up.
bool Hilfe_Öffnen(const QString& help_file, Shell_Start& shell, Message_Service& messages)
{
    if (help_file.isEmpty()) {
        Show_Message(messages, Msg::Information + Msg::OK,
                     QStringLiteral("Die Hilfe-Datei konnte nicht gefunden werden!"), QStringLiteral("Hilfe"));
        return false;
    }
    if (!File_Exists(help_file)) {
        Show_Message(
            messages, Msg::Information + Msg::OK,
            QStringLiteral("Die Hilfe-Datei '") + help_file + QStringLiteral("' konnte nicht gefunden werden!"),
            QStringLiteral("Hilfe"));
        return false;
    }
    Shell_Open_Document(shell, messages, QStringLiteral("open"), help_file);
    return true;
}

QString Demo_Lageplan_Datei(const Umgebung& env)
{
    return Add_Backslash(env.Path_Program) + QStringLiteral("Demo-Lageplan.PDF");
}

void Demo_Lageplan_Open(const Umgebung& env, Shell_Start& shell, Message_Service& messages)
{
    const QString datei = Demo_Lageplan_Datei(env);
    if (File_Exists(datei)) {
        Shell_Open_Document(shell, messages, QStringLiteral("open"), datei);
    } else {
        Show_Message(messages, Msg::Information + Msg::OK,
                     QStringLiteral("Der Demo-Lageplan") + Crlf + Crlf + QLatin1Char('\'') + datei + QLatin1Char('\'') +
                         Crlf + Crlf + QStringLiteral("kann nicht gefunden werden!"),
                     QStringLiteral("Demo-Lageplan"));
    }
}

int32_t Nachbarseite(int32_t aktuell, int32_t anzahl, int32_t schritt)
{
    if (anzahl < 1) return 0;
    // With no valid page the direction alone decides; a step of 0 counts as forward.
    if (aktuell < 1 || aktuell > anzahl) return schritt < 0 ? anzahl : 1;
    // Counts from 0 for the remainder and adds anzahl because C++ keeps the sign of a negative
    // one. Page 1 of 3 with step -1: -1 % 3 = -1, + 3 = 2, 2 % 3 = 2, + 1 gives page 3.
    return ((aktuell - 1 + schritt) % anzahl + anzahl) % anzahl + 1;
}

// A tool at 300 with width 24 needs 325: a page of 325 passes and keeps its width, one of 324 is
// set to 325 and is not sizeable.
Seite3_Breite Seite3_Breite_Prüfen(int32_t seiten_breite, int32_t tool_left, int32_t tool_width)
{
    const int32_t nötig = tool_left + tool_width + 1;
    if (seiten_breite >= nötig) return {true, seiten_breite};
    return {false, nötig};
}

bool INGRADA_Knöpfe_Frei(const QString& ordner_text)
{
    const QString ordner = ordner_text.trimmed();
    // The test for empty comes first because QDir takes an empty path as the current folder.
    if (ordner.isEmpty() || !Dir_Exists(ordner)) return false;
    // INGRADA writes "KSch.DAT"; file names keep their letter case here.
    const QStringList namen = QDir(ordner).entryList(QDir::Files | QDir::Hidden);
    for (const QString& n : namen)
        if (n.compare(QStringLiteral("KSch.dat"), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString Zeilen_Status(int32_t zeile, int32_t zeilen)
{
    return Str_Value(static_cast<int64_t>(zeile)) + QStringLiteral(" von ") + Str_Value(static_cast<int64_t>(zeilen));
}

Druck_Ini_RTF Druck_Ini_Lesen(const Umgebung& env)
{
    Druck_Ini_RTF r;
    const QString datei = Add_Backslash(env.Path_Program) + QStringLiteral("Print.ini");
    const QString rtf = QStringLiteral("RTF");
    // Rounds to the nearest whole number, halves to the even one in the default rounding mode:
    // 12.5 gives 12, 13.5 gives 14.
    auto zahl = [&](const QString& key, const QString& vorgabe) {
        return static_cast<int32_t>(std::nearbyint(Str_Val(Ini_Read(rtf, key, datei, vorgabe))));
    };
    // The text fields pass their own initial values as defaults, while the numbers below repeat
    // theirs as text; a changed default in Druck_Ini_RTF must be changed there too.
    r.Printer_Font = Ini_Read(rtf, QStringLiteral("Printer_Font"), datei, r.Printer_Font).trimmed();
    r.Printer_Seite_Font = Ini_Read(rtf, QStringLiteral("Printer_Seite_Font"), datei, r.Printer_Seite_Font).trimmed();
    r.Print_Strang_Space = Ini_Read(rtf, QStringLiteral("Print_Strang_Space"), datei, r.Print_Strang_Space);
    r.Print_Standart_FontSize = zahl(QStringLiteral("Print_Standart_FontSize"), QStringLiteral("12"));
    r.Print_Higher_FontSize = zahl(QStringLiteral("Print_Higher_FontSize"), QStringLiteral("16"));
    r.Print_NP_Row = zahl(QStringLiteral("Print_NP_Row"), QStringLiteral("25"));
    return r;
}

// ---------------------------------------------------------------- menus

const std::vector<Hauptfenster_Menü>& Hauptfenster_Menüs()
{
    // Built at the first call and kept to the end of the program, so the returned reference stays
    // valid. An empty pair of braces is a separator. "Speichern unter..." uses "u" because "S"
    // belongs to "Speichern...".
    static const std::vector<Hauptfenster_Menü> menüs = {
        {QStringLiteral("Menü_Datei"),
         QStringLiteral("Datei"),
         u'D',
         {{QStringLiteral("new_Menu"), QStringLiteral("Neu"), u'N'},
          {},
          {QStringLiteral("open_Menu"), QStringLiteral("Öffnen..."), u'Ö'},
          {},
          {QStringLiteral("save_Menu"), QStringLiteral("Speichern..."), u'S'},
          {QStringLiteral("save_as_Menu"), QStringLiteral("Speichern unter..."), u'u'},
          {},
          {QStringLiteral("End_Menu"), QStringLiteral("Beenden"), u'B'}}},
        {QStringLiteral("Menü_Hilfe"),
         QStringLiteral("Hilfe"),
         u'H',
         {{QStringLiteral("Menü_Inhalt"), QStringLiteral("Programmbeschreibung..."), u'P'},
          {},
          {QStringLiteral("Menü_Info"), QStringLiteral("Programm-Informationen..."), u'I'}}},
    };
    return menüs;
}
