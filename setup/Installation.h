#pragma once
// The CD installer without its window: the three pages (choice of the kind
// of installation, target folder, copy run), the proposals for the target,
// the space shown for it, and the copy run of the tree "UVO_Soft" beside the
// program into the target, with its questions and reports. The window maps
// this state onto its controls and forwards its clicks; tests drive it
// directly.
#include "common/Ini.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class Datei_Dialog_Anzeige;
class Message_Service;
class Shell_Start;

inline const QString Installation_Quelle = QStringLiteral("UVO_Soft");
inline const QString Installation_Ini = QStringLiteral("UVO_Inst.ini");
// What the copy starts in the target: its own setup, which registers the
// components in the new tree and hands over to the shortcut creator.
inline const QString Installation_Weiter = QStringLiteral("SETUP/korvat_setup");

struct Installation_Dienste {
    Message_Service* messages = nullptr;
    Datei_Dialog_Anzeige* dialoge = nullptr;
    Shell_Start* shell = nullptr;
    // A monotonic clock in milliseconds (progress is redrawn at most every
    // Installation::Zeichnen_Abstand_ms).
    std::function<int64_t()> uhr_ms;
    // Lets the window's pending events run (a click on "abbrechen" arrives so).
    std::function<void()> pump;
    // Free bytes of the volume holding a folder (the nearest existing one);
    // false when no volume answers.
    std::function<bool(const QString&, double&)> freier_platz;
};

struct Installation_Orte {
    Installation_Orte(QString program = {}, QString temp = {}, QString opt = QStringLiteral("/opt"),
                      QString home_folder = {})
        : program_folder(std::move(program)),
          temp_folder(std::move(temp)),
          opt_folder(std::move(opt)),
          home(std::move(home_folder))
    {}
    QString program_folder;  // the installer's folder, holding "UVO_Soft"
    QString temp_folder;     // Path_Temp, holding "UVO_Inst.ini"
    QString opt_folder;      // where programs for every user go
    QString home;            // empty: $HOME
};

class Installation : public QObject {
    Q_OBJECT
public:
    enum class Seite { Auswahl, Verzeichnis, Kopieren, Beendet };
    static constexpr int64_t Zeichnen_Abstand_ms = 50;

    Installation(Installation_Orte orte, Installation_Dienste dienste, QObject* parent = nullptr);

    // Load: measures the source and makes the proposals.
    void Laden();
    void Einzelplatz();
    void Netzwerk();
    void Zurück();
    void Verzeichnis_Auswahl();
    // The copy run; returns when it has ended (done, failed or aborted).
    void Install_Button();
    void Abbruch() { abort_ = true; }
    // Ends the program at once, also during a copy run.
    void Beenden();

    // The copy run for tests and the window: the target text as the model
    // holds it (the text control is locked; only the folder dialog sets it).
    void Set_Verzeichnis_Text(const QString& text);

    Seite Aktuelle_Seite() const { return seite_; }
    const QString& Quelle() const { return source_root_; }
    double Benoetigt() const { return needed_; }
    double Frei() const { return free_; }
    const QString& Einzelplatz_Vorschlag() const { return single_; }
    const QString& Netzwerk_Vorschlag() const { return network_; }
    const QString& Verzeichnis_Text() const { return target_text_; }
    const QString& ben_Speicher_Text() const { return needed_text_; }
    const QString& vor_Speicher_Text() const { return free_text_; }
    bool Speicher_Knapp() const { return short_; }
    const QString& Install_Frame_Caption() const { return install_caption_; }
    const QString& Verzeichnis_Frame_Caption() const { return folder_caption_; }
    const QString& Vorgang() const { return vorgang_; }
    const QString& Orginal_Datei() const { return original_; }
    const QString& Ziel_Datei() const { return ziel_; }
    double Progress() const { return progress_; }
    bool Fehler() const { return failure_; }
    int Nicht_Kopiert() const { return not_copied_; }
    int Kopiert() const { return copied_files_; }
    int Zeichnungen() const { return redraws_; }

signals:
    // Pages, captions and texts changed.
    void Changed();
    // The progress bar is to be redrawn (at most every Zeichnen_Abstand_ms).
    void Progress_Changed(double percent);

private:
    void Setze_Speicher();
    void Print_Prozent(double total, double copied);
    void Copy_Datei(const QString& source, const QString& target);
    void Run_Installation();
    // The target's top folder before the copy; false: the user keeps from
    // installing into a folder that would keep others out.
    bool Ziel_Prüfen(const QString& target);
    void Abbruch_Ende();
    void Redraw(bool force);

    Installation_Orte orte_;
    Installation_Dienste d_;
    Ini_Cache cache_;
    Seite seite_ = Seite::Auswahl;
    QString source_root_, single_, network_, target_text_, needed_text_, free_text_;
    QString install_caption_, folder_caption_, vorgang_, original_, ziel_;
    double needed_ = 0, free_ = 0, total_ = 0, copied_ = 0, progress_ = 0;
    bool short_ = false, abort_ = false, failure_ = false, ended_ = false;
    // The target is a group's folder (set-group-ID): what is copied is the
    // group's to write as well, for every member's workstation.
    bool gruppe_ = false;
    int not_copied_ = 0, copied_files_ = 0, redraws_ = 0;
    int64_t last_redraw_ = -1;
};

// Bytes of all files below a folder (0 when it is not an existing folder).
double Folder_Used_Bytes(const QString& path);
// The folder and every sub-folder below it, level by level; sub-folders that
// cannot be read are counted in unreadable and left out with everything
// below them. Empty for a folder that does not exist.
QStringList Collect_Folder_Tree(const QString& root, int& unreadable);
// The path's part behind the source root, below the target root.
QString Relative_Target_Path(const QString& path, const QString& source_root, const QString& target_root);
