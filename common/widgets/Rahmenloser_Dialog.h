#pragma once
// What the suite's small frameless dialogs do alike when they are made: the
// light back colour and "Segoe UI" 9 of the suite, the designed size, then
// their controls, the user's font and the layout scaling, the size kept
// fixed (a stored placement gives only the place) and the stored place of
// their instance.
#include <QString>
#include <functional>

class Fenster_Dienste;
class Ole_Form;

struct Rahmenloser_Dialog {
    QString Titel;
    // The name the dialog's placement is kept under.
    QString Platz_Name;
    int Breite_Twips = 0;
    int Höhe_Twips = 0;
};

// dienste may be null: no user font, no scaling, no stored place. The
// controls are placed by aufbauen, at the designed size.
void Rahmenlosen_Dialog_Einrichten(Ole_Form& form, Fenster_Dienste* dienste, const Rahmenloser_Dialog& entwurf,
                                   const std::function<void()>& aufbauen);
