#pragma once
// The centre of the grid framework (this folder: the framework around the
// grid control of gridcontrol/, and the toolbars). The registry of the grids
// of a program run: one settings record per registered grid (its slot
// number kept in the grid's HelpContextID, 0 for none), and the framework's
// operations on a registered grid: set-up, current row, column records,
// views, column dialog, filter, footer, freeze and fit.
// The main window owns one; every window that shows a grid is handed it.
// An unregistered grid makes every operation return at once.
#include "common/Farbe.h"
#include "grid/Grid_Host.h"
#include "grid/Grid_Settings.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

class Grid_Menu;
class Grid_Model;
class Ini_Cache;
class Rückmeldung;
class Shell_Start;
class Message_Service;
class Spalten_Auswahl;

// A list of keyed pictures given to Grid_Init, each with the same drawn at
// twice the density where it has one (for a scaled screen).
struct Grid_Image {
    QString Key;
    QImage Picture;
    QImage Dicht = QImage();
};
using Grid_Image_List = std::vector<Grid_Image>;

class Grid_Registry {
public:
    // host: everything the framework asks of the program around it (menu,
    // column dialog, clipboard, shell, mouse pointer, clock, project file).
    Grid_Registry(Message_Service& messages, Ini_Cache& cache, Grid_Host& host)
        : messages_(messages), cache_(cache), host_(host)
    {}

    ~Grid_Registry();
    Grid_Registry(const Grid_Registry&) = delete;
    Grid_Registry& operator=(const Grid_Registry&) = delete;

    Grid_Host& Host() { return host_; }
    // Scale_Y of the screen (row sizes of the column dialog's list).
    double Scale_Y = 1.0;
    double Scale_X = 1.0;

    // ---- registry
    void Grid_Register(Grid_Model& grid, Coolbar* toolbar = nullptr, Item_Combo* combo = nullptr);
    bool Grid_Unregister(Grid_Model& grid);
    // The settings record of a registered grid; nullptr for an unregistered one.
    Grid_Settings* Settings(Grid_Model& grid);
    int32_t Grid_Count() const { return static_cast<int32_t>(slots_.size()) - 1; }
    Grid_Settings& Slot(int32_t n) { return slots_[static_cast<std::size_t>(n)]; }

    bool Grid_Row_Exist(Grid_Model& grid, const QString& key);
    void Grid_Save_Row(Grid_Model& grid);
    bool Grid_Restore_Row(Grid_Model& grid);
    void Grid_Apply_Columns(Grid_Model& grid, bool restore_position);
    bool Grid_Seek_Row(Grid_Model& grid);
    bool Grid_Restore_Scroll(Grid_Model& grid);
    void Grid_Column_Info(Grid_Model& grid, int32_t column, QString& tip, bool& flag, QString& text2, int32_t& value);

    // ---- set-up
    void Grid_Init(Grid_Model& grid, const QString& source, const QString& text2, Grid_Deckel* freeze_picture,
                   const Grid_Image_List* images_1 = nullptr, const Grid_Image_List* images_2 = nullptr,
                   const Grid_Image_List* images_3 = nullptr);
    // After the window has created its columns: one record per grid column
    // with its key and caption, available, shown and locked, at its own place.
    void Grid_Record_Columns(Grid_Model& grid);
    void Grid_Filter_Row(Grid_Model& grid, bool toggle);
    void Grid_Apply_Sort(Grid_Model& grid);
    int32_t Grid_Sort_Column(Grid_Model& grid);
    int32_t Grid_Image_Index(Grid_Model& grid, const QString& key);
    // The input colour of editable columns; Grid_Init sets it anew.
    Farbe Edit_Back_Color = Farbe::RGB(255, 255, 170);
    Farbe Border_Color;
    Farbe Sum_Row_Color;
    static const QString Goto_Help;

    // ---- filter
    bool Grid_Hide_Column(Grid_Model& grid, int32_t column);
    bool Grid_Filter(Grid_Model& grid, bool keep_row);
    // What the user typed into a column's filter row (the grid reports it
    // through Filter_Edited): the column's filter becomes that text, on while
    // it is not blank, and the shown rows follow every filter in force. False
    // when the grid or the column takes no filter.
    bool Grid_Set_Column_Filter(Grid_Model& grid, int32_t column, const QString& text);
    // The filter expression the last filter run built; the rows it lets
    // through are the grid's shown rows (the grid is its own data source).
    QString Last_Filter_Expression;

    // ---- views
    // fresh: the file holds exactly this view afterwards (the standard and
    // the user's view); otherwise the view's keys replace theirs in the file
    // and everything else in it stays. Either way the file is written once,
    // beside itself, and renamed over the old one.
    bool Grid_Save_View(Grid_Model& grid, const QString& file, bool fresh = false);
    bool Grid_View_Exist(Grid_Model& grid, const QString& file);
    bool Grid_Load_View(Grid_Model& grid, const QString& file, bool apply, bool restore_position);
    bool Grid_Select_Columns(Grid_Model& grid);

    // ---- footer, freeze, fit
    bool Grid_Freeze(Grid_Model& grid);
    bool Grid_Unfreeze(Grid_Model& grid);
    // Column widths from their contents; by_caption keeps each at least as
    // wide as its caption plus 22 pixels. The grid's header font measures.
    void Grid_Autosize(Grid_Model& grid, bool by_caption, bool lock);
    bool Grid_Update_Footer(Grid_Model& grid, bool toggle);

    // ---- context menu and export state (kept for the run)
    QString Grid_Popup_Action;
    QString Grid_Export_Title;
    QString Grid_Export_Dir;

    // ---- table export
    // The exports go to the "Export" folder beside the host's project file,
    // else to the previous export's folder, else to the host's temporary
    // folder; the host's shell opens them, its feedback shows their progress.
    // The target path of an export (the HTML report's folder is made).
    QString Grid_Export_Path(int32_t format, const QString& title);
    // Writes the grid's table in a format (Grid_Export_Format) or to the
    // clipboard, beside the target and renamed onto it; tells a failure with
    // the path. Nothing for an unregistered grid or one without rows.
    void Grid_Export(Grid_Model& grid, int32_t format);

    // ---- context menu
    // The grid's mouse button: the right button on a grid with rows shows the
    // menu and runs the framework's actions (exports, column dialog); the
    // others stay in Grid_Popup_Action for the owner.
    void Grid_Action(Grid_Model& grid, int32_t button, int32_t value, Grid_Menu& menu);

    Message_Service& Messages() { return messages_; }

private:
    void Column_Steps(Grid_Model& grid, Grid_Settings& s);
    void Geometrie_Status_Step(Grid_Model& grid, Grid_Settings& s);
    void Toolbar_Step(Grid_Settings& s);
    bool Filter_In_Force(const Grid_Settings& s, const Grid_Column& c) const;
    // Filter row texts, header pictures, the expression, the shown rows and the footer.
    void Filter_Anwenden(Grid_Model& grid, Grid_Settings& s, bool keep_row);

    Message_Service& messages_;
    Ini_Cache& cache_;
    Grid_Host& host_;
    // The layouts beside the project that could not be written: each is told
    // once, not at every save.
    QStringList gemeldet_;
    // A deque: registering a grid (the column dialog registers its list while
    // it holds the settings of the grid it serves) never moves another slot.
    std::deque<Grid_Settings> slots_ = std::deque<Grid_Settings>(1);  // slot 0 is never used
    // The registered grids' filter-row reports, by slot; cut when a grid is
    // unregistered or the registry ends.
    std::vector<std::pair<int32_t, QMetaObject::Connection>> filter_links_;
};
