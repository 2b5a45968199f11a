#pragma once
// The grids' context menu: its entries in menu order with their control
// names, captions, action names and picture keys. The owner of a grid shows
// or hides entries 1 to 12 before each use; a widget (Grid_Menu_Popup) shows it.
#include <QChar>
#include <QString>
#include <vector>

struct Grid_Menu_Entry {
    QString Name;       // the item's control name, under which its picture is assigned
    QString Caption;    // "-" for a separator
    QString Action;     // stored in Grid_Popup_Action when chosen
    QString Image_Key;  // the picture of the menu's image list
    QChar Taste;        // the access key: a letter of the caption, none other entry's
    bool Visible = true;
    bool Enabled = true;
    bool Separator() const { return Caption == QStringLiteral("-"); }
};

class Grid_Menu {
public:
    Grid_Menu();
    std::vector<Grid_Menu_Entry> Entries;  // entry n is Entries[n - 1]
    Grid_Menu_Entry& Entry(int n) { return Entries[static_cast<std::size_t>(n - 1)]; }
    Grid_Menu_Entry* Find(const QString& name);
    // Shows (true) or hides entries from..to.
    void Show_Entries(int from, int to, bool visible);
    // The entries as the menu shows them: hidden ones left out, and no
    // separator at either end or next to another.
    std::vector<const Grid_Menu_Entry*> Shown() const;
};
