#pragma once
// Composed pages as one PDF document (Qt Gui's PDF writer, no printer
// needed): each page file played into the page rectangle of a sheet.
#include <QString>
#include <QStringList>

class QIODevice;

// sheet_mm: the sheet's size; the pages are placed at (links_mm, oben_mm).
// The document goes into pdf, an open device (an output file, Ausgabe_Datei).
// A page file that cannot be read ends it: false, and seite_grund says
// which and why (Seite_Nicht_Lesbar_Grund); nothing is drawn in its place.
bool Seiten_Als_PDF(const QStringList& seiten_dateien, QIODevice& pdf, double breite_mm, double höhe_mm,
                    double links_mm, double oben_mm, QString* seite_grund = nullptr);
