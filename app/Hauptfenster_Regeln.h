#pragma once
// The main window's decisions that need no widget: which pictures the splash
// and the about window show, which project the start opens, where the help
// file and the structure pictures are, what F1 and the site-plan command
// open, and the page rules of set_Tab (the quantity page's width, the pick
// buttons of the section page, the row status), the menus of the menu bar.
// The windows in app/widgets
// map these onto their controls; the tests drive them directly.
#include <QChar>
#include <QString>
#include <cstdint>
#include <vector>

class Ini_Cache;
class Message_Service;
class Shell_Start;
struct Umgebung;

// ---- Pictures ----

// The splash picture "Start_<version>.BMP" in the media folder, else the
// same name with ".JPG"; empty when neither exists.
QString Splash_Bild_Datei(const Umgebung& env);
// "Version: " and the version text without a trailing ".0" (2018.0 shows
// as "Version: 2018", 2018.1 as "Version: 2018.1").
QString Version_Label_Text(const QString& version_text);
// Where the splash stands in the work area: centred vertically; centred
// horizontally up to 1920 pixels of width, else in the left half.
struct Platz {
    int32_t Left = 0, Top = 0;
};
Platz Splash_Platz(int32_t area_left, int32_t area_top, int32_t area_width, int32_t area_height, int32_t width,
                   int32_t height);

// The about window's picture "DIN_EN_1610_<version>.bmp" in the media
// folder, else the same name with ".JPG"; empty when neither exists.
QString Info_Bild_Datei(const Umgebung& env);
// The program's web page: "URL.ini" [KORVAT] URL beside the program. Only
// an http or https address is given; anything else counts as none.
QString Info_URL(const Umgebung& env);

// ---- The project the start opens ----

struct Start_Projekt {
    QString Massen_Datei;  // empty: a new project
    QString Def_Datei;     // the ".Def" companion; empty without a project
};
// The command line's file when there is one (it exists: the caller checked).
// Else at the very first start ([File] Demo is "0" in the user's
// "DIN_EN_1610.ini") the sample project when it exists, and Demo becomes
// "1" whatever the outcome; else [File] Last_Datei when it still names a
// file.
Start_Projekt Projekt_Beim_Start(const Umgebung& env, Ini_Cache& cache, const QString& kommandozeile,
                                 Message_Service& messages);
// The user's program settings "DIN_EN_1610.ini".
QString Programm_Ini(const Umgebung& env);
// The sample project "Demo/Demo.Massen" in the data root; where this user
// may not write that folder, or shares it with others (a group's folder,
// another user's), the copy "Demo/Demo.Massen" in the user's folder.
QString Demo_Projekt_Datei(const Umgebung& env);
// Copies the installed sample (with its list layout) to where
// Demo_Projekt_Datei names it, when the copy is missing or older; false when
// there is no sample to open there.
bool Demo_Projekt_Bereitstellen(const Umgebung& env);

// ---- Help, structure pictures, site plan ----

// The help file: "UVO.INI" [Hilfe] Datei as given when that file exists,
// else "Hilfe.pdf" in the data root; empty when that is missing too.
QString Hilfe_Datei_Suchen(const Umgebung& env, Ini_Cache& cache);

// What the load does with a structure tool of the print toolbar.
enum class Werkzeug_Zustand : uint8_t { Unverändert, An, Aus };
struct Aufbau_Bild {
    Werkzeug_Zustand Zustand = Werkzeug_Zustand::Unverändert;
    QString Datei;  // the picture when the tool is enabled, else empty
};
// section: "Schichten-Aufbau" or "Haltungs-Aufbau". Without "UVO.INI" the
// tool is disabled; an empty key leaves it as it is; a named picture enables
// it when the file exists (relative to the data root), else disables it.
Aufbau_Bild Aufbau_Bild_Suchen(const Umgebung& env, Ini_Cache& cache, const QString& section);

// The F1 topic of page 1 to 3: "UVO.INI" [Hilfe] Tab<n> ("Tab <n>" when
// missing), trimmed; empty for any other page.
QString Hilfe_Thema(const Umgebung& env, Ini_Cache& cache, int32_t seite);

// The help menu entry: tells the user when there is no help file or it has
// gone (false: the entry is to be disabled), else opens it as a document
// (never started as a program).
bool Hilfe_Öffnen(const QString& help_file, Shell_Start& shell, Message_Service& messages);

// The site plan "Demo-Lageplan.PDF" beside the program, opened as a
// document, or the message that it cannot be found.
void Demo_Lageplan_Open(const Umgebung& env, Shell_Start& shell, Message_Service& messages);
QString Demo_Lageplan_Datei(const Umgebung& env);

// ---- Page rules of set_Tab ----

// The page Ctrl+Page Down (schritt 1) and Ctrl+Page Up (-1) show after
// page aktuell of anzahl: the next and the previous, round from the last to
// the first and back, as the desktop's tab widgets turn them; with no page
// chosen the first or the last. 0 without pages.
int32_t Nachbarseite(int32_t aktuell, int32_t anzahl, int32_t schritt);

// The quantity page must hold its toolbar: with a page at least as wide as
// the toolbar's last tool's right edge + 1 the tab becomes sizeable and the
// page keeps its width; else the page is widened to that edge and the tab
// is not sizeable.
struct Seite3_Breite {
    bool Sizeable = true;
    int32_t Breite = 0;  // the page's width afterwards
};
Seite3_Breite Seite3_Breite_Prüfen(int32_t seiten_breite, int32_t tool_left, int32_t tool_width);

// The six INGRADA and GEOgraf pick buttons of the section page are enabled
// when the INGRADA folder text (trimmed) names an existing folder that holds
// "KSch.dat".
bool INGRADA_Knöpfe_Frei(const QString& ordner_text);

// The status text of the quantity page: "<row> von <rows>".
QString Zeilen_Status(int32_t zeile, int32_t zeilen);

// ---- Print.ini at load ----

struct Druck_Ini_RTF {
    QString Printer_Font = QStringLiteral("Arial");
    QString Printer_Seite_Font = QStringLiteral("Arial");
    QString Print_Strang_Space = QStringLiteral("8");
    int32_t Print_Standart_FontSize = 12;
    int32_t Print_Higher_FontSize = 16;
    int32_t Print_NP_Row = 25;
};
// "Print.ini" [RTF] beside the program, read without the cache; a missing
// file or key gives the defaults.
Druck_Ini_RTF Druck_Ini_Lesen(const Umgebung& env);

// The separator the protocol print commands put between joined protocols.
inline const QString Protokoll_Trenner = QString(QChar(0x00C5));

// ---- Menus ----

// A menu of the menu bar and its entries in menu order, each with its
// access key, a letter of its caption that no other entry of the menu has;
// an entry without a name is a separator.
struct Hauptfenster_Menü {
    struct Eintrag {
        QString Name;
        QString Caption;
        QChar Taste;
    };
    QString Name;
    QString Caption;
    QChar Taste;
    std::vector<Eintrag> Einträge;
};
// "Datei" and "Hilfe".
const std::vector<Hauptfenster_Menü>& Hauptfenster_Menüs();
