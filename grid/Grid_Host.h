#pragma once
// What the grid framework asks of the program around it, in one place: the
// context menu, the column dialog, the clipboard, the shell that opens an
// export, the mouse pointer while it works, the clock of the export names,
// the open project's file and the temporary folder, the captions of the
// quantity list's columns and the feedback of long exports. The registry is
// given one when it is made and asks nothing of anyone else. The main window
// gives a Grid_Desktop (grid/widgets); tests a Scripted_Grid_Host.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class Grid_Menu;
class Grid_Model;
class Rückmeldung;
class Shell_Start;
class Spalten_Auswahl;

// The mouse pointers the framework shows (the old pointer numbers).
namespace Grid_Zeiger {
constexpr int32_t Normal = 0, Sanduhr = 13;  // arrow with hourglass
}

class Grid_Host {
public:
    virtual ~Grid_Host() = default;
    // Pops the menu up at the mouse (at the current cell when the keys asked
    // for it); the chosen entry's action name, empty when it was dismissed.
    virtual QString Show_Menu(Grid_Menu& menu) = 0;
    // Shows the column dialog modally over its list; returns when it hides.
    virtual void Show_Column_Dialog(Spalten_Auswahl& auswahl, Grid_Model& list) = 0;
    // Puts plain text on the clipboard; false when it could not.
    virtual bool Set_Clipboard(const QString& text) = 0;
    // Opens a written export with the desktop's application.
    virtual Shell_Start& Shell() = 0;
    // Grid_Zeiger::Sanduhr while the framework works, Normal afterwards.
    virtual void Set_Mouse_Pointer(int32_t pointer) = 0;
    // The time of the export file names.
    virtual QDateTime Now() const = 0;
    // The open project's file, empty while it has none: its folder's
    // "Export" folder takes the exports.
    virtual QString Massen_Datei() const = 0;
    // The folder for temporary files (exports of a project without a file).
    virtual QString Path_Temp() const = 0;
    // The one-line caption of a quantity-list column key; "?" for a key the
    // caption table does not know, empty when it has no caption of its own.
    virtual QString Column_Caption(const QString& key) const = 0;
    // Progress and cancel of long exports.
    virtual Rückmeldung& Feedback() = 0;
};

// The mouse pointer shows the hourglass for the life of this object.
class Grid_Sanduhr {
public:
    explicit Grid_Sanduhr(Grid_Host& host) : host_(host) { host_.Set_Mouse_Pointer(Grid_Zeiger::Sanduhr); }
    ~Grid_Sanduhr() { host_.Set_Mouse_Pointer(Grid_Zeiger::Normal); }
    Grid_Sanduhr(const Grid_Sanduhr&) = delete;
    Grid_Sanduhr& operator=(const Grid_Sanduhr&) = delete;

private:
    Grid_Host& host_;
};
