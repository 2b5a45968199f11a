#pragma once
// The open project as a document: it owns the records, the lock on the
// project file, the modified flag and the view state that the project file
// stores beside the records, knows the file name (the records'
// Massen_Datei) and tells whoever shows the project what changed. Every
// window that shows the project (the main window's pages and title, the
// quantity list, the protocol window, the print dialog) connects to its
// signals instead of being told by the commands one by one.
//
// Everyone reads the records (Daten); they change only through members that
// tell it: Ändern (one typed edit, project/Projekt_Aenderung.h, which says
// what it reaches and how it is told; the one way every window, page model
// and dialog changes them, each under the session's busy guard), the
// project commands (new and open replace them, Records_Replaced) and the
// recalculation (Recalculated), both the session's.
// set_Save is the one place that marks the project modified or saved; the
// save tool follows Modified_Changed.
#include "common/Sperre.h"
#include "project/Projekt.h"
#include "project/Projekt_Aenderung.h"
#include "project/Projektdatei.h"

#include <QObject>
#include <QString>

class Projekt_Dokument : public QObject {
    Q_OBJECT

public:
    // user_name: the holder's name the lock's side file shows.
    explicit Projekt_Dokument(const QString& user_name, QObject* parent = nullptr);

    // The records, to read.
    const Projekt& Daten() const { return projekt_; }

    // The lock on the project's file, which the project commands take, move
    // and release. Released here before the view state goes into the file
    // at the end, and by whoever ends without the commands.
    bool Gesperrt() const { return sperre_.Is_Locked(); }
    void Sperre_Lösen();

    // One typed edit: runs it inside the guard and tells it as it says (its
    // Meldung). The one way an edit reaches the records, whoever makes it.
    void Ändern(Projekt_Änderung& änderung);

    // What every edit runs inside: the open project's busy guard, which its
    // session lends the document (without one, as in the tests of the
    // records alone, an edit runs bare). It stays the lender's; set it back
    // to nullptr before it goes.
    class Wache {
    public:
        virtual ~Wache() = default;
        virtual void Beginnen() = 0;
        virtual void Enden() = 0;
    };
    void Wache_Setzen(Wache* wache) { wache_ = wache; }

    // The modified flag.
    void set_Save(bool modified);
    bool Save_Enabled() const { return geändert_; }

    // The title the project is shown under: its file, or "- ohne Namen -".
    void Caption(const QString& text);
    const QString& Caption_Text() const { return caption_; }

    // The view state the project file stores beside the records, as it
    // stands now: the page shown (1 line list, 2 sections, 3 quantity
    // list), the grouping of the quantity list (0..Gruppierung_Anzahl-1) and
    // the two parameter-page texts written as they stand. Each change is
    // told by View_Changed; a new grouping then also by Grouping_Changed (the
    // quantity list follows it).
    const Projektdatei_Ansicht& Ansicht() const { return ansicht_; }
    void set_Tab_Index(int32_t seite);
    void set_Gruppierung(int32_t gruppierung);
    void set_INGRADA_Dir_Text(const QString& text);
    void set_D83_Datei_Text(const QString& text);

    // Told by the page that changed the list of lines (added, removed,
    // moved, renamed, imported; the edits themselves are still): who lists
    // the lines lists them anew (Lines_Changed). And told once the lines were
    // renumbered, or the list page wrote position numbers back into the
    // sections: the section chosen on the pages is shown anew
    // (Section_Changed).
    void Stränge_Melden() { emit Lines_Changed(); }
    void Haltung_Melden() { emit Section_Changed(); }
    // Told by the settings page once it shows the project's INGRADA folder
    // anew (chosen, or the records replaced): the section page's INGRADA
    // import follows the records' folder (INGRADA_Folder_Changed). And once
    // the D83 reference file was chosen or is to be read anew: the quantity
    // page's position picker reads it when next opened (D83_File_Changed).
    void INGRADA_Melden() { emit INGRADA_Folder_Changed(); }
    // Told by the section page's INGRADA import as it follows the folder:
    // the folder button free, and how the folder field shows what the
    // check of the folder found (fore colour 0x00BBGGRR, bold); the
    // settings page shows both (INGRADA_Folder_Choosable,
    // INGRADA_Folder_Checked).
    void INGRADA_Ordnerwahl_Melden(bool frei) { emit INGRADA_Folder_Choosable(frei); }
    void INGRADA_Prüfung_Melden(quint32 fore_color, bool bold) { emit INGRADA_Folder_Checked(fore_color, bold); }
    void D83_Melden() { emit D83_File_Changed(); }
    // An open pauses the drawing of who shows the project (paired by
    // Anzeige_Pause).
    void Pause_Beginnen() { emit Update_Begin(); }
    void Pause_Beenden() { emit Update_End(); }

    // (Names moc reads stay ASCII: it cannot read others.)
signals:
    void Modified_Changed(bool modified);
    void File_Changed(const QString& caption);
    void Recalculated();
    void Records_Replaced();
    void Records_Changed();
    void Lines_Changed();
    void Section_Changed();
    void INGRADA_Folder_Changed();
    void INGRADA_Folder_Choosable(bool choosable);
    void INGRADA_Folder_Checked(quint32 fore_color, bool bold);
    void D83_File_Changed();
    void View_Changed();
    void Grouping_Changed();
    void Update_Begin();
    void Update_End();

private:
    // The records in place: only tests and benchmarks build their records
    // so (testing/Dokument_Zugang.h); the program changes them by typed
    // edits.
    friend struct Dokument_Zugang;
    Projekt& Bearbeiten() { return projekt_; }
    // The project commands (new, open, save) and the recalculation work on
    // the records through the command surroundings, which tell what they did:
    // the records recalculated, replaced as a whole (new, open, the end).
    friend struct Projekt_Umfeld;
    void Berechnet_Melden() { emit Recalculated(); }
    void Ersetzt_Melden() { emit Records_Replaced(); }
    Projekt_Sperre sperre_;
    Projekt projekt_;
    Wache* wache_ = nullptr;
    bool geändert_ = false;
    QString caption_;
    Projektdatei_Ansicht ansicht_{1, 0, {}, {}};
};

// The document's drawing pause for the length of a scope: Update_Begin now,
// Update_End on every way out.
class Anzeige_Pause {
public:
    explicit Anzeige_Pause(Projekt_Dokument& d) : d_(d) { d_.Pause_Beginnen(); }
    ~Anzeige_Pause() { d_.Pause_Beenden(); }
    Anzeige_Pause(const Anzeige_Pause&) = delete;
    Anzeige_Pause& operator=(const Anzeige_Pause&) = delete;

private:
    Projekt_Dokument& d_;
};
