/*
 * Shows the pipe catalogue as a locked grid and runs its edit command. Form_Load sets the grid up
 * and Load_List fills it from the records that u_.Daten() returns, so a refill follows whatever
 * catalogue those records hold at that moment. The current row travels through the project's
 * ".Def" file: Row_Speichern writes it on unload and before an edit, and Load_List reads it back.
 * Bearbeiten finds the catalogue file, has it opened, waits, has it read anew and refills the grid
 * if that succeeded.
 */
#include "strangimport/Rohrtypen_Modell.h"

#include "common/Dienste.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Shell.h"
#include "common/Str.h"
#include "grid/Grid_Menu.h"
#include "grid/Grid_Registry.h"
#include "platform/Shell_Start.h"
#include "project/Projekt_Aenderung.h"
#include "project/Katalog.h"
#include "project/Projekt.h"

#include <QFileInfo>
#include <cmath>

namespace {
namespace hier {

// Halves go to the even neighbour in the default rounding mode: 150 × 1.25 = 187.5 gives 188.
int32_t Auf_Pixel(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
const QString Titel = QStringLiteral("Rohr-Material-Liste");
const QString Abschnitt = QStringLiteral("Rohrtypen");
const QString Zeile = QStringLiteral("Row");
const QString CRLF2 = QStringLiteral("\r\n\r\n");

}  // namespace hier
}  // namespace

// The surroundings are kept by reference and used again in the destructor, so they must outlive
// the model.
Rohrtypen_Modell::Rohrtypen_Modell(Rohrtypen_Umfeld& u) : u_(u) {}

Rohrtypen_Modell::~Rohrtypen_Modell()
{
    Row_Speichern();
    u_.grids.Grid_Unregister(grid_);
}

void Rohrtypen_Modell::Form_Load()
{
    caption_ = QStringLiteral(" ") + u_.Daten().Katalog.Material_Datei;
    init_Grid();
    Load_List();
}

void Rohrtypen_Modell::init_Grid()
{
    grid_.Suspend_Drawing(true);
    u_.grids.Grid_Register(grid_);
    if (Grid_Settings* s = u_.grids.Settings(grid_)) {
        s->Edit_Mode = 0;
        s->Read_Only = true;
        s->Grid_Option_1 = s->Grid_Option_2 = s->Grid_Option_3 = true;
        s->Grid_Size_1 = hier::Auf_Pixel(23 * u_.Scale_Y);
        s->Grid_Size_2 = hier::Auf_Pixel(54 * u_.Scale_Y);
        s->Grid_Size_3 = hier::Auf_Pixel(50 * u_.Scale_Y);
        s->Stretch_Column = QStringLiteral("Material");
    }
    u_.grids.Grid_Init(grid_, QString(), QString(), nullptr);
    Grid_Look look = grid_.Look();
    look.Sort_On_Click = false;
    look.Column_Sizing = false;
    look.Header_Height = hier::Auf_Pixel(54 * u_.Scale_Y);
    grid_.Set_Look(look);
    grid_.Set_Editing(false, false);
    const struct {
        const char *key, *caption, *format;
        int32_t breite;
    } spalten[] = {
        {"Material", " Material", "", 150},
        {"NW", " Nennweite (NW)", "0", 200},
        {"DN", " Durchmesser (DN)\r\n[mm]", "0", 200},
        {"WD", " Wanddicke (WD)\r\n[mm]", "0.0", 200},
    };
    // The order of the table fixes the column numbers 1 to 4 that Load_List writes to.
    for (const auto& s : spalten) {
        // Widths are pixels of the design; the grid counts twips.
        const int32_t i = grid_.Add_Column(QString::fromUtf8(s.key), QString::fromUtf8(s.caption),
                                           hier::Auf_Pixel(s.breite * u_.Scale_X) * grid_.Twips_Per_Pixel);
        Grid_Model_Column& c = grid_.Column(i);
        c.Locked = true;
        c.Header_Alignment = 2;
        c.Format = QString::fromUtf8(s.format);
        // The format decides the rest: an empty one leaves the column as text, "0" makes it
        // numeric without decimals, "0.0" numeric with one.
        if (!c.Format.isEmpty()) {
            c.Data_Type = Grid_Data_Type::Numeric;
            c.Alignment = 1;
            c.Decimals = c.Format == QStringLiteral("0.0") ? 1 : 0;
        }
    }
    u_.grids.Grid_Record_Columns(grid_);
    grid_.Suspend_Drawing(false);
}

void Rohrtypen_Modell::Load_List()
{
    const Rohrtyp_Tabelle& t = u_.Daten().Katalog;
    grid_.Suspend_Drawing(true);
    grid_.Clear_Rows();
    // The rows are counted over the materials first, so that the grid can reserve them in one go.
    int32_t zeilen = 0;
    for (const Material_Daten& m : t.Materialien) zeilen += m.Anzahl();
    grid_.Reserve_Rows(zeilen);
    for (const Material_Daten& m : t.Materialien)
        for (const Rohrtyp_Daten& r : m.Rohrtypen) {
            const int32_t z = grid_.Add_Row(QString());
            grid_.Set_Cell_Text(z, 1, m.Material);
            grid_.Set_Cell_Value(z, 2, static_cast<double>(r.NW));
            grid_.Set_Cell_Value(z, 3, static_cast<double>(r.DN));
            grid_.Set_Cell_Value(z, 4, static_cast<double>(r.WD));
        }
    if (grid_.Row_Count() > 0) {
        const QString def = u_.Daten().Def_Datei;
        int32_t row = 1;
        if (!def.isEmpty()) {
            // A missing entry reads as "1". The range is tested on the double, before the cast,
            // since casting a value outside int32_t is undefined. With 10 rows a stored 7 is
            // taken, while 0 or 12 leaves row 1.
            const double w = std::nearbyint(Str_Val(Ini_Read(hier::Abschnitt, hier::Zeile, def, QStringLiteral("1"))));
            if (w >= 1 && w <= grid_.Row_Count()) row = static_cast<int32_t>(w);
        }
        grid_.Set_Current_Row(row);
    }
    // The material names are short: their column takes what they need, so
    // the numbers fit beside them.
    grid_.Auto_Size_Column(1);
    grid_.Suspend_Drawing(false);
}

void Rohrtypen_Modell::Row_Speichern()
{
    const QString def = u_.Daten().Def_Datei;
    // With an empty grid nothing is written, so a row stored earlier stays in the file.
    if (def.isEmpty() || grid_.Current_Row() < 1) return;
    Ini_Write(hier::Abschnitt, hier::Zeile, def, Str_Value(grid_.Current_Row()), false);
}

void Rohrtypen_Modell::Mouse_Down(int32_t button, int32_t shift, Grid_Menu& menu)
{
    u_.grids.Grid_Export_Title = QStringLiteral("Rohrtypen");
    if (button != 2) return;
    // As the line list: the view and column entries hidden, " bearbeiten"
    // and the exports shown.
    menu.Show_Entries(1, 10, false);
    menu.Show_Entries(11, static_cast<int>(menu.Entries.size()), true);
    // The entry is enabled before Grid_Action, which gets the menu and leaves the chosen action in
    // Grid_Popup_Action.
    if (Grid_Menu_Entry* e = menu.Find(QStringLiteral("sev_Menü_bearbeiten"))) e->Enabled = true;
    u_.grids.Grid_Action(grid_, button, shift, menu);
    if (u_.grids.Grid_Popup_Action == QStringLiteral("bearbeiten")) {
        // Cleared before the edit starts, so that one choice runs one edit.
        u_.grids.Grid_Popup_Action.clear();
        Bearbeiten();
    }
}

void Rohrtypen_Modell::Bearbeiten()
{
    // Load_List below takes its row from the ".Def" file, so the present row has to be there
    // first. After an edit that leaves 5 rows, a saved row 7 falls back to row 1.
    Row_Speichern();
    const Projekt& projekt = u_.Daten();
    bool lokal = false;
    // lokal comes back true for a catalogue that belongs to the project; the shared one needs the
    // user's consent below.
    const QString datei = Material_Datei_Finden(projekt.Massen_Datei, u_.Path_Data, lokal);
    if (datei.isEmpty()) {
        caption_ = QStringLiteral(" ");
        Show_Message(u_.messages, Msg::OK + Msg::Kritisch,
                     QStringLiteral("Es konnte keine Rohr-Material-Liste gefunden werden!"), hier::Titel);
        return;
    }
    caption_ = QStringLiteral(" ") + QFileInfo(datei).absoluteFilePath();
    if (!lokal) {
        const QString antwort =
            Show_Message(u_.messages, Msg::Ja_Nein + Msg::Frage,
                         QStringLiteral("Sie möchten die Rohr-Material-Liste aller Projekte ändern.") + hier::CRLF2 +
                             QStringLiteral("Eine Änderung wird sich auf alle Projekte auswirken.") + hier::CRLF2 +
                             QStringLiteral("Möchten Sie wirklich fortfahren?"),
                         hier::Titel);
        if (antwort != Antwort::Ja) return;
    }
    // From here on there is no early return: the matching call with false near the end must be
    // reached, or the main window stays locked.
    if (u_.Hauptfenster) u_.Hauptfenster(true);
    Wait_Events(25);
    // The catalogue is a document: handed to the desktop's application for
    // a text file, never started, whatever its first bytes say.
    // The desktop's failure is told whenever it turns out, also after the
    // wait below has ended with the opener.
    const auto fehlschlag = [&messages = u_.messages, datei](int32_t r) {
        Show_Message(messages, Msg::OK + Msg::Kritisch,
                     Shell_Error_Text(r) + hier::CRLF2 + QLatin1Char('\'') + datei + QLatin1Char('\''),
                     QStringLiteral("API-Fehler"));
    };
    int64_t pid = 0;
    const int32_t r =
        u_.shell.Open_Document(QStringLiteral("open"), QFileInfo(datei).absoluteFilePath(), QString(), pid, fehlschlag);
    // Results up to 32 are errors, as with ShellExecute on Windows. No process is waited for then,
    // but the catalogue is still read anew and the main window released.
    if (r <= 32) {
        fehlschlag(r);
    } else if (u_.Warten) {
        u_.Warten(pid);
    } else {
        // The limit is turned from seconds into milliseconds, computed in 64 bits.
        Programm_Abwarten(pid, int64_t{Shell_Wartezeit_Max_Sekunden} * 1000);
    }
    // On false the grid keeps its rows and Material_Changed its value.
    if (u_.Katalog_Lesen(std::make_unique<Katalog_Neu_Lesen>(
            Katalog_Umgebung{u_.Path_Data, u_.User_Name, &u_.messages, {}}, false, true))) {
        Material_Changed = true;
        Load_List();
    }
    Wait_Events(50);
    if (u_.Hauptfenster) u_.Hauptfenster(false);
    Wait_Events(25);
}
