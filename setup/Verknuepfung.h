#pragma once
// The shortcut creator without its window: after an installation it writes
// the desktop's entries for the main program (freedesktop desktop entries
// in place of shortcuts): one on the user's desktop and one in the menu's
// "UVO_Soft" folder of the user's or, for all users, the local system's
// data folder, with the file type of projects beside it; then it offers to
// start the main program. The window maps the three switches and forwards
// its two buttons.
#include <QObject>
#include <QString>
#include <QStringList>

class Message_Service;
class Shell_Start;

inline const QString Link_Programm = QStringLiteral("korvat1610");
inline const QString Link_Symbol = QStringLiteral("korvat1610.svg");
inline const QString Link_Name = QStringLiteral("UVO-KORVAT 1610");
inline const QString Link_Beschreibung = QStringLiteral("UVO-Massenberechnung Kanal nach DIN-EN-1610");
inline const QString Link_Datei = QStringLiteral("korvat1610.desktop");
inline const QString Link_Mime_Typ = QStringLiteral("application/x-korvat-massen");
inline const QString Link_Mime_Datei = QStringLiteral("korvat1610-massen.xml");
inline const QString Link_Mime_Kommentar = QStringLiteral("Massenberechnung von UVO-KORVAT 1610");
inline const QString Link_Menü_Ordner = QStringLiteral("UVO_Soft");

struct Verknüpfung_Orte {
    explicit Verknüpfung_Orte(QString program = {}) : program_folder(std::move(program)) {}
    QString program_folder;  // the shortcut creator's folder (SETUP); the suite is its parent
    // Each empty one is asked of the system: the home ($HOME, else the
    // account's), the desktop (the desktop's own setting, else ~/Desktop),
    // the user's data folder ($XDG_DATA_HOME, else ~/.local/share).
    QString home, desktop, data_home;
    QString all_users_share = QStringLiteral("/usr/local/share");
    bool no_home = false;  // tests: the account has no home
};

struct Verknüpfung_Dienste {
    Message_Service* messages = nullptr;
    Shell_Start* shell = nullptr;
    // The desktop's cache tools, found on the path when empty; a missing
    // one is left out.
    QString update_mime_database, update_desktop_database;
    bool tools_suchen = true;
};

// An argument as a desktop entry's Exec key holds it: in double quotes,
// with """, "`", "$" and "\" escaped and "%" doubled.
QString Desktop_Exec_Argument(const QString& argument);
// A text as a desktop entry's string value holds it ("\\", "\n", "\t",
// "\r", a leading blank as "\s").
QString Desktop_String(const QString& text);
// The whole entry.
QString Desktop_Entry_Text(const QString& program, const QString& folder, const QString& icon);
// The file type package (XML, escaped).
QByteArray Mime_Package_Text();

class Verknuepfung : public QObject {
    Q_OBJECT
public:
    Verknuepfung(Verknüpfung_Orte orte, Verknüpfung_Dienste dienste, QObject* parent = nullptr);

    // Load: finds the main program; without it (M1) the switches are off and disabled.
    void Laden();
    void Set_Desktop(bool on) { desktop_ = on; }
    void Set_Startmenue(bool on) { startmenue_ = on; }
    void Set_All_Users(bool on) { all_users_ = on; }
    // Creates the chosen entries, asks to start the program, ends.
    void Verknüpfung_erzeugen();
    void Beenden();

    bool Desktop() const { return desktop_; }
    bool Startmenue() const { return startmenue_; }
    bool All_Users() const { return all_users_; }
    bool Schalter_Aktiv() const { return enabled_; }
    bool Beendet() const { return ended_; }
    bool Sichtbar() const { return visible_; }
    const QString& Programm() const { return program_; }
    const QString& Programm_Ordner() const { return program_folder_; }
    // Where the entries went (empty when not made).
    const QString& Desktop_Eintrag() const { return desktop_entry_; }
    const QString& Menü_Eintrag() const { return menu_entry_; }
    const QString& Mime_Paket() const { return mime_package_; }

signals:
    void Changed();

private:
    QString Home() const;
    bool Schreiben(const QString& file, const QByteArray& content, bool executable);
    void Werkzeug(const QString& tool, const QStringList& arguments);

    Verknüpfung_Orte orte_;
    Verknüpfung_Dienste d_;
    QString program_folder_, program_;
    QString desktop_entry_, menu_entry_, mime_package_;
    bool desktop_ = true, startmenue_ = true, all_users_ = true, enabled_ = true;
    bool ended_ = false, visible_ = true;
};
