/*
 * Brings a frameless dialog to its finished state in one pass, where each step builds on what the
 * earlier ones left in the form.
 */
#include "common/widgets/Rahmenloser_Dialog.h"

#include "common/widgets/Fenster.h"
#include "hosting/Ole_Form.h"
#include "hosting/Std_Font.h"

void Rahmenlosen_Dialog_Einrichten(Ole_Form& form, Fenster_Dienste* dienste, const Rahmenloser_Dialog& entwurf,
                                   const std::function<void()>& aufbauen)
{
    form.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    form.setWindowTitle(entwurf.Titel);
    form.Set_BackColor(Ole_RGB(241, 238, 222));
    form.Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    const Screen_Scale& s = form.Environment().Scale;
    form.resize(s.To_Pixels_X(entwurf.Breite_Twips), s.To_Pixels_Y(entwurf.Höhe_Twips));
    if (aufbauen) aufbauen();
    if (dienste) {
        // Comes after aufbauen, so that the controls it made are there to take the font and
        // scaling.
        Apply_User_Font(*dienste, &form, QString());
        Scale_Controls(*dienste, &form);
    }
    // Locks the size reached after building and scaling, before the stored place is loaded.
    form.setFixedSize(form.size());
    if (dienste) {
        QString name = entwurf.Platz_Name;
        Count_Instances(*dienste, &form, name);
        Load_Form_Position(*dienste, &form, false);
    }
}
