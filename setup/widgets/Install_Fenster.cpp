/*
 * Builds the installer's window once and then keeps it in step with an Installation model that
 * holds all state. The constructor lays the controls of the three pages over the same area, wires
 * clicks and Escape to model methods and connects the model's Changed signal to Anzeigen().
 * Anzeigen() reads the state afresh and shows the controls of the current page, so no click
 * handler switches visibility itself. Copy progress takes a shorter path, from Progress_Changed
 * straight to the bar. The model is held by reference and has to outlive the window.
 */
#include "setup/widgets/Install_Fenster.h"

#include "common/widgets/Fokus.h"
#include "common/widgets/Rahmen.h"
#include "controls/display/bar/UVO_2013_Bar.h"
#include "controls/display/frame/UVO_2013_Frame.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "hosting/Bilddichte.h"
#include "hosting/Control_Site.h"
#include "hosting/Std_Font.h"
#include "setup/Installation.h"
#include "setup/widgets/Setup_Bild.h"

#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>

namespace {
namespace hier {

constexpr int Breite = 480;
constexpr int Bild_Höhe = 96;
constexpr int Seite_Oben = Bild_Höhe + 10;
constexpr int Seite_Höhe = 150;
constexpr int Knopf_Höhe = 28;
// From the top: picture 96, gap 10, page 150, gap 5, button row 28, margin 5, which makes 294. The
// page area spans y 106 to 256.
constexpr int Höhe = Seite_Oben + Seite_Höhe + 5 + Knopf_Höhe + 5;
// An OLE_COLOR keeps red in its lowest byte and blue in the third, so this is red 241, green 238,
// blue 222.
constexpr OLE_COLOR Seiten_Farbe = 0x00DEEEF1;

// The label belongs to its parent, so Qt deletes and hides it together with that parent; this is
// why Anzeigen() switches the two frames but none of their labels. Callers choose the horizontal
// alignment, the vertical centring is added here.
QLabel* Beschriftung(QWidget* parent, const QString& text, QRect px, Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(px);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

// A small folder for the button that opens the folder dialog, at dichte
// device pixels per pixel.
QImage Ordner_Symbol(qreal dichte)
{
    QImage bild;
    Bild_Anpassen(bild, QSize(16, 16), dichte, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    // With a one pixel pen drawRect covers one pixel more than the given width and height: the
    // body takes x 1 to 14 and y 4 to 13, the tab x 1 to 6 and y 2 to 4. They share row 4, so no
    // gap shows between them.
    p.drawRect(1, 4, 13, 9);
    p.drawRect(1, 2, 5, 2);
    return bild;
}

// Visibility goes through the control's site, not the widget; a control without a site is left as
// it is.
void Zeigen(Ole_Control* c, bool on)
{
    if (Control_Site* s = c->Extender()) s->Set_Visible(on);
}

}  // namespace hier
}  // namespace

Install_Fenster::Install_Fenster(Installation& model, Control_Environment env, QWidget* parent)
    : Ole_Form(QStringLiteral("Start_Form"), std::move(env), parent), model_(model)
{
    // Has to come before any control is placed: it sets the form to pixels, the unit of the
    // rectangles below.
    Setup_Bild = Setup_Fenster_Einrichten(*this, QStringLiteral(" Installation UVO-KORVAT 1610"),
                                          QSize(hier::Breite, hier::Höhe), hier::Bild_Höhe,
                                          QStringLiteral("CD-Installation 2018"));

    // 294 - 5 - 28 = 261. Beenden, Install_Button and Abbruch share one rectangle at the right of
    // this row, which works because Anzeigen() shows each of them on a different page.
    const int knopf_oben = hier::Höhe - 5 - hier::Knopf_Höhe;
    Einzelplatz =
        Setup_Platzieren<UVO_2013_Button_>(*this, nullptr, QStringLiteral("Einzelplatz"),
                                           QRect(hier::Breite - 5 - 260, hier::Seite_Oben + 20, 260, 34), 0, buttons_);
    Netzwerk =
        Setup_Platzieren<UVO_2013_Button_>(*this, nullptr, QStringLiteral("Netzwerk"),
                                           QRect(hier::Breite - 5 - 260, hier::Seite_Oben + 62, 260, 34), 1, buttons_);
    Beenden = Setup_Platzieren<UVO_2013_Button_>(*this, nullptr, QStringLiteral("Beenden"),
                                                 QRect(hier::Breite - 5 - 170, knopf_oben, 170, hier::Knopf_Höhe), 2,
                                                 buttons_);
    Einzelplatz->Let_Caption(QStringLiteral("Einzelplatz-Installation - 2018"));
    Netzwerk->Let_Caption(QStringLiteral("Netzwerk-Installation - 2018"));
    Beenden->Let_Caption(QStringLiteral("Beenden"));

    // The target page.
    const Font_Ref bold = New_Font(QStringLiteral("Segoe UI"), 9, true);
    Verzeichnis_Frame =
        Setup_Platzieren<UVO_2013_Frame_>(*this, nullptr, QStringLiteral("Verzeichnis_Frame"),
                                          QRect(5, hier::Seite_Oben, hier::Breite - 10, hier::Seite_Höhe), 3);
    Verzeichnis_Frame->Set_Font(bold);
    // Within the 470 pixel wide frame the field runs from x 15 to 421 and the folder button from
    // 425 to 455, leaving a gap of 4 and a right margin of 15.
    Verzeichnis_Text = Setup_Platzieren<UVO_2013_Text_>(*this, Verzeichnis_Frame, QStringLiteral("Verzeichnis_Text"),
                                                        QRect(15, 32, hier::Breite - 10 - 30 - 34, 24), 4, texts_);
    // The path cannot be typed here; new text reaches the field from the model through Anzeigen().
    Verzeichnis_Text->Let_Locked(true);
    Verzeichnis_Auswahl =
        Setup_Platzieren<UVO_2013_Button_>(*this, Verzeichnis_Frame, QStringLiteral("Verzeichnis_Auswahl"),
                                           QRect(hier::Breite - 10 - 15 - 30, 32, 30, 24), 5, buttons_);
    Verzeichnis_Auswahl->Let_Caption(QString());
    // The drawing function is handed over instead of a finished image, so the density can be
    // chosen when the folder is drawn.
    Verzeichnis_Auswahl->Set_Picture(New_Picture(hier::Ordner_Symbol));
    if (Control_Site* s = Verzeichnis_Auswahl->Extender()) s->Set_ToolTipText(QStringLiteral("Verzeichnis auswählen"));
    hier::Beschriftung(Verzeichnis_Frame, QStringLiteral("benötigter Speicherplatz:"), QRect(15, 72, 180, 20));
    hier::Beschriftung(Verzeichnis_Frame, QStringLiteral("vorhandener Speicherplatz:"), QRect(15, 98, 180, 20));
    ben_Speicher_Text =
        hier::Beschriftung(Verzeichnis_Frame, QStringLiteral("0 MB"), QRect(200, 72, 130, 20), Qt::AlignRight);
    vor_Speicher_Text =
        hier::Beschriftung(Verzeichnis_Frame, QStringLiteral("0 MB"), QRect(200, 98, 130, 20), Qt::AlignRight);

    // The copy page.
    Install_Frame =
        Setup_Platzieren<UVO_2013_Frame_>(*this, nullptr, QStringLiteral("Install_Frame"),
                                          QRect(5, hier::Seite_Oben, hier::Breite - 10, hier::Seite_Höhe), 6);
    Install_Frame->Set_Font(bold);
    Install_Frame->Let_BackColor_Auto_Ambiente(false);
    Install_Frame->Let_BackColor(hier::Seiten_Farbe);
    Vorgang = hier::Beschriftung(Install_Frame, QString(), QRect(15, 26, hier::Breite - 40, 20));
    hier::Beschriftung(Install_Frame, QStringLiteral("Orginaldatei:"), QRect(15, 52, 80, 20));
    hier::Beschriftung(Install_Frame, QStringLiteral("Zieldatei:"), QRect(15, 76, 80, 20));
    Orginal_Datei = hier::Beschriftung(Install_Frame, QString(), QRect(100, 52, hier::Breite - 125, 20));
    Ziel_Datei = hier::Beschriftung(Install_Frame, QString(), QRect(100, 76, hier::Breite - 125, 20));
    Progress = Setup_Platzieren<UVO_2013_Bar_>(*this, Install_Frame, QStringLiteral("Progress"),
                                               QRect(15, 110, hier::Breite - 40, 22), 7);
    // The model's progress goes to the bar unscaled, so both have to count up to 100.
    Progress->Let_max(100);

    Install_Button = Setup_Platzieren<UVO_2013_Button_>(
        *this, nullptr, QStringLiteral("Install_Button"),
        QRect(hier::Breite - 5 - 170, knopf_oben, 170, hier::Knopf_Höhe), 8, buttons_);
    Install_Button->Let_Caption(QStringLiteral("Installation"));
    Zurück = Setup_Platzieren<UVO_2013_Button_>(*this, nullptr, QStringLiteral("Zurück"),
                                                QRect(5, knopf_oben, 110, hier::Knopf_Höhe), 9, buttons_);
    Zurück->Let_Caption(QStringLiteral("Zurück"));
    Abbruch = Setup_Platzieren<UVO_2013_Button_>(*this, nullptr, QStringLiteral("Abbruch"),
                                                 QRect(hier::Breite - 5 - 170, knopf_oben, 170, hier::Knopf_Höhe), 10,
                                                 buttons_);
    Abbruch->Let_Caption(QStringLiteral("Installation abbrechen"));

    // The model changes the page first and the focus follows: Install_Button is hidden as long as
    // the choice page is showing.
    connect(Einzelplatz, &UVO_2013_Button_::Click, this, [this] {
        model_.Einzelplatz();
        if (Control_Site* s = Install_Button->Extender()) s->SetFocus();
    });
    connect(Netzwerk, &UVO_2013_Button_::Click, this, [this] {
        model_.Netzwerk();
        if (Control_Site* s = Install_Button->Extender()) s->SetFocus();
    });
    connect(Beenden, &UVO_2013_Button_::Click, this, [this] { model_.Beenden(); });
    connect(Zurück, &UVO_2013_Button_::Click, this, [this] { model_.Zurück(); });
    connect(Verzeichnis_Auswahl, &UVO_2013_Button_::Click, this, [this] { model_.Verzeichnis_Auswahl(); });
    connect(Verzeichnis_Text, &UVO_2013_Text_::ReturnPress, this, [this] { Next_Focus(this); });
    // The copy runs inside model_.Install_Button(), so the focus has to move to Abbruch before
    // that call; after it the run would already be over.
    connect(Install_Button, &UVO_2013_Button_::Click, this, [this] {
        if (Control_Site* s = Abbruch->Extender()) s->SetFocus();
        model_.Install_Button();
    });
    connect(Abbruch, &UVO_2013_Button_::Click, this, [this] { model_.Abbruch(); });
    // Escape presses the one of "Abbruch" and "Beenden" the window offers now.
    Escape_Drückt(this, [this] {
        // On the target page both buttons are hidden, so Escape does nothing there. Testing
        // isEnabled() as well keeps the key from doing what a disabled button would refuse.
        if (Abbruch->isVisible() && Abbruch->isEnabled())
            model_.Abbruch();
        else if (Beenden->isVisible() && Beenden->isEnabled())
            model_.Beenden();
    });
    connect(&model_, &Installation::Changed, this, &Install_Fenster::Anzeigen);
    // A progress step moves just the bar and spares the full refresh of Anzeigen().
    connect(&model_, &Installation::Progress_Changed, this, [this](double v) { Progress->Let_Value(v); });
    XP_Border_Form(this);
    // The model may have been loaded before this window connected to it, so the first state is
    // fetched here instead of waiting for Changed.
    Anzeigen();
}

// Works from the model's present state alone, so it can be called repeatedly. On S::Beendet every
// page control goes off and the window hides; nothing here shows the window again, that is up to
// whoever created it.
void Install_Fenster::Anzeigen()
{
    using S = Installation::Seite;
    const S seite = model_.Aktuelle_Seite();
    hier::Zeigen(Einzelplatz, seite == S::Auswahl);
    hier::Zeigen(Netzwerk, seite == S::Auswahl);
    hier::Zeigen(Beenden, seite == S::Auswahl);
    hier::Zeigen(Verzeichnis_Frame, seite == S::Verzeichnis);
    hier::Zeigen(Zurück, seite == S::Verzeichnis);
    hier::Zeigen(Install_Button, seite == S::Verzeichnis);
    hier::Zeigen(Install_Frame, seite == S::Kopieren);
    hier::Zeigen(Abbruch, seite == S::Kopieren);

    Verzeichnis_Frame->Let_Caption(model_.Verzeichnis_Frame_Caption());
    Install_Frame->Let_Caption(model_.Install_Frame_Caption());
    if (Verzeichnis_Text->Text() != model_.Verzeichnis_Text()) Verzeichnis_Text->Let_Text(model_.Verzeichnis_Text());
    ben_Speicher_Text->setText(model_.ben_Speicher_Text());
    vor_Speicher_Text->setText(model_.vor_Speicher_Text());
    // The font is changed on a copy and set back. Weight and colour are written in both cases, so
    // the warning disappears once space is no longer short.
    QFont f = vor_Speicher_Text->font();
    f.setBold(model_.Speicher_Knapp());
    vor_Speicher_Text->setFont(f);
    vor_Speicher_Text->setStyleSheet(model_.Speicher_Knapp() ? QStringLiteral("color: rgb(255, 0, 0);")
                                                             : QStringLiteral("color: black;"));
    // Long paths lose their middle, which keeps the start and the file name readable; the tooltip
    // carries the full text. The cut is measured with the label's own font and fixed width.
    const auto kurz = [](QLabel* l, const QString& text) {
        l->setText(l->fontMetrics().elidedText(text, Qt::ElideMiddle, l->width()));
        l->setToolTip(text);
    };
    kurz(Vorgang, model_.Vorgang());
    kurz(Orginal_Datei, model_.Orginal_Datei());
    kurz(Ziel_Datei, model_.Ziel_Datei());
    if (Progress->Value() != model_.Progress()) Progress->Let_Value(model_.Progress());
    if (seite == S::Beendet) hide();
}

// Closing the window takes the same way through the model as the Beenden button, whichever page is
// showing. The hide() in Anzeigen() sends no close event and so does not lead back here.
void Install_Fenster::closeEvent(QCloseEvent* event)
{
    model_.Beenden();
    event->accept();
}
