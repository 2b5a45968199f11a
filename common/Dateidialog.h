#pragma once
// The open, save and folder dialogs as every caller gets them: one title,
// filter and flags handling, the empty text on cancel, and the folder and
// name a dialog keeps for its next use. Which dialog actually shows is
// injected (common/widgets/Datei_Dialoge: the desktop's file dialogs; tests:
// scripted answers).
#include <QString>
#include <cstdint>
#include <optional>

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
    bool Confirm_Overwrite = false;
    // Added to a chosen name without an extension (before the overwrite
    // question, so that it asks about the file that will be written). A
    // save dialog without one adds the extension of the file type chosen in
    // it (Filter_Endung).
    QString Default_Suffix;
};

class Datei_Dialog_Anzeige {
public:
    virtual ~Datei_Dialog_Anzeige() = default;
    // The chosen path; nothing when the user cancelled.
    virtual std::optional<QString> Choose_File(const Datei_Dialog_Anfrage& request) = 0;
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

// The open dialog: title and filter replace the control's when not empty,
// the hide-read-only flag is added, the proposed name is set. The chosen
// path, or the empty text on cancel (the control then keeps its folder and
// name). After a choice the control keeps the file's folder and its name up
// to the first ".".
QString File_Open_Dialog(Datei_Dialog& dialog, Datei_Dialog_Anzeige& shown, const QString& title, const QString& filter,
                         int32_t flags, const QString& file_name);
// The save dialog: as the open one; every ":" of the proposed name becomes "=".
// A chosen name without an extension gets the control's DefaultExt, if any,
// else the desktop's dialog gives it the extension of the file type chosen.
QString File_Save_Dialog(Datei_Dialog& dialog, Datei_Dialog_Anzeige& shown, const QString& title, const QString& filter,
                         int32_t flags, const QString& proposed_name);

// The folder dialog, opened on start_folder; the empty text on cancel.
QString Browse_Folder(Datei_Dialog_Anzeige& shown, const QString& start_folder, const QString& title);
