#pragma once
// The window gallery's text check: every text a window shows in a label or
// a text box, measured in the window's font as a screen of 96 or of 144 dots
// per inch draws it, against the room its box leaves it there (its own
// width, cut by every window part it lies in). What does not fit is listed;
// the texts known not to fit, each with its reason, stand in
// texte_zu_breit.txt beside the gallery's source.
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

struct Text_Zu_Breit {
    QString Bild;     // the gallery picture's name
    QString Feld;     // the control's names from the window down ("Info/IL1/caption")
    QString Text;
    double Breite = 0;  // what the text needs, in the window's pixels
    double Platz = 0;   // what its box leaves it
    int Dpi = 96;

    // "bild<TAB>feld<TAB>text<TAB>dpi", as the list of known texts names one.
    QString Schlüssel() const;
};

// The texts of fenster and its visible parts too wide for their boxes, as a
// screen of dpi dots per inch (96 or 144) shows them.
std::vector<Text_Zu_Breit> Texte_Zu_Breit(QWidget& fenster, const QString& bild, int dpi);

// The keys of the list of known texts (lines "key<TAB>reason"; "#" begins a
// comment line).
QStringList Bekannte_Texte_Lesen(const QString& datei);
