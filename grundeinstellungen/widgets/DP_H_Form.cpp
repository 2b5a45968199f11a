/*
 * Lets the user edit the switches and percentages of a Deponie_Haltung model in a frameless
 * dialog. Two maps tie the parts together: one leads from a field to its control, the other from a
 * widget back to its field. Clicks, Return and leaving a percentage field go to the model, and
 * Anzeigen copies the model's state back into the controls. The model steers focus and hiding
 * through the privately inherited window interface, registered in the constructor and withdrawn in
 * the destructor.
 */
#include "grundeinstellungen/widgets/DP_H_Form.h"

#include "common/widgets/Fenster.h"
#include "common/widgets/Fokus.h"
#include "common/widgets/Rahmen.h"
#include "common/widgets/Rahmenloser_Dialog.h"
#include "controls/display/line/UVO_2013_Line.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "controls/switch/check/UVO_2013_Check.h"
#include "grundeinstellungen/widgets/Seite1_Steuerelemente.h"
#include "hosting/Control_Site.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <cmath>

namespace {
namespace hier {

// Pixels from one row to the next; the controls in the rows are 19 high, which leaves 2 free
// between them.
constexpr int Zeilenhöhe = 21;
constexpr int Kopf = 20;

}  // namespace hier
}  // namespace

DP_H_Form::DP_H_Form(Deponie_Haltung& modell, Control_Environment env, Fenster_Dienste* dienste, QWidget* owner)
    : Ole_Form(QStringLiteral("DP_H_Form"), env, owner),
      modell_(modell),
      dienste_(dienste),
      owner_(owner),
      schatten_(*this, owner)
{
    // The callback builds before it connects, because Verbinden walks the controls Aufbauen has
    // entered in the maps. The Anzeigen at the end of the constructor needs them too: it uses each
    // control without a null check.
    Rahmenlosen_Dialog_Einrichten(
        *this, dienste_,
        {QStringLiteral("Bodendeponie Haltung"), QStringLiteral("DP_H_Form"), Breite_Twips, Höhe_Twips}, [this] {
            Aufbauen();
            Verbinden();
        });
    XP_Border_Form(this);
    modell_.Fenster_Setzen(this);
    Anzeigen();
}

// The model lets go of the window first, so it cannot call into a form being torn down. The
// application-wide focus handler is cut before the controls go, since removing a focused control
// can move the focus and the handler would then look up controls already gone.
DP_H_Form::~DP_H_Form()
{
    modell_.Fenster_Setzen(nullptr);
    disconnect(qApp, nullptr, this, nullptr);
    Remove_All();
}

void DP_H_Form::Aufbauen()
{
    const Screen_Scale& sc = Environment().Scale;
    const int breite = width();
    // Switches take what the percentage column leaves, less 1 pixel. With a width of 278 they are
    // 223 wide and run from 5 to 228; the percentage field starts at 229 and ends at 273.
    const int rand = 5, fb = 44, sb = breite - 2 * rand - fb - 1;
    std::array<int16_t, GF_Anzahl> tab{};
    int16_t t = 0;
    // GF::Anzahl in the order is a placeholder: it uses up a number without naming a field. For
    // field, placeholder, field the two fields get 0 and 2.
    for (GF f : Deponie_Haltung::Tab_Reihenfolge()) {
        if (f != GF::Anzahl) tab[static_cast<std::size_t>(f)] = t;
        ++t;
    }
    // The layout below is worked out in pixels while a placement is in twips, so each measure is
    // converted here.
    auto platz = [&](const QString& name, int x, int y, int b, int h, int16_t tab_index) {
        Site_Host::Placement p;
        p.Name = name;
        p.Left = sc.Twips_X(x);
        p.Top = sc.Twips_Y(y);
        p.Width = sc.Twips_X(b);
        p.Height = sc.Twips_Y(h);
        p.TabIndex = tab_index;
        return p;
    };
    int linien = 1;
    auto linie = [&](const QString& text, int y) {
        Gruppen_Linie(
            *this, platz(QStringLiteral("DP_Linie_") + QString::number(linien++), rand, y, breite - 2 * rand, 20, -1),
            text);
    };
    // Add_Control takes over the new control; the maps keep plain pointers to it. Both directions
    // are entered together, as Control and Feld_Von must agree.
    auto schalter = [&](GF f, int x, int y, int b) {
        auto* c =
            static_cast<UVO_2013_Check_*>(Add_Control(std::make_unique<UVO_2013_Check_>(switch_module_),
                                                      platz(GF_Name(f), x, y, b, 19, tab[static_cast<std::size_t>(f)]))
                                              ->Object());
        c->Let_Caption(QString::fromUtf8(Entwurf(f).caption));
        c->Extender()->Set_ToolTipText(Deponie_Haltung::Tooltip(f));
        controls_.insert(f, c);
        felder_.insert(c, f);
    };
    auto feld = [&](GF f, int y) {
        const GF_Entwurf& e = Entwurf(f);
        auto* o = static_cast<UVO_2013_Text_*>(
            Add_Control(std::make_unique<UVO_2013_Text_>(entry_module_),
                        platz(GF_Name(f), breite - rand - fb, y, fb, 19, tab[static_cast<std::size_t>(f)]))
                ->Object());
        Eingabe_Regeln(*o, e);
        o->Extender()->Set_ToolTipText(Deponie_Haltung::Tooltip(f));
        controls_.insert(f, o);
        felder_.insert(o, f);
    };
    int y = 4;
    linie(QStringLiteral("Gesamt-Aushub"), y);
    y += hier::Kopf;
    schalter(GF::DP_GA, rand, y, sb);
    feld(GF::DP_GA_Prozent, y);
    y += hier::Zeilenhöhe;
    linie(QStringLiteral("Teil-Aushub"), y);
    y += hier::Kopf;
    schalter(GF::DP_TM, rand, y, sb);
    y += hier::Zeilenhöhe;
    linie(QStringLiteral("Teilmassen Haltungsbereich"), y);
    y += hier::Kopf;
    // Each pair is a switch and its percentage on one row. The switch is indented by 2 and
    // narrowed by 2, so its right edge stays in line with the switches above.
    for (auto [s, p] : {std::pair{GF::DP_SA, GF::DP_SA_Prozent}, std::pair{GF::DP_HV, GF::DP_HV_Prozent},
                        std::pair{GF::DP_LZ, GF::DP_LZ_Prozent}, std::pair{GF::DP_BV, GF::DP_BV_Prozent}}) {
        schalter(s, rand + 2, y, sb - 2);
        feld(p, y);
        y += hier::Zeilenhöhe;
    }
    linie(QStringLiteral("Teilmassen Schachtbereich"), y);
    y += hier::Kopf;
    for (auto [s, p] : {std::pair{GF::DP_S_SA, GF::DP_S_SA_Prozent}, std::pair{GF::DP_S_AS, GF::DP_S_AS_Prozent},
                        std::pair{GF::DP_S_SS, GF::DP_S_SS_Prozent}, std::pair{GF::DP_S_FS, GF::DP_S_FS_Prozent}}) {
        schalter(s, rand + 2, y, sb - 2);
        feld(p, y);
        y += hier::Zeilenhöhe;
    }
    // The separator line and the two buttons at the foot.
    const int fuß = std::max(y + 8, height() - 30);
    Gruppen_Linie(*this, platz(QStringLiteral("DP_Linie_Fuss"), rand, fuß - 10, breite - 2 * rand, 8, -1), QString());
    OK = static_cast<UVO_2013_Button_*>(Add_Control(std::make_unique<UVO_2013_Button_>(switch_module_),
                                                    platz(QStringLiteral("OK"), breite - rand - 110, fuß, 110, 25, 9))
                                            ->Object());
    OK->Let_ButtonStyle(ButtonStyle_Enum::Button);
    OK->Let_Caption(QStringLiteral("Speichern"));
    // One pixel lower and 2 less high than the save button, so both are centred on one line; 88
    // minus the width of 82 leaves a gap of 6.
    Cancel = static_cast<UVO_2013_Button_*>(
        Add_Control(std::make_unique<UVO_2013_Button_>(switch_module_),
                    platz(QStringLiteral("Cancel"), breite - rand - 110 - 88, fuß + 1, 82, 23, 10))
            ->Object());
    Cancel->Let_ButtonStyle(ButtonStyle_Enum::Button);
    Cancel->Let_Caption(QStringLiteral("Abbruch"));
}

void DP_H_Form::Verbinden()
{
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        const GF f = it.key();
        Ole_Control* c = it.value();
        // The focus usually lands on a widget inside the control, so these inner widgets are
        // entered as well.
        for (QWidget* w : c->findChildren<QWidget*>()) felder_.insert(w, f);
        if (Entwurf(f).art == GF_Art::Text) {
            connect(static_cast<UVO_2013_Text_*>(c), &Text_Control::ReturnPress, this, [this, f] {
                // All texts are handed over before the model treats Return, so it decides on what
                // is typed and not on older values.
                Texte_Lesen();
                modell_.Return_Press(f);
            });
        } else {
            connect(static_cast<UVO_2013_Check_*>(c), &Switch_Control::Click, this, [this, f, c] {
                modell_.Check_Click(f, static_cast<int16_t>(static_cast<UVO_2013_Check_*>(c)->Value()));
                Anzeigen();
            });
        }
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget*) {
        // A percentage counts as left when the old focus widget belongs to it and the present one
        // does not. Moves between the inner widgets of one field are ignored; a focus that leaves
        // the application gives no field and therefore commits.
        const GF a = alt ? Feld_Von(alt) : GF::Anzahl;
        if (a == GF::Anzahl || Entwurf(a).art != GF_Art::Text) return;
        if (Feld_Von(QApplication::focusWidget()) == a) return;
        modell_.Prozent_Verlassen(a, static_cast<UVO_2013_Text_*>(Control(a))->Text());
        Anzeigen();
    });
    connect(OK, &Switch_Control::Click, this, [this] {
        // A click need not move the focus, so the text still being typed would otherwise not reach
        // the model before it saves.
        Texte_Lesen();
        modell_.OK_Click();
    });
    connect(Cancel, &Switch_Control::Click, this, [this] { modell_.Cancel_Click(); });
    Escape_Drückt(this, [this] { modell_.Cancel_Click(); });
}

// Climbs from the widget through its parents until one is in the map, stopping at the form. Null
// and widgets outside any field give GF::Anzahl.
GF DP_H_Form::Feld_Von(QWidget* w) const
{
    for (QObject* o = w; o && o != this; o = o->parent()) {
        const auto it = felder_.constFind(o);
        if (it != felder_.cend()) return *it;
    }
    return GF::Anzahl;
}

// Treats each percentage field as left, changed or not. Corrections by the model become visible
// with the next Anzeigen.
void DP_H_Form::Texte_Lesen()
{
    for (GF f : Deponie_Haltung::Steuerelemente())
        if (Entwurf(f).art == GF_Art::Text)
            modell_.Prozent_Verlassen(f, static_cast<UVO_2013_Text_*>(Control(f))->Text());
}

// Writes differences only, so a field whose text already agrees is left untouched. Switches are
// compared as on or off: a model value of -1 and a control value of 1 count as equal.
void DP_H_Form::Anzeigen()
{
    for (GF f : Deponie_Haltung::Steuerelemente()) {
        const Steuerelement& s = modell_[f];
        if (Entwurf(f).art == GF_Art::Text) {
            auto* t = static_cast<UVO_2013_Text_*>(Control(f));
            if (t->Text() != s.Text) t->Let_Text(s.Text);
            if (t->Enabled() != s.Enabled) t->Let_Enabled(s.Enabled);
        } else {
            auto* c = static_cast<UVO_2013_Check_*>(Control(f));
            if ((c->Value() != 0) != (s.Value != 0)) c->Let_Value(s.Value != 0 ? 1 : 0);
            if (c->Enabled() != s.Enabled) c->Let_Enabled(s.Enabled);
        }
    }
}

void DP_H_Form::Platzieren(int32_t x, int32_t y)
{
    // Left and top are the window's outer corner, as for every window of the
    // program, and the whole window, its frame included, stays on the work
    // area of the screen the corner lies on.
    const Screen_Scale& s = Environment().Scale;
    const QRect außen = Frame_Rect(this);
    QPoint p = außen.topLeft();
    if (x > 0) p.setX(s.To_Pixels_X(x));
    if (y > 0) p.setY(s.To_Pixels_Y(y));
    if (QScreen* schirm =
            QGuiApplication::screenAt(p) ? QGuiApplication::screenAt(p) : QGuiApplication::primaryScreen()) {
        const QRect a = schirm->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. On a work area from 0 to 1920 a window 300 wide may start at 1620 at most; one
        // wider than the area is set to its left edge.
        p.setX(std::clamp(p.x(), a.left(), std::max(a.left(), a.right() + 1 - außen.width())));
        p.setY(std::clamp(p.y(), a.top(), std::max(a.top(), a.bottom() + 1 - außen.height())));
    }
    Set_Frame_Rect(this, QRect(p, außen.size()), false);
}

void DP_H_Form::Neben_Knopf(const QWidget* knopf)
{
    const Screen_Scale& sc = Environment().Scale;
    const QPoint unten_rechts = knopf->mapToGlobal(QPoint(knopf->width(), knopf->height()));
    // Uses the height including the frame, back in twips: 332 pixels at 15 twips each give 4980.
    const auto höhe = static_cast<int32_t>(std::lround(Frame_Rect(this).height() * sc.Twips_Per_Pixel_Y));
    int32_t x = 0, y = 0;
    DP_H_Platz(unten_rechts.x(), unten_rechts.y(), sc.Twips_Per_Pixel_X, sc.Twips_Per_Pixel_Y, höhe, x, y);
    Platzieren(x, y);
}

void DP_H_Form::Zeigen() { Show_Dialog(this, owner_); }

// Refreshes at every show, so a dialog shown again starts from the model's current state and at
// the field the model names first.
void DP_H_Form::showEvent(QShowEvent* event)
{
    Ole_Form::showEvent(event);
    schatten_.Zeigen();
    Anzeigen();
    Set_Focus_Safe(modell_.Erstes_Feld());
}

void DP_H_Form::hideEvent(QHideEvent* event)
{
    schatten_.Verbergen();
    Ole_Form::hideEvent(event);
}

// The model has just set the enabled states the move depends on: they
// reach the controls before the focus moves.
void DP_H_Form::Set_Focus_Safe(GF f)
{
    Anzeigen();
    // A field that has no control in this dialog gives null from the map, and the focus stays
    // where it is.
    if (Ole_Control* c = Control(f)) ::Set_Focus_Safe(c);
}

void DP_H_Form::Speichern_Fokus() { ::Set_Focus_Safe(OK); }

void DP_H_Form::Next_Focus()
{
    Anzeigen();
    ::Next_Focus(this);
}

QString DP_H_Form::Active_Control() const
{
    const GF f = Feld_Von(QApplication::focusWidget());
    return f == GF::Anzahl ? QString() : GF_Name(f);
}
