#pragma once
// The two windows rendered to PNG for review (the window gallery): the
// line-import window with three lines, the third grey, and the
// pipe-catalogue window with the catalogue of projekt.
#include <QString>

#include <functional>

class QWidget;

class Fenster_Dienste;
class Grid_Registry;
class Message_Service;
class Shell_Start;
class Projekt_Dokument;

// Writes strang_import<suffix>.png and rohrtypen<suffix>.png into ordner,
// dpr device pixels per pixel (1.5 for a screen of 144 dots per inch);
// returns how many pictures were written. prüfen, when given, is shown each
// window with its picture's name while it stands.
int Strang_Import_Galerie(Fenster_Dienste& dienste, Grid_Registry& grids, Message_Service& messages, Shell_Start& shell,
                          Projekt_Dokument& dokument, const QString& ordner, const QString& suffix, double dpr = 1.0,
                          const std::function<void(QWidget&, const QString&)>& prüfen = {});
