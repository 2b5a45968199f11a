#pragma once
// The program's own small pictures: 16 x 16 pixels on a transparent ground,
// drawn at the size the screen asks for (scale 2 gives 32 x 32). Each has a
// dark outline round a light or coloured body, so it reads at 3 : 1 or more
// on a light ground and on a dark one, whatever the desktop's icons are.
#include <QHash>
#include <QImage>
#include <QString>

// Beside the entries of the grids' context menu, by the image keys the menu
// names (Grid_Menu).
QHash<QString, QImage> Grid_Menu_Bilder(int scale = 1);
// On the main window's tools and beside its menu entries, by what they do:
// "Neu", "Öffnen", "Speichern", "Speichern_Unter", "Beenden", "Hilfe",
// "Info", "Eingabewerte", "Eingabewerte_Alle", "Protokoll", "Protokoll_Alle",
// "Ergebnisliste", "Übersicht", "Rohr_Liste", "Lageplan", "Export".
QHash<QString, QImage> Fenster_Bilder(int scale = 1);
