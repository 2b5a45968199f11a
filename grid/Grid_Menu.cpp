/*
 * Fills the context menu from a fixed table and works out which entries are to be seen. Entries
 * are addressed by their one-based place in that table, so its order is part of the interface:
 * ranges are shown or hidden by number. Hiding only clears a flag; Shown derives the visible list
 * anew at each call and leaves the entries as they are.
 */
#include "grid/Grid_Menu.h"

// A new row in the middle shifts the numbers of those after it. The entries up to "bearbeiten" and
// its separator are 1 to 12, the exports begin at 13.
Grid_Menu::Grid_Menu()
{
    const struct {
        const char *name, *caption, *action, *image;
        char16_t taste;  // the access key, a letter of the caption
    } table[] = {
        {"sev_Menü_Spalten_ausblenden", " Spalten ein-/ausblenden...", "btn_Spalten_ausblenden", "Spalten_ausblenden",
         u'S'},
        {"sev_Trenn3_1", "-", "", "", 0},
        {"sev_Menü_Spalte_ausblenden", " diese Spalte ausblenden", "btn_Spalte_ausblenden", "Spalte_ausblenden", u'd'},
        {"sev_Trenn3_2", "-", "", "", 0},
        {"sev_Menü_Standard_load", " Standard-Ansicht laden", "Standard_load", "Standard_load", u'l'},
        {"sev_Menü_Standard_save", " als Standard-Ansicht speichern", "Standard_save", "Standard_save", u'p'},
        {"sev_Trenn3_3", "-", "", "", 0},
        {"sev_Menü_User_load", " Benutzer-Standard laden", "User_load", "User_load", u'n'},
        {"sev_Menü_User_save", " als Benutzer-Standard speichern", "User_save", "User_save", u'u'},
        {"sev_Trenn3_4", "-", "", "", 0},
        {"sev_Menü_bearbeiten", " bearbeiten", "bearbeiten", "Stift_Fenster", u'b'},
        {"sev_Trenn3_5", "-", "", "", 0},
        {"sev_Menu_Excel_Export", " als Excel-XLS-Datei exportieren...", "btn_EXCEL_Export", "EXCEL", u'E'},
        {"sev_Trenn3_6", "-", "", "", 0},
        {"sev_Menu_CSV_Export", " als CSV-Datei exportieren...", "btn_CSV_Export", "CSV", u'C'},
        {"sev_Menu_CSV_Clipboard", " als CSV-Datei in die Zwischenablage...", "btn_CSV_Clipboard", "CSV_Clipboard",
         u'Z'},
        {"sev_Trenn3_7", "-", "", "", 0},
        {"sev_Menu_ASCII_Export", " als ASCII-Datei exportieren...", "btn_ASCII_Export", "TXT", u'A'},
        {"sev_Menu_XML_Export", " als XML-Datei exportieren...", "btn_XML_Export", "TXT", u'X'},
        {"sev_Trenn3_8", "-", "", "", 0},
        {"sev_Menu_HTML_Export", " als HTML-Bericht exportieren...", "btn_HTML_Export", "HTML", u'H'},
    };
    for (const auto& e : table)
        Entries.push_back({QString::fromUtf8(e.name), QString::fromUtf8(e.caption), QString::fromUtf8(e.action),
                           QString::fromUtf8(e.image), QChar(e.taste)});
}

// The pointer leads into Entries and holds only until that vector grows or shrinks; nullptr when
// no entry has the name.
Grid_Menu_Entry* Grid_Menu::Find(const QString& name)
{
    for (Grid_Menu_Entry& e : Entries)
        if (e.Name == name) return &e;
    return nullptr;
}

void Grid_Menu::Show_Entries(int from, int to, bool visible)
{
    // A range may reach past the last entry, but from must be at least 1, as Entry does not check
    // its number.
    for (int n = from; n <= to && n <= static_cast<int>(Entries.size()); ++n) Entry(n).Visible = visible;
}

// The pointers lead into Entries, so the list must not outlive a change of that vector.
std::vector<const Grid_Menu_Entry*> Grid_Menu::Shown() const
{
    std::vector<const Grid_Menu_Entry*> out;
    for (const Grid_Menu_Entry& e : Entries) {
        if (!e.Visible) continue;
        // Compared with the last entry taken, not the last in the table. With entry 3 hidden,
        // separator 4 would follow separator 2 and is dropped. One left at the end goes after the
        // loop, when it is known that nothing follows.
        if (e.Separator() && (out.empty() || out.back()->Separator())) continue;
        out.push_back(&e);
    }
    while (!out.empty() && out.back()->Separator()) out.pop_back();
    return out;
}
