#pragma once
// The pictures beside the entries of the grids' context menu, by the image
// keys the menu names (Grid_Menu): 16 x 16 pixels on a transparent ground,
// drawn at the size the screen asks for (scale 2 gives 32 x 32).
#include <QHash>
#include <QImage>
#include <QString>

QHash<QString, QImage> Grid_Menu_Bilder(int scale = 1);
