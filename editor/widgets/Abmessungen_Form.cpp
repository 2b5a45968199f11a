/*
 * Runs a small modal dialog whose controls mirror a model that the caller owns. The constructor
 * builds and connects the controls and shows the model once. After that, input goes in a circle:
 * Texte_Lesen copies the controls into the model, the model recalculates, and Anzeigen writes back
 * what differs. Calling Anzeigen during input without reading first would overwrite what the user
 * has typed. The outcome stays in the model's Dialog_Result, "OK" or empty.
 */
#include "editor/widgets/Abmessungen_Form.h"

#include "common/widgets/Fenster.h"
#include "common/widgets/Fokus.h"
#include "common/widgets/Rahmen.h"
#include "common/widgets/Rahmenloser_Dialog.h"
#include "controls/display/line/UVO_2013_Line.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "controls/switch/check/UVO_2013_Check.h"
#include "hosting/Control_Site.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>

namespace {
namespace hier {

// The design's size.
constexpr int Breite_Twips = 3228;
constexpr int Höhe_Twips = 2652;

}  // namespace hier
}  // namespace

Abmessungen_Form::Abmessungen_Form(Abmessungen_Modell& modell, Control_Environment env, Fenster_Dienste* dienste,
                                   QWidget* owner)
    : Ole_Form(QStringLiteral("Abmessungen_Form"), env, owner),
      modell_(modell),
      dienste_(dienste),
      owner_(owner),
      schatten_(*this, owner)
{
    const QString titel = QStringLiteral(" Schacht-Abmessungen");
    // The callback must have run when this call returns: the lines below use the labels and
    // S_Breite_Text, which are null until Aufbauen. Verbinden comes second because it connects the
    // finished controls.
    Rahmenlosen_Dialog_Einrichten(*this, dienste_, {titel, titel, hier::Breite_Twips, hier::Höhe_Twips}, [this] {
        Aufbauen();
        Verbinden();
    });
    Beschriftungen_Einpassen();
    XP_Border_Form(this);
    Anzeigen();
}

Abmessungen_Form::~Abmessungen_Form()
{
    // Removing controls can move the focus, and Focus_Changed would then reach into fields being
    // taken down. Remove_All runs in the body because the controls were built with entry_module_
    // and switch_module_, members that are gone once the base class is destroyed.
    disconnect(qApp, nullptr, this, nullptr);
    Remove_All();
}

QLabel* Abmessungen_Form::Label_(int n) const { return n >= 0 && n < 6 ? labels_[n] : nullptr; }

void Abmessungen_Form::Aufbauen()
{
    auto platz = [](const QString& name, int x, int y, int b, int h, int16_t tab) {
        Site_Host::Placement p;
        p.Name = name;
        p.Left = x;
        p.Top = y;
        p.Width = b;
        p.Height = h;
        p.TabIndex = tab;
        return p;
    };
    auto label = [this](int n, const QString& text, int y, const QString& tip) {
        const Screen_Scale& s = Environment().Scale;
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("Label_%1").arg(n));
        l->setGeometry(s.To_Pixels_X(84), s.To_Pixels_Y(y), s.To_Pixels_X(2400), s.To_Pixels_Y(276));
        l->setToolTip(tip);
        labels_[n] = l;
        return l;
    };
    // The fields end at 2304 + 840 = 3144, flush with the OK button at 1704 + 1440. All five get
    // the numbers 0 and 1000, but begrenzt sets the two range switches: on for width, length and
    // height, off for S_WD_Text and S_zT_Text.
    auto zahl = [&](const QString& name, int y, int16_t tab, bool begrenzt, const QString& tip) {
        auto* t = static_cast<UVO_2013_Text_*>(
            Add_Control(std::make_unique<UVO_2013_Text_>(entry_module_), platz(name, 2304, y, 840, 276, tab))
                ->Object());
        t->Let_Alignment(Entry_Enums::Alignment_Enum::Rechts);
        t->Let_Round(true);
        t->Let_NachKomma(3);
        t->Let_Range(QStringLiteral("0123456789,."));
        t->Let_RangeFlag(true);
        t->Let_min(0);
        t->Let_max(1000);
        t->Let_min_Range(begrenzt);
        t->Let_max_Range(begrenzt);
        t->Let_min_ShowMSG(false);
        t->Let_max_ShowMSG(false);
        t->Let_HoldFocusAfterRange(true);
        t->Extender()->Set_ToolTipText(tip);
        return t;
    };

    S_Rechteck_Check =
        static_cast<UVO_2013_Check_*>(Add_Control(std::make_unique<UVO_2013_Check_>(switch_module_),
                                                  platz(QStringLiteral("S_Rechteck_Check"), 84, 60, 2184, 276, 0))
                                          ->Object());
    S_Rechteck_Check->Let_Caption(QStringLiteral("Rechteck-Schacht"));
    Add_Control(std::make_unique<UVO_2013_Line_>(), platz(QStringLiteral("IL(1)"), 12, 372, 3192, 12, -1));

    label(0, QStringLiteral("Breite innen:"), 444, QString());
    S_Breite_Text = zahl(QStringLiteral("S_Breite_Text"), 444, 1, true, Abmessungen_Modell::Breite_Tip);
    label(1, QStringLiteral("Länge innen:"), 768, QString());
    S_Länge_Text = zahl(QStringLiteral("S_Länge_Text"), 768, 2, true, Abmessungen_Modell::Länge_Tip);
    label(2, QStringLiteral("BW-Höhe:"), 1092, QStringLiteral("Höhe Schachtunterteil inkl. Boden- und Deckenplatte"));
    S_Höhe_Text = zahl(QStringLiteral("S_Höhe_Text"), 1092, 3, true, Abmessungen_Modell::Höhe_Tip);
    label(3, QStringLiteral("Wanddicke:"), 1416, QString())->adjustSize();
    S_WD_Text = zahl(QStringLiteral("S_WD_Text"), 1416, 4, false, Abmessungen_Modell::WD_Tip);
    // Number 4 is skipped, so labels_[4] stays null; a loop over labels_ has to test for that or
    // go by a list of numbers, as Anzeigen does.
    label(5, QStringLiteral("zus. Tiefe ab Schachtsohle:"), 1740, QStringLiteral("zusätzliche Tiefe ab Schachtsohle"));
    S_zT_Text = zahl(QStringLiteral("S_zT_Text"), 1740, 5, false, Abmessungen_Modell::zT_Tip);
    Add_Control(std::make_unique<UVO_2013_Line_>(), platz(QStringLiteral("IL(0)"), 12, 2064, 3192, 24, -1));

    Cancel = static_cast<UVO_2013_Button_*>(Add_Control(std::make_unique<UVO_2013_Button_>(switch_module_),
                                                        platz(QStringLiteral("Cancel"), 432, 2232, 1200, 324, 6))
                                                ->Object());
    Cancel->Let_Caption(QStringLiteral("Abbruch"));
    OK = static_cast<UVO_2013_Button_*>(Add_Control(std::make_unique<UVO_2013_Button_>(switch_module_),
                                                    platz(QStringLiteral("OK"), 1704, 2148, 1440, 420, 7))
                                            ->Object());
    OK->Let_Caption(QStringLiteral("Speichern"));
}

void Abmessungen_Form::Beschriftungen_Einpassen()
{
    // A caption reaches at most to its field; where this screen's font is
    // wider than the one the dialog was laid out for, the caption's font
    // shrinks a little (never below four fifths) rather than being cut.
    for (QLabel* l : labels_) {
        if (!l) continue;
        // The fields share one left edge, so S_Breite_Text stands for all of them. At 15 twips to
        // the pixel this gives (2304 - 84) / 15 - 4 = 144 pixels.
        const int platz = S_Breite_Text->geometry().left() - l->geometry().left() - 4;
        l->resize(platz, l->height());
        QFont f = l->font();
        const qreal voll = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize();
        // Each step counts from the full size, not from the last one: 10 points become 9.5, 9, 8.5
        // and 8. The text is measured before each step, so a caption that fits keeps its font.
        for (int schritt = 0; schritt < 4 && QFontMetrics(f).horizontalAdvance(l->text()) > platz; ++schritt) {
            if (f.pointSizeF() > 0)
                f.setPointSizeF(voll * (1.0 - 0.05 * (schritt + 1)));
            else
                f.setPixelSize(static_cast<int>(voll * (1.0 - 0.05 * (schritt + 1))));
        }
        l->setFont(f);
    }
}

void Abmessungen_Form::Verbinden()
{
    connect(OK, &Switch_Control::Click, this, &Abmessungen_Form::OK_Click);
    connect(Cancel, &Switch_Control::Click, this, &Abmessungen_Form::Cancel_Click);
    connect(S_Rechteck_Check, &Switch_Control::Click, this, [this] {
        // What was typed so far stays: the fields show the model afterwards.
        Texte_Lesen();
        modell_.Rechteck_Click();
        Anzeigen();
    });
    for (UVO_2013_Text_* t : {S_Breite_Text, S_Länge_Text, S_Höhe_Text, S_WD_Text})
        connect(t, &Text_Control::ReturnPress, this, [this] { Next_Focus(this); });
    // Enter in the last field goes straight to OK; by tab order Cancel (6) would come before it
    // (7).
    connect(S_zT_Text, &Text_Control::ReturnPress, this, [this] { Set_Focus_Safe(OK); });
    // After the fields' own handlers: they have applied decimals and bounds.
    connect(qApp, &QApplication::focusChanged, this, &Abmessungen_Form::Focus_Changed);
    // The window sees these keys before its fields.
    Escape_Drückt(this, [this] { Cancel_Click(); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        if (Hilfe) Hilfe(QStringLiteral("Abmessungen"));
    });
}

void Abmessungen_Form::Texte_Lesen()
{
    modell_.Rechteck = static_cast<int16_t>(S_Rechteck_Check->Value());
    modell_.Breite = S_Breite_Text->Text();
    modell_.Länge = S_Länge_Text->Text();
    modell_.Höhe = S_Höhe_Text->Text();
    modell_.WD = S_WD_Text->Text();
    modell_.zT = S_zT_Text->Text();
}

// Receives the focus changes of the whole application. alt is null when the focus comes from
// outside it; otherwise it may be the control or a widget inside it, and isAncestorOf is false for
// the widget itself, hence two tests per field. Only width and height recalculate on leaving; the
// other fields wait for the next Texte_Lesen.
void Abmessungen_Form::Focus_Changed(QWidget* alt, QWidget*)
{
    if (!alt) return;
    if (S_Breite_Text->isAncestorOf(alt) || alt == S_Breite_Text) {
        Texte_Lesen();
        modell_.Breite_Verlassen();
        Anzeigen();
    } else if (S_Höhe_Text->isAncestorOf(alt) || alt == S_Höhe_Text) {
        Texte_Lesen();
        modell_.Set_Values();
        Anzeigen();
    }
}

void Abmessungen_Form::Anzeigen()
{
    // Compared as on or off, so a model value of -1 and a box at 1 count as equal and nothing is
    // written.
    if ((S_Rechteck_Check->Value() != 0) != (modell_.Rechteck != 0))
        S_Rechteck_Check->Let_Value(modell_.Rechteck != 0 ? 1 : 0);
    const std::pair<UVO_2013_Text_*, const QString*> felder[] = {{S_Breite_Text, &modell_.Breite},
                                                                 {S_Länge_Text, &modell_.Länge},
                                                                 {S_Höhe_Text, &modell_.Höhe},
                                                                 {S_WD_Text, &modell_.WD},
                                                                 {S_zT_Text, &modell_.zT}};
    for (auto [feld, text] : felder)
        if (feld->Text() != *text) feld->Let_Text(*text);
    S_Höhe_Text->Extender()->Set_ToolTipText(modell_.Höhe_ToolTip);
    if (S_Höhe_Text->Text_BackColor() != modell_.Höhe_Farbe) S_Höhe_Text->Let_Text_BackColor(modell_.Höhe_Farbe);
    if (S_Länge_Text->Enabled() != modell_.Länge_Enabled) S_Länge_Text->Let_Enabled(modell_.Länge_Enabled);
    // Label_Tips is numbered without a gap, the labels are not: the tip at position 4 belongs to
    // label 5. These tips replace the ones from Aufbauen as soon as the constructor calls
    // Anzeigen.
    const int label_nr[5] = {0, 1, 2, 3, 5};
    for (int k = 0; k < 5; ++k) labels_[label_nr[k]]->setToolTip(modell_.Label_Tips[static_cast<std::size_t>(k)]);
}

void Abmessungen_Form::Platzieren(int32_t x, int32_t y)
{
    const Screen_Scale& s = Environment().Scale;
    QPoint p = pos();
    if (x > 0) p.setX(s.To_Pixels_X(x));
    if (y > 0) p.setY(s.To_Pixels_Y(y));
    move(p);
}

void Abmessungen_Form::Zeigen() { Show_Dialog(this, owner_); }

// Length, wall thickness and extra depth are not read when the focus leaves them, so without this
// read their last input could be missing from the model.
void Abmessungen_Form::OK_Click()
{
    Texte_Lesen();
    modell_.Dialog_Result = QStringLiteral("OK");
    hide();
}

// Values read into the model earlier stay there; the empty Dialog_Result is what tells the caller
// that the user cancelled.
void Abmessungen_Form::Cancel_Click()
{
    modell_.Dialog_Result.clear();
    hide();
}

void Abmessungen_Form::showEvent(QShowEvent* event)
{
    Ole_Form::showEvent(event);
    schatten_.Zeigen();
    // Recalculated at each showing and before Anzeigen, so the window opens with current values
    // even if the model changed after the constructor showed it.
    modell_.Set_Values();
    Anzeigen();
}

void Abmessungen_Form::hideEvent(QHideEvent* event)
{
    schatten_.Verbergen();
    Ole_Form::hideEvent(event);
}
