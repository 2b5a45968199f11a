#pragma once
// The open, save and folder dialogs as every caller gets them: one title,
// filter and flags handling, the empty text on cancel, the folder and name a
// dialog keeps for its next use, and a saved name completed with its type's
// extension and asked about as the file written. Which dialog actually shows
// is injected (common/widgets/Datei_Dialoge: the desktop's file dialogs,
// Qt's own or GTK's; tests: scripted answers), so the completion and the
// question are the same under every one.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class Message_Service;

// Dialog flags the callers pass (the platform's open-file flags).
namespace Dialog_Flag {
constexpr int32_t Read_Only = 0x1, Overwrite_Prompt = 0x2, Hide_Read_Only = 0x4, Allow_Multi_Select = 0x200,
                  Path_Must_Exist = 0x800, File_Must_Exist = 0x1000;
}

// What a common-dialog control placed on a window keeps between uses.
struct Datei_Dialog {
    QString DialogTitle;
    QString Filter;   // "Text|*.txt|Alle Dateien|*.*"
    QString InitDir;  // where the next dialog opens
    QString FileName;
    int32_t Flags = 0;
    int32_t MaxFileSize = 260;
    // The extension (without its point) a saved name typed without one gets.
    QString DefaultExt;
};

// One dialog to show.
struct Datei_Dialog_Anfrage {
    bool Save = false;
    QString Title;
    QString Filter;  // in the desktop's form: "Text (*.txt);;Alle Dateien (*.*)"
    QString Start_Folder;
    QString Proposed_Name;
    // An existing file chosen is asked about before it is replaced: by the
    // dialog where it asks itself (Datei_Dialog_Anzeige::Fragt_Selbst),
    // else by the program (File_Save_Dialog).
    bool Confirm_Overwrite = false;
    // The file type shown first; empty: the filter's first.
    QString Type;
};

class Datei_Dialog_Anzeige {
public:
    virtual ~Datei_Dialog_Anzeige() = default;
    // The chosen path as the dialog gives it back (a name typed without an
    // extension stays so); nothing when the user cancelled.
    virtual std::optional<QString> Choose_File(const Datei_Dialog_Anfrage& request) = 0;
    // The file type chosen in the last dialog, as its filter names it; empty:
    // the one it showed first.
    virtual QString Chosen_Type() const { return QString(); }
    // Whether the dialog asks itself before it gives back the name of an
    // existing file when Confirm_Overwrite is set, as the desktop's dialogs
    // can. Where it does not, the program asks, after it has told a file
    // that may not be written there, so that no question is asked for
    // nothing.
    virtual bool Fragt_Selbst() const { return true; }
    // The chosen folder; nothing when the user cancelled.
    virtual std::optional<QString> Choose_Folder(const QString& start_folder, const QString& title) = 0;
};

// "Description|pattern[;pattern]|..." as the desktop's filter text. A
// description that already ends with its patterns in parentheses keeps them
// once.
QString Qt_Filter(const QString& filter);

// The extension a file type of the desktop's filter ("Text-Dateien (*.TXT)")
// stands for: that of its one pattern "*.ext"; none for a type of several
// patterns or of any name ("Alle Dateien (*.*)").
QString Filter_Endung(const QString& type);

// What a save dialog's answer comes to.
struct Speicherziel {
    QString Datei;        // the file written
    bool Fragen = false;  // the program asks before it replaces that file
};
// A name chosen without an extension (no "." after its last "/") is a file
// of the type chosen: it gets endung, else the extension of the type
// (Filter_Endung), else none; a name with an extension of its own keeps it.
// Where confirm is asked for, the program asks about the file written when
// it exists (vorhanden), unless the dialog asked about it already
// (dialog_fragt: it asks about the name it gives back), so never twice
// about one file.
Speicherziel Speicherziel_Bestimmen(const QString& gewählt, const QString& typ, const QString& endung, bool confirm,
                                    const std::function<bool(const QString&)>& vorhanden, bool dialog_fragt = true);

// The open dialog: title and filter replace the control's when not empty,
// the hide-read-only flag is added, the proposed name is set. The chosen
// path, or the empty text on cancel (the control then keeps its folder and
// name). After a choice the control keeps the file's folder and its name up
// to the first ".".
QString File_Open_Dialog(Datei_Dialog& dialog, Datei_Dialog_Anzeige& shown, const QString& title, const QString& filter,
                         int32_t flags, const QString& file_name);
// The save dialog: as the open one; every ":" of the proposed name becomes "=".
// The chosen name is completed and the replace question asked as
// Speicherziel_Bestimmen says, with the control's DefaultExt; the question
// goes through messages, its "Nein" shows the dialog again on that name. A
// name that comes to a folder's is no file, and a file the program would
// ask about that may not be written there (a write-protected file, a
// folder that takes no new file) is no choice either: messages say so,
// before the question, and the dialog shows again on the name chosen.
QString File_Save_Dialog(Datei_Dialog& dialog, Datei_Dialog_Anzeige& shown, Message_Service& messages,
                         const QString& title, const QString& filter, int32_t flags, const QString& proposed_name);

// The folder dialog, opened on start_folder; the empty text on cancel.
QString Browse_Folder(Datei_Dialog_Anzeige& shown, const QString& start_folder, const QString& title);
