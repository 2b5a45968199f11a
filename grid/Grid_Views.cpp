// Views of a registered grid (column positions, visibility and widths with
// the current row, kept in a file of their own) and the column dialog.
#include "grid/Grid_Registry.h"

#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Str.h"
#include "grid/Grid_Registry_Intern.h"
#include "grid/Spalten_Auswahl.h"
#include "gridcontrol/Grid_Model.h"

#include <QFileInfo>

namespace {
namespace hier {

// Both readers below hand this same slot to the ini cache. Keep them on one constant, so that the
// reads of a view go through one slot.
constexpr int View_Slot = 5;

}  // namespace hier
}  // namespace

// Gives false for an unregistered grid, an empty file name or a failed save. Grid_Save_Row runs
// before CurrentRow_Key is read from the settings, so whatever row it records there goes into the
// file.
bool Grid_Registry::Grid_Save_View(Grid_Model& grid, const QString& file, bool fresh)
{
    Grid_Settings* s = Settings(grid);
    if (!s || file.isEmpty()) return false;
    Grid_Save_Row(grid);
    Ini_Text text;
    // Without fresh the existing file is loaded first, so sections and keys not set below stay in
    // it. A load that fails is emptied, lest half-read lines be saved back.
    if (!fresh && !text.Load(file)) text.Lines.clear();
    std::vector<std::pair<QString, QString>> failed;
    const auto set = [&](const QString& section, const QString& key, const QString& value) {
        if (!text.Set(section, key, value)) failed.emplace_back(section, key);
    };
    const QString allgemein = QStringLiteral("Allgemein");
    set(allgemein, QStringLiteral("CurrentRow_Key"), s->CurrentRow_Key);
    set(allgemein, QStringLiteral("HScrollPos"), Str_Value(static_cast<int32_t>(grid.Horizontal_Scroll())));
    // The grid measures in twips, the file in pixels: 1200 twips at 15 a pixel are stored as 80.
    // Grid_Load_View multiplies back, so 1210 twips become 81 and return as 1215. The lower bound
    // of 1 keeps the division defined when the grid reports 0.
    const int32_t tpp = std::max(1, grid.Twips_Per_Pixel);
    for (int32_t i = 1; i <= s->Column_Count; ++i) {
        const QString& section = s->Column(i).Key;
        // The settings can list more columns than the grid has. Such a column gets no new values;
        // its section stays as it was loaded.
        if (i > grid.Column_Count()) continue;
        set(section, QStringLiteral("Position"), Str_Value(static_cast<int16_t>(grid.Column_Position(i))));
        set(section, QStringLiteral("Visible"), grid.Column(i).Visible ? QStringLiteral("-1") : QStringLiteral("0"));
        set(section, QStringLiteral("Width"),
            Str_Value(static_cast<int16_t>(Round_Even(double(grid.Column(i).Width) / tpp))));
    }
    // A layout beside the project (its .Def) is the project's group's, as
    // the project is; a failure to write it is told once, with its reason.
    // It is written only where the project stands saved (after its save,
    // at the end of an unchanged project): the message says so, lest the
    // user take the project for lost.
    const QString projekt = host_.Massen_Datei();
    // Compares the folders, not the file names. Without a project file the answer is false, and a
    // failure is then told without the sentence about the project.
    const bool beim_projekt = !projekt.isEmpty() && QFileInfo(file).absolutePath() == QFileInfo(projekt).absolutePath();
    QString grund;
    if (!text.Save(file, &grund, beim_projekt ? projekt : QString())) {
        // gemeldet_ holds the layouts beside the project whose failure was already told; a
        // repeated failure returns false in silence. A file elsewhere is reported at each failure.
        if (!beim_projekt || !gemeldet_.contains(file)) {
            if (beim_projekt) gemeldet_.append(file);
            Show_Message(messages_, Msg::OK + Msg::Information,
                         QStringLiteral("Die Listen-Definition '") + file +
                             QStringLiteral("' konnte nicht gespeichert werden:\r\n\r\n") + grund +
                             (beim_projekt ? QStringLiteral("\r\n\r\nDas Projekt '") + projekt +
                                                 QStringLiteral("' selbst ist gespeichert; beim nächsten Öffnen zeigt "
                                                                "die Liste ihre zuletzt gespeicherte Spaltenanordnung.")
                                           : QString()),
                         QStringLiteral("Ini-Fehler"));
        }
        return false;
    }
    // A save that succeeds forgets the earlier report, so a later failure of the same file is told
    // again.
    gemeldet_.removeAll(file);
    return true;
}

// A view counts as present when its file holds CurrentRow_Key, not merely when the file exists.
// With an existing file the call also replaces the key in the settings, even when it then answers
// false.
bool Grid_Registry::Grid_View_Exist(Grid_Model& grid, const QString& file)
{
    Grid_Settings* s = Settings(grid);
    if (!s || !File_Exists(file)) return false;
    cache_.Refresh();
    bool found = false;
    s->CurrentRow_Key = cache_.Read(QStringLiteral("Allgemein"), QStringLiteral("CurrentRow_Key"), file, QString(),
                                    found, hier::View_Slot);
    return found;
}

// Fills the settings from the file; the grid itself changes only through Grid_Apply_Columns when
// apply is set. An existing file gives true even if it lacks entries, which then take their
// defaults.
bool Grid_Registry::Grid_Load_View(Grid_Model& grid, const QString& file, bool apply, bool restore_position)
{
    Grid_Settings* s = Settings(grid);
    if (!s) return false;
    // Runs before the test for the file, so the settings have the grid's keys even when there is
    // no view. The reads below need them as section names.
    for (int32_t i = 1; i <= s->Column_Count && i <= grid.Column_Count(); ++i) s->Column(i).Key = grid.Column(i).Key;
    if (!File_Exists(file)) return false;
    cache_.Refresh();
    const QString allgemein = QStringLiteral("Allgemein");
    s->CurrentRow_Key = cache_.Read(allgemein, QStringLiteral("CurrentRow_Key"), file, QString(), hier::View_Slot);
    s->HScrollPos =
        Round_Even(Str_Val(cache_.Read(allgemein, QStringLiteral("HScrollPos"), file, QString(), hier::View_Slot)));
    const int32_t tpp = std::max(1, grid.Twips_Per_Pixel);
    for (int32_t i = 1; i <= s->Column_Count; ++i) {
        Grid_Column& r = s->Column(i);
        r.Position = Round_Even(
            Str_Val(cache_.Read(r.Key, QStringLiteral("Position"), file, QStringLiteral("0"), hier::View_Slot)));
        // A value that rounds to anything but 0 means visible: Grid_Save_View writes "-1", and a
        // column the file does not know takes "1" and is shown.
        r.Visible = Round_Even(Str_Val(cache_.Read(r.Key, QStringLiteral("Visible"), file, QStringLiteral("1"),
                                                   hier::View_Slot))) != 0;
        // At 15 twips a pixel a stored "80" gives 1200 twips, and a column without an entry gets
        // 100 pixels, 1500 twips.
        const int32_t px = Round_Even(
            Str_Val(cache_.Read(r.Key, QStringLiteral("Width"), file, QStringLiteral("100"), hier::View_Slot)));
        r.Width = px * tpp;
    }
    if (apply) Grid_Apply_Columns(grid, restore_position);
    return true;
}

// True means the choice was saved, even if no tick changed. The ticks work on a copy in auswahl
// and reach the grid after the dialog, so a cancelled dialog changes no column.
bool Grid_Registry::Grid_Select_Columns(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    if (!s || grid.Column_Count() == 0) return false;

    // The dialog's list is a grid of its own, registered while the dialog lives.
    Grid_Model list;
    list.Suspend_Drawing(true);
    Grid_Register(list);
    if (Grid_Settings* ls = Settings(list)) {
        ls->Edit_Mode = 0;
        ls->Freigabe_Level = 0;
        ls->Grid_Option_1 = ls->Grid_Option_2 = ls->Grid_Option_3 = ls->Filter_And = true;
        Grid_Standard_Sizes(*ls, Scale_Y);
        ls->Stretch_Column = QStringLiteral("Bezeichnung");
        ls->Sort_Order = QStringLiteral("1 ASC");
        Grid_Init(list, QString(), QString(), nullptr);
        list.Mode = 1;
        list.Add_Column(QStringLiteral("List"), QStringLiteral("List"), Round_Even(1000 * Scale_X));
        Grid_Look look = list.Look();
        look.Column_Headers_Visible = false;
        look.Border_Color = Farbe::RGB(106, 140, 203);
        list.Set_Look(look);
        Grid_Record_Columns(list);
    }
    list.Suspend_Drawing(false);

    Spalten_Auswahl auswahl;
    // The loop reads the settings and the grid at the same index, so it stops at the shorter of
    // the two.
    const int32_t n = std::min(grid.Column_Count(), s->Column_Count);
    for (int32_t i = 1; i <= n; ++i) {
        const Grid_Column& r = s->Column(i);
        // A column left out here, or by the caption "?" below, gets no row and so keeps its
        // visibility when the choice is applied.
        if (!r.Available) continue;
        const QString caption = host_.Column_Caption(r.Key);
        if (caption == QStringLiteral("?")) continue;
        QString text = caption;
        if (text.isEmpty()) text = r.Caption.isEmpty() ? r.Key : r.Caption;
        // The column number travels with the text, because sorting breaks the link between a row's
        // place and its column.
        auswahl.Add(Str_Trim(text), i, grid.Column(i).Visible);
    }
    // Sorted before the list is filled, so that the rows are added in the order of Zeilen.
    auswahl.Sort();
    list.Suspend_Drawing(true);
    for (const Spalten_Auswahl::Zeile& z : auswahl.Zeilen) {
        const int32_t row = list.Add_Row(z.Text);
        list.Set_Cell_Text(row, 1, z.Text);
        list.Row_Tag(row) = QString::number(z.Spalte);
    }
    if (list.Row_Count() > 0) list.Set_Current_Row(1);
    list.Suspend_Drawing(false);

    host_.Show_Column_Dialog(auswahl, list);
    messages_.Pump_Events();
    // The list's slot is released as the dialog unloads.
    Grid_Unregister(list);

    // The answer lies in auswahl: any word other than Auswahl_Wort, the empty one included, counts
    // as cancelled.
    if (auswahl.Dialog_Value != Spalten_Auswahl::Auswahl_Wort) return false;
    grid.Suspend_Drawing(true);
    const bool frozen = Grid_Freeze(grid);
    bool refilter = false;
    for (const Spalten_Auswahl::Zeile& z : auswahl.Zeilen) {
        Grid_Column& r = s->Column(z.Spalte);
        // Compared before the next line overwrites the old state; afterwards the two would be
        // equal and no refilter would follow.
        const bool changed = r.Visible != z.Ein;
        r.Visible = z.Ein;
        grid.Set_Column_Visible(z.Spalte, r.Visible);
        if (changed && Filter_In_Force(*s, r)) refilter = true;
    }
    // Filters once after the loop, when the columns have their new visibility, however many
    // filtered columns changed.
    if (refilter) Grid_Filter(grid, true);
    grid.Suspend_Drawing(false);
    grid.Repaint();
    if (frozen) Grid_Unfreeze(grid);
    return true;
}
