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
    QString Bild;  // the gallery picture's name
    QString Feld;  // the control's names from the window down ("Info/IL1/caption")
    QString Text;
    double Breite = 0;  // what the text needs, in the window's pixels
    double Platz = 0;   // what its box leaves it
    int Dpi = 96;

    // "bild<TAB>feld<TAB>text<TAB>dpi", as the list of known texts names one.
    QString Schlüssel() const;
};

// The texts of fenster and its visible parts too wide for their boxes, as a
// screen of dpi dots per inch (96 or 144) shows them. A switch's caption
// (check box, option button, button) must stay inside the frame its face
// draws with the focus, two pixels at each edge.
std::vector<Text_Zu_Breit> Texte_Zu_Breit(QWidget& fenster, const QString& bild, int dpi);

// The captions of fenster's switches as each shows them with the focus, in
// its focus font (bold): each switch that shows the focus is given it in
// turn and its caption checked at 96 and at 144 dots per inch (a screen
// scaled by 1.25 or 2 lays text out unhinted as one of 144 does, at the
// same widths); the focus then goes back where it was. Their fields end in
// " (Fokus)".
std::vector<Text_Zu_Breit> Fokus_Texte_Zu_Breit(QWidget& fenster, const QString& bild);

// The keys of the list of known texts (lines "key<TAB>reason"; "#" begins a
// comment line).
QStringList Bekannte_Texte_Lesen(const QString& datei);
