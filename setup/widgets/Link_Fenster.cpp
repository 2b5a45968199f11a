/*
 * Puts a fixed-size window with three switches in front of a Verknuepfung model. A click on a
 * switch passes its state to the model, and the model's Changed signal leads to Anzeigen(), which
 * sets the switches from the model, so the model's values win over what the controls hold. The two
 * buttons, Escape and closing the window also end in model calls. The model is held by reference
 * and has to outlive the window.
 */
#include "setup/widgets/Link_Fenster.h"

#include "common/widgets/Fokus.h"
#include "common/widgets/Rahmen.h"
#include "controls/display/frame/UVO_2013_Frame.h"
#include "controls/display/line/UVO_2013_Line.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "controls/switch/check/UVO_2013_Check.h"
#include "hosting/Control_Site.h"
#include "hosting/Std_Font.h"
#include "setup/Verknuepfung.h"
#include "setup/widgets/Setup_Bild.h"

#include <QCloseEvent>
#include <QLabel>

namespace {
namespace hier {

constexpr int Link_Breite = 420;
constexpr int Link_Bild_Höhe = 96;
constexpr int Link_Rahmen_Höhe = 118;
constexpr int Link_Knopf_Höhe = 28;
// 96 + 10 + 118 + 10 + 28 + 5 = 267: the frame spans y 106 to 224 and the lower button y 234 to
// 262.
constexpr int Link_Höhe = Link_Bild_Höhe + 10 + Link_Rahmen_Höhe + 10 + Link_Knopf_Höhe + 5;
constexpr OLE_COLOR Rahmen_Farbe = 0x00DEEEF1;

}  // namespace hier
}  // namespace

Link_Fenster::Link_Fenster(Verknuepfung& model, Control_Environment env, QWidget* parent)
    : Ole_Form(QStringLiteral("Start_Form"), std::move(env), parent), model_(model)
{
    Setup_Bild = Setup_Fenster_Einrichten(*this, QStringLiteral(" Verknüpfungen UVO-KORVAT 1610"),
                                          QSize(hier::Link_Breite, hier::Link_Höhe), hier::Link_Bild_Höhe,
                                          QStringLiteral("Verknüpfungen 2018"));

    // Lies over the picture, x 340 to 420, and stays visible because Qt stacks later siblings
    // above earlier ones; the picture has to be made first. Tab index 5 puts it last in the order
    // although it is created before the other controls.
    Beenden = Setup_Platzieren<UVO_2013_Button_>(*this, nullptr, QStringLiteral("Beenden"),
                                                 QRect(hier::Link_Breite - 80, 0, 80, 22), 5, buttons_);
    Beenden->Let_Caption(QStringLiteral("Beenden"));

    Verknüpfung_Frame = Setup_Platzieren<UVO_2013_Frame_>(
        *this, nullptr, QStringLiteral("Verknüpfung_Frame"),
        QRect(5, hier::Link_Bild_Höhe + 10, hier::Link_Breite - 10, hier::Link_Rahmen_Höhe), 0);
    Verknüpfung_Frame->Set_Font(New_Font(QStringLiteral("Segoe UI"), 9, true));
    Verknüpfung_Frame->Let_BackColor_Auto_Ambiente(false);
    Verknüpfung_Frame->Let_BackColor(hier::Rahmen_Farbe);
    Verknüpfung_Frame->Let_Caption(QStringLiteral("Verknüpfungen 2018"));
    // 420 - 10 - 30 = 380, which leaves 15 pixels on either side within the 410 wide frame.
    const int w = hier::Link_Breite - 10 - 30;
    Desktop = Setup_Platzieren<UVO_2013_Check_>(*this, Verknüpfung_Frame, QStringLiteral("Desktop"),
                                                QRect(15, 26, w, 22), 1, checks_);
    Desktop->Let_Caption(QStringLiteral(" KORVAT-Verknüpfung auf dem Desktop erzeugen"));
    Startmenue = Setup_Platzieren<UVO_2013_Check_>(*this, Verknüpfung_Frame, QStringLiteral("Startmenü"),
                                                   QRect(15, 50, w, 22), 2, checks_);
    Startmenue->Let_Caption(QStringLiteral(" Programm-Ordner im Startmenü erzeugen"));
    UVO_2013_Line_1 = Setup_Platzieren<UVO_2013_Line_>(*this, Verknüpfung_Frame, QStringLiteral("UVO_2013_Line_1"),
                                                       QRect(15, 77, w, 6), -1);
    All_Users = Setup_Platzieren<UVO_2013_Check_>(*this, Verknüpfung_Frame, QStringLiteral("All_Users"),
                                                  QRect(15, 88, w, 22), 3, checks_);
    All_Users->Let_Caption(QStringLiteral(" KORVAT allen Benutzern zugänglich machen"));

    Verknüpfung_erzeugen = Setup_Platzieren<UVO_2013_Button_>(
        *this, nullptr, QStringLiteral("Verknüpfung_erzeugen"),
        QRect(hier::Link_Breite - 5 - 220, hier::Link_Höhe - 5 - hier::Link_Knopf_Höhe, 220, hier::Link_Knopf_Höhe), 4,
        buttons_);
    Verknüpfung_erzeugen->Let_Caption(QStringLiteral("Verknüpfungen 2018 erstellen"));

    // Value() is a number, so each of the three handlers reduces it to on or off before the model
    // gets it.
    connect(Desktop, &UVO_2013_Check_::Click, this, [this] { model_.Set_Desktop(Desktop->Value() != 0); });
    connect(Startmenue, &UVO_2013_Check_::Click, this, [this] { model_.Set_Startmenue(Startmenue->Value() != 0); });
    connect(All_Users, &UVO_2013_Check_::Click, this, [this] { model_.Set_All_Users(All_Users->Value() != 0); });
    connect(Beenden, &UVO_2013_Button_::Click, this, [this] { model_.Beenden(); });
    // The key follows the button: while Beenden is disabled, Escape has no effect either.
    Escape_Drückt(this, [this] {
        if (Beenden->isEnabled()) model_.Beenden();
    });
    connect(Verknüpfung_erzeugen, &UVO_2013_Button_::Click, this, [this] { model_.Verknüpfung_erzeugen(); });
    connect(&model_, &Verknuepfung::Changed, this, &Link_Fenster::Anzeigen);
    XP_Border_Form(this);
    Anzeigen();
}

void Link_Fenster::Anzeigen()
{
    for (auto [box, on] : {std::pair{Desktop, model_.Desktop()}, std::pair{Startmenue, model_.Startmenue()},
                           std::pair{All_Users, model_.All_Users()}}) {
        // Any value but 0 counts as on: a switch at -1 with the model at true is left alone, and
        // only a real difference writes 1 or 0. A switch that already agrees is therefore not
        // written again when its own click comes back through Changed.
        if ((box->Value() != 0) != on) box->Let_Value(on ? 1 : 0);
        if (box->Enabled() != model_.Schalter_Aktiv()) box->Let_Enabled(model_.Schalter_Aktiv());
    }
    // The window is only ever hidden here; showing it is left to its creator.
    if (!model_.Sichtbar()) hide();
}

// Closing the window tells the model the same as the Beenden button does.
void Link_Fenster::closeEvent(QCloseEvent* event)
{
    model_.Beenden();
    event->accept();
}
