#include "print/widgets/Druck_Dialog.h"

#include "common/Str.h"
#include "common/widgets/Dialog_Rolle.h"
#include "common/widgets/Fenster.h"
#include "common/widgets/Fokus.h"
#include "common/widgets/Zahl_Label.h"
#include "controls/display/line/UVO_2013_Line.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "controls/switch/check/UVO_2013_Check.h"
#include "controls/tab2/UVO_2013_Tab2.h"
#include "hosting/Bilddichte.h"
#include "hosting/Control_Site.h"
#include "print/Seiten_Datei.h"
#include "print/Vorschau.h"
#include "print/widgets/Fortschritt_Drossel.h"
#include "common/widgets/Rahmen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <algorithm>
#include <functional>

namespace {
namespace hier {

constexpr OLE_COLOR Fenster_Farbe = 0x00DEEEF1;
constexpr OLE_COLOR Titel_Farbe = 0x00C4E0E7;
constexpr OLE_COLOR Banner_Farbe = 12902631;
constexpr int Spalte = 300;  // width of the left column in pixels
// The left column's places: its margin and width, the fields beside their
// captions, the height of a row.
constexpr int Links = 8, Breite = Spalte - 16, Feld_X = Links + 100, Feld_Breite = Breite - 100, Höhe = 22;
// "Drucken" at the foot of the column, and the line above it.
constexpr int Drucken_Höhe = 30, Drucken_Fuß = Drucken_Höhe + 14;
// The title panel as designed, and its text fields.
constexpr int Überschriften_Breite = 460, Titel_Breite = 390;

// The preview surface: keeps the picture the dialog draws into it, in the
// device pixels of the screen that shows it.
class Vorschau_Fläche final : public QWidget {
public:
    Vorschau_Fläche(QWidget* parent, std::function<void(qreal)> neu_zeichnen)
        : QWidget(parent), neu_zeichnen_(std::move(neu_zeichnen))
    {
        setObjectName(QStringLiteral("Ausgabe_Größe"));
    }
    QImage bild;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // A picture drawn for another density (the window went to another
        // screen, or is rendered into a picture) is drawn anew for this one.
        const qreal dichte = Bilddichte(p);
        if (!bild.isNull() && bild.devicePixelRatio() != dichte) neu_zeichnen_(dichte);
        p.fillRect(rect(), palette().window());
        if (!bild.isNull()) p.drawImage(0, 0, bild);
    }

private:
    std::function<void(qreal)> neu_zeichnen_;
};

}  // namespace hier
}  // namespace

// The tops of the left column's rows, top down, and the measures they were
// laid out by.
struct Druck_Dialog_Spalte {
    // The left column's vertical measures in pixels. Where the dialog is too low
    // for the column as it is designed (a screen of 720 pixels, less a panel),
    // first its gaps close, each by the same share down to its least; where
    // that is not enough, its boxes shrink the same way toward what their text
    // needs, and the gaps take what the boxes leave over. Every control keeps
    // its row, and every row its place in the column.
    class Maße {
    public:
        // The share of each gap and of each box above its least: 1 as designed.
        Maße(double lücke, double box) : lücke_(lücke), box_(box) {}
        // A gap in fractions of a pixel: the rows' tops are rounded as they
        // add up, so the column shrinks smoothly; a box is whole pixels.
        double Lücke(int entworfen, int kleinste) const { return kleinste + (entworfen - kleinste) * lücke_; }
        int Box(int entworfen, int kleinste) const { return kleinste + qRound((entworfen - kleinste) * box_); }
        // A field, a list, a switch or a check box.
        int Zeile() const { return Box(hier::Höhe, 20); }
        // "Überschriften".
        int Knopf() const { return Box(24, 22); }
        // A group's captioned line.
        int Gruppe() const { return Box(20, 16); }
        // A line of the sizes.
        int Angabe() const { return Box(18, 16); }

    private:
        double lücke_, box_;
    };

    Maße Takt;
    int Drucker_Gruppe = 0, Drucker = 0;
    int Einstellungen_Gruppe = 0;
    std::array<int, 7> Einstellungen{};  // port down to copies
    int Ränder_Gruppe = 0, Rand_Oben = 0, Rand_Mitte = 0, Rand_Unten = 0;
    int In_Datei = 0, Umgekehrt = 0, Überschriften = 0;
    int Seiten_Gruppe = 0, Alle = 0, Aktuelle = 0, Grenzen = 0;
    int Abmessungen_Gruppe = 0;
    std::array<int, 5> Abmessungen{};
    int Unten = 0;  // below the page count

    explicit Druck_Dialog_Spalte(Maße t) : Takt(t)
    {
        // A box of whole pixels ends before the next top: rounding never
        // lays two rows over each other.
        double y = t.Lücke(6, 4);
        const auto zeile = [&](int& oben, int box, double lücke) {
            oben = qRound(y);
            y += box + lücke;
        };
        const auto gruppe = [&](int& oben) { zeile(oben, t.Gruppe(), t.Lücke(4, 2)); };
        gruppe(Drucker_Gruppe);
        zeile(Drucker, t.Zeile(), t.Lücke(10, 4));
        gruppe(Einstellungen_Gruppe);
        for (int& e : Einstellungen) zeile(e, t.Zeile(), t.Lücke(4, 1));
        y += t.Lücke(4, 2);
        gruppe(Ränder_Gruppe);
        // Laid out as the sheet: top above, left and right beside, bottom below.
        zeile(Rand_Oben, t.Zeile(), t.Lücke(4, 1));
        zeile(Rand_Mitte, t.Zeile(), t.Lücke(4, 1));
        zeile(Rand_Unten, t.Zeile(), t.Lücke(10, 4));
        zeile(In_Datei, t.Zeile(), t.Lücke(2, 0));
        zeile(Umgekehrt, t.Zeile(), t.Lücke(4, 1));
        zeile(Überschriften, t.Knopf(), t.Lücke(8, 4));
        gruppe(Seiten_Gruppe);
        zeile(Alle, t.Zeile(), t.Lücke(2, 0));
        zeile(Aktuelle, t.Zeile(), t.Lücke(2, 0));
        zeile(Grenzen, t.Zeile(), t.Lücke(8, 4));
        gruppe(Abmessungen_Gruppe);
        for (int& a : Abmessungen) zeile(a, t.Angabe(), t.Lücke(2, 0));
        Unten = Abmessungen.back() + t.Angabe();
    }

    // The column as designed where it ends above the line over "Drucken" at
    // frei, else laid out just as tight as it must be to end there (as tight
    // as it can be where even that does not).
    static Druck_Dialog_Spalte Einpassen(int frei)
    {
        // The largest share in [0, 1] the column fits with (0 where none does).
        const auto größte = [frei](auto spalte) {
            if (spalte(1.0).Unten <= frei) return 1.0;
            double passt = 0, zu_weit = 1;
            for (int i = 0; i < 20; ++i) {
                const double mitte = (passt + zu_weit) / 2;
                (spalte(mitte).Unten <= frei ? passt : zu_weit) = mitte;
            }
            return passt;
        };
        const double box = größte([](double b) { return Druck_Dialog_Spalte{Maße(0, b)}; });
        const double lücke = größte([box](double l) { return Druck_Dialog_Spalte{Maße(l, box)}; });
        return Druck_Dialog_Spalte{Maße(lücke, box)};
    }
};

Druck_Dialog::Druck_Dialog(Druck_Dialog_Modell& modell, const Control_Environment& env, QWidget* parent)
    : Ole_Form(QStringLiteral("Druck_Dialog"), env, parent), m_(modell)
{
    setWindowTitle(QStringLiteral(" Druckerausgabe"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    Set_ScaleMode(Scale_Mode::Pixels);
    Set_BackColor(hier::Fenster_Farbe);
    Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    // A long job writes thousands of pages a minute: the controls and the
    // page tabs follow at most every 50 ms, and at once when the job is done.
    drossel_ = std::make_unique<Fortschritt_Drossel>(Environment().Timers->Create_Timer(), 50, [this] {
        Anzeige_Zeigen();
        Seiten_Nachführen();
    });
    connect(
        this, &Druck_Dialog::fortschritt, this,
        [this] {
            // Reports sent while this one waited are taken with it.
            fortschritt_gemeldet_.store(false);
            m_.Fortschritt_Übernehmen();
            drossel_->Melden(!m_.Komponiert());
        },
        Qt::QueuedConnection);
    // F1 anywhere in the dialog: the window sees it before its fields.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        if (Hilfe) Hilfe();
    });
    // Escape as the close box: the cancellation.
    Escape_Drückt(this, [this] { close(); });
}

Druck_Dialog::~Druck_Dialog()
{
    // The worker must not report to a window that is gone.
    m_.Komposition_Abbrechen();
    m_.Bei_Fortschritt = nullptr;
    drossel_.reset();
    m_.Show_Sim_Plot = nullptr;
    disconnect(qApp, nullptr, this, nullptr);
    // The controls use the modules this window holds: they go first.
    Remove_All();
}

template <typename C, typename... A>
C* Druck_Dialog::Setzen_In(Ole_Container* rahmen, const QString& name, const QRect& px, A&&... args)
{
    Site_Host::Placement where;
    where.Name = name;
    where.Left = px.x();
    where.Top = px.y();
    where.Width = px.width();
    where.Height = px.height();
    Control_Site* site = Add_Control(std::make_unique<C>(std::forward<A>(args)...), where, rahmen);
    auto* c = static_cast<C*>(site->Object());
    c->setObjectName(name);
    sites_[name] = site;
    namen_[c] = name;
    return c;
}

template <typename C, typename... A>
C* Druck_Dialog::Setzen(const QString& name, const QRect& px, A&&... args)
{
    return Setzen_In<C>(nullptr, name, px, std::forward<A>(args)...);
}

void Druck_Dialog::Tip(const QString& name, const QString& text) { sites_[name]->Set_ToolTipText(text); }

QLabel* Druck_Dialog::Beschriftung(const QString& text, const QRect& px, const QString& tip)
{
    auto* l = new Zahl_Label(text, this);
    l->setGeometry(px);
    l->setToolTip(tip);
    l->setFont(Qt_Font(*Font(), Environment().Scale));
    l->show();
    return l;
}

UVO_2013_Line_* Druck_Dialog::Gruppe(const QString& caption, const QRect& px)
{
    auto* line =
        Setzen<UVO_2013_Line_>(QStringLiteral("Line_") + (caption.isEmpty() ? QStringLiteral("Drucken") : caption), px);
    line->Let_Caption(caption);
    line->Let_Caption_Color(16711680);
    line->Let_Caption_Visible(!caption.isEmpty());
    Font_Ref f = Clone_Font(Font());
    f->Bold = true;
    line->Set_Font(f);
    return line;
}

QWidget* Druck_Dialog::Steuerelement(const QString& name) const
{
    const auto s = sites_.find(name);
    if (s != sites_.end()) return s->second->Object();
    return findChild<QWidget*>(name);
}

QString Druck_Dialog::Name_Von(QWidget* w) const
{
    for (; w && w != this; w = w->parentWidget()) {
        const auto n = namen_.find(w);
        if (n != namen_.end()) return n->second;
    }
    return {};
}

void Druck_Dialog::Fokus_Nach(const QString& name)
{
    // Enter moves on as in every window of the program: to the control
    // named, and where none is named or it takes no focus now (disabled,
    // hidden, in the closed title panel), to the next enabled input field in
    // tab order; never onto a switch, where the next Enter would turn it.
    const auto s = sites_.find(name);
    if (s != sites_.end())
        ::Set_Focus_Safe(s->second->Object());
    else
        ::Next_Focus(this);
}

void Druck_Dialog::Load()
{
    if (geladen_) return;
    geladen_ = true;
    if (size().width() < 800) {
        // As large as the room of the window it stands in front of: the work
        // area, or where the desktop tells none, that window.
        const QRect raum = Dialog_Raum(Owner_Window());
        Set_Frame_Rect(this, raum.isEmpty() ? QRect(0, 0, 1280, 800) : raum);
        // A fixed border.
        setFixedSize(size());
    }
    // It lays itself out to the size it is given (resizeEvent).
    Legt_Sich_Selbst_Aus(this);
    // The left column, group below group, above "Drucken"; where it does
    // not fit at its tightest, it scrolls above "Drucken", beside its bar.
    const Druck_Dialog_Spalte spalte = Druck_Dialog_Spalte::Einpassen(height() - hier::Drucken_Fuß);
    const QList<QWidget*> vorher = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    Drucker_Setzen(spalte);
    Einstellungen_Setzen(spalte);
    Ränder_Setzen(spalte);
    Ausgabe_Setzen(spalte);
    Seitenwahl_Setzen(spalte);
    Abmessungen_Setzen(spalte);
    Spalte_Rollen(spalte, vorher);
    Seiten_Setzen();
    Drucken_Setzen();
    Überschriften_Setzen();

    Seitenplatz();
    Verbinden();
    // After the controls' own: a number box has applied its rounding and
    // bounds before the dialog takes its number.
    connect(qApp, &QApplication::focusChanged, this, &Druck_Dialog::Fokus_Wechsel);
    m_.Bei_Fortschritt = [this] {
        if (!fortschritt_gemeldet_.exchange(true)) emit fortschritt();
    };
    m_.Show_Sim_Plot = [this] { Vorschau_Zeichnen(); };
    m_.Load();
    Anzeige_Zeigen();
}

void Druck_Dialog::Spalte_Rollen(const Druck_Dialog_Spalte& s, const QList<QWidget*>& vorher)
{
    spalte_ = new Rollfläche(this);
    spalte_->setObjectName(QStringLiteral("Spalte"));
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("Spalte_Inhalt"));
    inhalt->resize(hier::Spalte, s.Unten + 6);
    spalte_->setWidget(inhalt);
    inhalt->setAutoFillBackground(false);
    // The column's controls, as they were placed on the window.
    std::vector<QWidget*> teile;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!vorher.contains(w) && w != spalte_ && !w->isWindow()) teile.push_back(w);
    Auf_Fläche_Legen(this, teile, inhalt);
    Spalte_Platz();
    spalte_->show();
    // The title panel stays beside its switch while the column scrolls.
    connect(spalte_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (ü_frame_ && !ü_frame_->isHidden()) Überschriften_Platz();
    });
}

void Druck_Dialog::Spalte_Platz()
{
    const int frei = std::max(0, height() - hier::Drucken_Fuß);
    const bool rollt = spalte_->widget()->height() > frei;
    spalte_breite_ = hier::Spalte + (rollt ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0);
    spalte_->setGeometry(0, 0, spalte_breite_, frei);
}

void Druck_Dialog::resizeEvent(QResizeEvent* event)
{
    Ole_Form::resizeEvent(event);
    if (!geladen_ || !drucken_ || !tab_seiten_) return;
    // The window manager's frame, known once it is shown, may leave less
    // room than the dialog was laid out for: "Drucken" stays at the foot,
    // the column above it scrolls, the pages take what is left.
    Spalte_Platz();
    sites_[QStringLiteral("Line_Drucken")]->Move(hier::Links, height() - hier::Drucken_Fuß);
    sites_[QStringLiteral("Drucken")]->Move(hier::Links, height() - hier::Drucken_Höhe - 5);
    sites_[QStringLiteral("Tab_Seiten")]->Move(spalte_breite_, 4, width() - spalte_breite_ - 4, height() - 8);
    Seitenplatz();
    if (ü_frame_ && !ü_frame_->isHidden()) Überschriften_Platz();
    Vorschau_Zeichnen();
}

void Druck_Dialog::Drucker_Setzen(const Druck_Dialog_Spalte& s)
{
    const int y = s.Drucker, h = s.Takt.Zeile();
    Gruppe(QStringLiteral("Drucker"), QRect(hier::Links, s.Drucker_Gruppe, hier::Breite, s.Takt.Gruppe()));
    drucker_ = Setzen<UVO_2013_List_>(QStringLiteral("Drucker"), QRect(hier::Links, y, hier::Breite - 28, h), list_);
    drucker_->Let_Sorted(true);
    drucker_->Let_Locked(true);
    eigenschaften_ = Setzen<UVO_2013_Button_>(QStringLiteral("Eigenschaften"),
                                              QRect(hier::Links + hier::Breite - 24, y, 24, h), switch_);
    eigenschaften_->Let_Caption(QStringLiteral("…"));
    Tip(QStringLiteral("Eigenschaften"), QStringLiteral("Druckereigenschaften bearbeiten"));
}

void Druck_Dialog::Einstellungen_Setzen(const Druck_Dialog_Spalte& s)
{
    Gruppe(QStringLiteral("Druck-Einstellungen"),
           QRect(hier::Links, s.Einstellungen_Gruppe, hier::Breite, s.Takt.Gruppe()));
    const int h = s.Takt.Zeile();
    // A caption on the left, the field's place on the right, row by row.
    size_t n = 0;
    auto zeile = [&](const QString& label, const QString& tip = QString()) {
        const int y = s.Einstellungen[n++];
        Beschriftung(label, QRect(hier::Links, y + 2, 96, h - 4), tip);
        return QRect(hier::Feld_X, y, hier::Feld_Breite, h);
    };
    port_ = Setzen<UVO_2013_Text_>(QStringLiteral("Port"), zeile(QStringLiteral("Schnittstelle:")), text_);
    port_->Let_Locked(true);
    Tip(QStringLiteral("Port"), QStringLiteral("Schnittstelle des gewählten Druckers"));
    paper_ = Setzen<UVO_2013_List_>(QStringLiteral("Paper"), zeile(QStringLiteral("Papierformat:")), list_);
    paper_->Let_Sorted(true);
    paper_->Let_Locked(true);
    bin_ = Setzen<UVO_2013_List_>(QStringLiteral("Bin"), zeile(QStringLiteral("Papierquelle:")), list_);
    bin_->Let_Sorted(true);
    bin_->Let_Locked(true);
    orientierung_ =
        Setzen<UVO_2013_Button_>(QStringLiteral("Orientierung"), zeile(QStringLiteral("Orientierung:")), switch_);
    orientierung_->Let_ButtonStyle(ButtonStyle_Enum::Schalter);
    orientierung_->Let_Caption(QStringLiteral("Hochformat"));
    orientierung_->Let_SwitchCaption(QStringLiteral("Querformat"));
    Tip(QStringLiteral("Orientierung"), QStringLiteral("Auswahl Orientierung"));
    color_ = Setzen<UVO_2013_Button_>(QStringLiteral("Color"), zeile(QStringLiteral("Farbmodus:")), switch_);
    color_->Let_ButtonStyle(ButtonStyle_Enum::Schalter);
    color_->Let_Caption(QStringLiteral("Farbe"));
    color_->Let_SwitchCaption(QStringLiteral("Schwarzweiß"));
    Tip(QStringLiteral("Color"), QStringLiteral("Auswahl Farbmodus"));
    qualität_ = Setzen<UVO_2013_List_>(
        QStringLiteral("Qualität"), zeile(QStringLiteral("Qualität:"), QStringLiteral("Aktuell ausgewählte Qualität")),
        list_);
    qualität_->Let_Locked(true);
    const QRect k = zeile(QStringLiteral("Kopien:"));
    copies_ = Setzen<UVO_2013_TextSpin_>(QStringLiteral("Copies"), QRect(k.x(), k.y(), 64, h), spin_);
    copies_->Let_min(1);
    copies_->Let_min_Range(true);
    copies_->Let_min_ShowMSG(true);
    copies_->Let_max_Range(true);
    copies_->Let_NachKomma(0);
    copies_->Let_Round(true);
    copies_->Let_MaxLength(4);
    copies_->Let_Range(QStringLiteral("0123456789"));
    copies_->Let_RangeFlag(true);
    Tip(QStringLiteral("Copies"), QStringLiteral("Anzahl der gewählten Kopien"));
    max_copies_ = Beschriftung(QStringLiteral("[1-999]"), QRect(k.x() + 70, k.y() + 2, 90, h - 4));
    max_copies_->setObjectName(QStringLiteral("max_Copies"));
}

void Druck_Dialog::Ränder_Setzen(const Druck_Dialog_Spalte& s)
{
    Gruppe(QStringLiteral("Ränder"), QRect(hier::Links, s.Ränder_Gruppe, hier::Breite, s.Takt.Gruppe()));
    const int h = s.Takt.Zeile();
    const QString rand_namen[] = {QStringLiteral("R_links"), QStringLiteral("R_rechts"), QStringLiteral("R_oben"),
                                  QStringLiteral("R_unten")};
    const QString rand_tips[] = {QStringLiteral("Rand links"), QStringLiteral("Rand rechts"),
                                 QStringLiteral("Rand oben"), QStringLiteral("Rand unten")};
    // Laid out as the sheet: top above, left and right beside, bottom below.
    const QRect rand_platz[] = {
        QRect(hier::Links + 40, s.Rand_Mitte, 70, h), QRect(hier::Links + 170, s.Rand_Mitte, 70, h),
        QRect(hier::Links + 105, s.Rand_Oben, 70, h), QRect(hier::Links + 105, s.Rand_Unten, 70, h)};
    for (int i = 0; i < 4; ++i) {
        ränder_[i] = Setzen<UVO_2013_TextSpin_>(rand_namen[i], rand_platz[i], spin_);
        ränder_[i]->Let_min(0);
        ränder_[i]->Let_max(1000);
        ränder_[i]->Let_min_Range(true);
        ränder_[i]->Let_max_Range(true);
        ränder_[i]->Let_min_ShowMSG(true);
        ränder_[i]->Let_max_ShowMSG(true);
        ränder_[i]->Let_HoldFocusAfterRange(true);
        ränder_[i]->Let_NachKomma(1);
        ränder_[i]->Let_Round(true);
        ränder_[i]->Let_MaxLength(5);
        ränder_[i]->Let_Range(QStringLiteral("0123456789,."));
        ränder_[i]->Let_RangeFlag(true);
        ränder_[i]->Let_Text(QStringLiteral("0.0"));
        Tip(rand_namen[i], rand_tips[i]);
    }
}

void Druck_Dialog::Ausgabe_Setzen(const Druck_Dialog_Spalte& s)
{
    const int h = s.Takt.Zeile();
    in_datei_ =
        Setzen<UVO_2013_Check_>(QStringLiteral("In_Datei"), QRect(hier::Links, s.In_Datei, hier::Breite, h), switch_);
    in_datei_->Let_Caption(QStringLiteral("in eine Datei"));
    umgekehrt_ = Setzen<UVO_2013_Check_>(QStringLiteral("umgekehrte_Ausgabe"),
                                         QRect(hier::Links, s.Umgekehrt, hier::Breite, h), switch_);
    umgekehrt_->Let_Caption(QStringLiteral("umgekehrte Reihenfolge"));
    überschriften_ = Setzen<UVO_2013_Button_>(
        QStringLiteral("Überschriften"), QRect(hier::Links, s.Überschriften, hier::Breite, s.Takt.Knopf()), switch_);
    überschriften_->Let_ButtonStyle(ButtonStyle_Enum::Schalter);
    überschriften_->Let_Caption(QStringLiteral("Überschriften"));
    überschriften_->Let_SwitchCaption(QStringLiteral("Überschriften"));
    Tip(QStringLiteral("Überschriften"), QStringLiteral("Öffnet/schließt die Überschriften-Bearbeitung"));
}

void Druck_Dialog::Seitenwahl_Setzen(const Druck_Dialog_Spalte& s)
{
    Gruppe(QStringLiteral("Ausgabe Seiten"), QRect(hier::Links, s.Seiten_Gruppe, hier::Breite, s.Takt.Gruppe()));
    const int h = s.Takt.Zeile();
    alle_ =
        Setzen<UVO_2013_Check_>(QStringLiteral("alle_Seiten"), QRect(hier::Links, s.Alle, hier::Breite, h), switch_);
    alle_->Let_Caption(QStringLiteral("Alle Seiten"));
    aktuelle_ = Setzen<UVO_2013_Check_>(QStringLiteral("aktuelle_Seite"),
                                        QRect(hier::Links, s.Aktuelle, hier::Breite, h), switch_);
    aktuelle_->Let_Caption(QStringLiteral("aktuelle Seite"));
    grenzen_seite_ =
        Setzen<UVO_2013_Check_>(QStringLiteral("Grenzen_Seite"), QRect(hier::Links, s.Grenzen, 96, h), switch_);
    grenzen_seite_->Let_Caption(QStringLiteral("Seiten:"));
    grenzen_ =
        Setzen<UVO_2013_Text_>(QStringLiteral("Grenzen"), QRect(hier::Feld_X, s.Grenzen, hier::Feld_Breite, h), text_);
    grenzen_->Let_Text(QStringLiteral("0-999"));
    Tip(QStringLiteral("Grenzen"), QStringLiteral("Seiteneinschränkung"));
}

void Druck_Dialog::Abmessungen_Setzen(const Druck_Dialog_Spalte& s)
{
    Gruppe(QStringLiteral("Abmessungen"), QRect(hier::Links, s.Abmessungen_Gruppe, hier::Breite, s.Takt.Gruppe()));
    const auto ort = [&](size_t i) { return QRect(hier::Links, s.Abmessungen[i], hier::Breite, s.Takt.Angabe()); };
    ausgabegröße_ = Beschriftung(QStringLiteral("Papiergröße:"), ort(0), QStringLiteral("Aktuelle Papiergröße"));
    akt_druckbereich_ =
        Beschriftung(QStringLiteral("akt. Druckbereich:"), ort(1), QStringLiteral("Aktueller Druckbereich"));
    max_bereich_ = Beschriftung(QStringLiteral("max. Druckbereich:"), ort(2),
                                QStringLiteral("Maximaler Cruckbereich des gewählten Druckers"));
    ausgabebereich_ =
        Beschriftung(QStringLiteral("Ausgabebereich:"), ort(3), QStringLiteral("Aktueller Ausgabebereich"));
    seitenanzahl_ =
        Beschriftung(QStringLiteral("Seitenanzahl:"), ort(4), QStringLiteral("Anzeige der gesamten Seitenanzahl"));
    ausgabegröße_->setObjectName(QStringLiteral("Ausgabegröße"));
    akt_druckbereich_->setObjectName(QStringLiteral("akt_Druckbereich"));
    max_bereich_->setObjectName(QStringLiteral("max_Bereich"));
    ausgabebereich_->setObjectName(QStringLiteral("Ausgabebereich"));
    seitenanzahl_->setObjectName(QStringLiteral("Seitenanzahl"));
}

void Druck_Dialog::Seiten_Setzen()
{
    tab_seiten_ = Setzen<UVO_2013_Tab2_>(QStringLiteral("Tab_Seiten"),
                                         QRect(spalte_breite_, 4, width() - spalte_breite_ - 4, height() - 8), tab_);
    tab_seiten_->Set_Font_Selected([&] {
        Font_Ref f = Clone_Font(Font());
        f->Bold = true;
        return f;
    }());
    tab_seiten_->Let_Tab_min_Width(100);
    tab_seiten_->Let_Margin_Text(10);
    tab_seiten_->Let_Scroll_Mouse(true);
    ausgabe_ = new hier::Vorschau_Fläche(this, [this](qreal dichte) { Vorschau_Bild(dichte); });
    // The buttons and the wait banner over the preview are placed with it (Seitenplatz).
    anfang_ = Setzen<UVO_2013_Button_>(QStringLiteral("Anfang_Button"), QRect(0, 0, 48, 22), switch_);
    anfang_->Let_Caption(QStringLiteral("Anfang"));
    Tip(QStringLiteral("Anfang_Button"), QStringLiteral("zeigt die erste Seite an"));
    ende_ = Setzen<UVO_2013_Button_>(QStringLiteral("Ende_Button"), QRect(0, 0, 48, 22), switch_);
    ende_->Let_Caption(QStringLiteral("Ende"));
    Tip(QStringLiteral("Ende_Button"), QStringLiteral("zeigt die letzte Seite an"));
    vorschau_ = Setzen<UVO_2013_Button_>(QStringLiteral("Vorschau_Button"), QRect(0, 0, 400, 40), switch_);
    vorschau_->Let_BackColor(hier::Banner_Farbe);
    Font_Ref fett = Clone_Font(Font());
    fett->Bold = true;
    vorschau_->Set_Font(fett);
    // All three are hidden until there is something to show: the first and
    // last buttons until the job has two pages to turn between, the banner
    // until a composition is under way.
    for (const char* n : {"Anfang_Button", "Ende_Button", "Vorschau_Button"})
        sites_[QLatin1String(n)]->Set_Visible(false);
}

void Druck_Dialog::Drucken_Setzen()
{
    Gruppe(QString(), QRect(hier::Links, height() - hier::Drucken_Fuß, hier::Breite, 8));
    drucken_ = Setzen<UVO_2013_Button_>(
        QStringLiteral("Drucken"),
        QRect(hier::Links, height() - hier::Drucken_Höhe - 5, hier::Breite, hier::Drucken_Höhe), switch_);
    drucken_->Let_Caption(QStringLiteral("Drucken"));
    drucken_->Let_ButtonStyle(ButtonStyle_Enum::Button);
    drucken_->Let_BackColor(Ole_RGB(191, 205, 219));
    drucken_->Let_to_Color(Ole_RGB(191, 205, 219));
    Tip(QStringLiteral("Drucken"), QStringLiteral("Druckausgabe"));
}

void Druck_Dialog::Überschriften_Setzen()
{
    // Four title lines, each with its switch, and the switch of the line under them.
    ü_frame_ = Add_Frame(QStringLiteral("Ü_Frame"), hier::Spalte - 8, 0, hier::Überschriften_Breite, 5 * 27 + 14);
    ü_frame_->Set_BackColor(hier::Titel_Farbe);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        titel_[i] = Setzen_In<UVO_2013_Text_>(ü_frame_, QStringLiteral("Text") + n,
                                              QRect(8, 8 + 27 * i, hier::Titel_Breite, hier::Höhe), text_);
        Tip(QStringLiteral("Text") + n, QStringLiteral("Überschrift Zeile ") + n);
    }
    for (int i = 0; i < 5; ++i) {
        const QString name = i < 4 ? QStringLiteral("Text%1_Flag").arg(i + 1) : QStringLiteral("Line_Flag");
        flags_[i] = Setzen_In<UVO_2013_Check_>(ü_frame_, name, QRect(406, 8 + 27 * i, 40, hier::Höhe), switch_);
        flags_[i]->Let_BackColor(hier::Banner_Farbe);
        flags_[i]->Let_Caption(QString());
        flags_[i]->Let_ShowFocus(false);
        Tip(name, i < 4 ? QStringLiteral("Ausgabe Überschrift Zeile %1").arg(i + 1)
                        : QStringLiteral("Ausgabe der Linie unter den Überschriften"));
    }
    auto* linie = new QWidget(ü_frame_);
    linie->setObjectName(QStringLiteral("Line1"));
    linie->setGeometry(8, 8 + 27 * 4 + hier::Höhe / 2, hier::Titel_Breite, 2);
    linie->setStyleSheet(QStringLiteral("background: black"));
    ü_frame_->hide();
}

void Druck_Dialog::Überschriften_Platz()
{
    // At the switch's right edge and top as the column shows it, but right
    // of the column's scroll bar where it scrolls, and within the dialog:
    // lower where the switch stands too low for the panel (or scrolled out
    // of view), its text fields narrower where the dialog is too narrow, so
    // that every switch on it is shown where the keys reach it.
    const QRect b(überschriften_->mapTo(this, QPoint(0, 0)), überschriften_->size());
    const bool rollt = spalte_->verticalScrollBar()->isVisible();
    const int links = std::max(b.right() + 1, rollt ? spalte_->geometry().right() + 1 : 0);
    const int breite = std::clamp(width() - links - 4, hier::Überschriften_Breite - hier::Titel_Breite + 80,
                                  hier::Überschriften_Breite);
    const int höhe = ü_frame_->height();
    const int oben = std::max(0, std::min(b.y(), height() - höhe - 4));
    const int titel = hier::Titel_Breite - (hier::Überschriften_Breite - breite);
    ü_frame_->Move(links, oben, breite, höhe);
    for (int i = 0; i < 5; ++i) {
        if (i < 4) sites_[titel_[i]->objectName()]->Move(8, 8 + 27 * i, titel, hier::Höhe);
        sites_[flags_[i]->objectName()]->Move(8 + titel + 8, 8 + 27 * i, 40, hier::Höhe);
    }
    if (auto* linie = ü_frame_->findChild<QWidget*>(QStringLiteral("Line1"))) linie->resize(titel, linie->height());
}

void Druck_Dialog::Seitenplatz()
{
    const Tab_Rect c = tab_seiten_->get_Tab_Client();
    const QRect strip = tab_seiten_->geometry();
    QRect fläche(strip.x() + c.Left, strip.y() + c.Top, c.Right - c.Left, c.Bottom - c.Top);
    if (fläche.width() < 50 || fläche.height() < 50) fläche = strip.adjusted(2, 30, -2, -2);
    ausgabe_->setGeometry(fläche);
    ausgabe_->show();
    ausgabe_->raise();
    const int bx = fläche.right() - 48 - 1;
    sites_[QStringLiteral("Ende_Button")]->Move(bx, fläche.y() + 1);
    sites_[QStringLiteral("Anfang_Button")]->Move(bx - 48 - 1, fläche.y() + 1);
    const int bw = std::min(1000, int(fläche.width() * 0.8));
    sites_[QStringLiteral("Vorschau_Button")]->Move(fläche.x() + (fläche.width() - bw) / 2,
                                                    fläche.y() + (fläche.height() - 40) / 2, bw, 40);
    for (const char* n : {"Anfang_Button", "Ende_Button", "Vorschau_Button"})
        sites_[QLatin1String(n)]->Object()->raise();
}

void Druck_Dialog::Liste_Füllen(UVO_2013_List_* liste, const std::vector<Listen_Eintrag>& einträge)
{
    if (einträge.empty()) return;
    const QString text = liste->Text();
    liste->Clear();
    for (const auto& [eintrag, daten] : einträge) liste->AddItem(eintrag, daten);
    bool gefunden = false;
    liste->Set_ListItem(text, gefunden);
}

void Druck_Dialog::Verbinden()
{
    // A click handed to the model; the window then shows the model's state.
    // A click while a number box's range message is still to come (the box
    // was left by this very click) is not taken: the message comes first, as
    // it stands over what was typed, and the box takes the bound.
    auto klick = [this](Switch_Control* c, std::function<void()> tun) {
        connect(c, &Switch_Control::Click, this, [this, tun] {
            if (!Meldung_Steht_Aus()) tun();
            Anzeige_Zeigen();
        });
    };
    auto rückkehr = [this](Text_Control* c, const QString& name) {
        connect(c, &Text_Control::ReturnPress, this, [this, name] { Fokus_Nach(m_.Return_Ziel(name)); });
    };
    auto liste = [&](UVO_2013_List_* l, const QString& name, std::function<std::vector<Listen_Eintrag>()> öffnen,
                     std::function<void(int32_t, int32_t)> klick) {
        connect(l, &UVO_2013_List_::OpenList, this, [this, l, öffnen] { Liste_Füllen(l, öffnen()); });
        connect(l, &UVO_2013_List_::Click, this, [this, klick](QString&, int32_t& daten, int32_t& index) {
            if (!Meldung_Steht_Aus()) klick(daten, index);
            Anzeige_Zeigen();
        });
        connect(l, &UVO_2013_List_::ReturnPress, this, [this, name] { Fokus_Nach(m_.Return_Ziel(name)); });
    };
    liste(
        drucker_, QStringLiteral("Drucker"), [this] { return m_.Drucker_OpenList(); },
        [this](int32_t d, int32_t i) { m_.Drucker_Click(d, i); });
    liste(
        paper_, QStringLiteral("Paper"), [this] { return m_.Paper_OpenList(); },
        [this](int32_t d, int32_t i) { m_.Paper_Click(d, i); });
    liste(
        bin_, QStringLiteral("Bin"), [this] { return m_.Bin_OpenList(); },
        [this](int32_t d, int32_t i) { m_.Bin_Click(d, i); });
    liste(
        qualität_, QStringLiteral("Qualität"), [this] { return m_.Qualität_OpenList(); },
        [this](int32_t d, int32_t i) { m_.Qualität_Click(d, i); });
    rückkehr(port_, QStringLiteral("Port"));
    klick(eigenschaften_, [this] { m_.Eigenschaften_Click(); });
    klick(orientierung_, [this] { m_.Orientierung_Click(orientierung_->SwitchState() != 0 ? 0 : 1); });
    klick(color_, [this] {
        m_.Aktives_Steuerelement = QStringLiteral("Color");
        m_.Color_Click(color_->SwitchState() != 0 ? 0 : 1);
    });
    klick(in_datei_, [this] {
        m_.Aktives_Steuerelement = QStringLiteral("In_Datei");
        m_.In_Datei_Click(int16_t(in_datei_->Value()));
    });
    klick(umgekehrt_, [this] {
        m_.Aktives_Steuerelement = QStringLiteral("umgekehrte_Ausgabe");
        m_.umgekehrte_Ausgabe_Click(int16_t(umgekehrt_->Value()));
    });
    for (int i = 0; i < 4; ++i) {
        connect(ränder_[i], &UVO_2013_TextSpin_::SpinStart, this, [this, i](double) { an_grenze_[i] = false; });
        connect(ränder_[i], &UVO_2013_TextSpin_::Spining, this, [this, i](double v) {
            if (v < ränder_[i]->Get_min() || v > ränder_[i]->Get_max()) an_grenze_[i] = true;
        });
        connect(ränder_[i], &UVO_2013_TextSpin_::SpinEnd, this, [this, i](double) {
            // Set back to a bound, the box keeps the focus (with its message)
            // and takes the bound as the other margins do.
            if (i == 1 && !an_grenze_[i]) {
                Fokus_Nach(QString());
            } else {
                m_.Rand_LostFocus(i, Str_Val(ränder_[i]->Text()));
                Anzeige_Zeigen();
            }
        });
        rückkehr(ränder_[i], ränder_[i]->objectName());
    }
    // A box left with a number beyond its bound tells so first: the model
    // takes the bound once the message is closed, not as the box is left.
    for (UVO_2013_TextSpin_* feld : Zahlenfelder())
        feld->On_Leave_Checked = [this, feld] {
            // Closed meanwhile, the dialog has stored what it took.
            if (!isVisible()) return;
            Zahl_Übernehmen(feld);
            Anzeige_Zeigen();
        };
    klick(alle_, [this] { m_.alle_Seiten_Click(); });
    klick(aktuelle_, [this] { m_.aktuelle_Seite_Click(); });
    klick(grenzen_seite_, [this] { m_.Grenzen_Seite_Click(); });
    connect(grenzen_seite_, &Switch_Control::Click, this, [this] { Fokus_Nach(QStringLiteral("Grenzen")); });
    connect(grenzen_, &Text_Control::KeyPress, this, [](int16_t& k) { Druck_Dialog_Modell::Grenzen_KeyPress(k); });
    connect(grenzen_, &Text_Control::Change, this, [this] {
        if (!zeigt_) m_.Grenzen_Change(grenzen_->Text());
    });
    rückkehr(grenzen_, QStringLiteral("Grenzen"));
    klick(drucken_, [this] { m_.Drucken_Click(); });
    connect(überschriften_, &Switch_Control::Click, this, [this] {
        m_.Überschriften_Click();
        Anzeige_Zeigen();
        if (m_.Anzeige.Überschriften) Fokus_Nach(QStringLiteral("Text1"));
    });
    for (int i = 0; i < 4; ++i) rückkehr(titel_[i], QStringLiteral("Text") + QString::number(i + 1));
    for (int i = 0; i < 5; ++i)
        connect(flags_[i], &Switch_Control::Click, this, [this, i] {
            m_.Aktives_Steuerelement = flags_[i]->objectName();
            m_.Flag_Click(i + 1, int16_t(flags_[i]->Value()));
            Anzeige_Zeigen();
        });
    klick(anfang_, [this] { m_.Anfang_Click(); });
    klick(ende_, [this] { m_.Ende_Click(); });
    connect(tab_seiten_, &Tab_Control::TabBeforeChange, this, [this](int32_t, int32_t neu_tab, QString&, QString&) {
        if (!zeigt_) m_.Tab_Gewählt(neu_tab);
    });
}

void Druck_Dialog::Fokus_Wechsel(QWidget* alt, QWidget* neu)
{
    if (!geladen_ || zeigt_) return;
    const QString von = Name_Von(alt), nach = Name_Von(neu);
    if (von == nach) return;
    m_.Aktives_Steuerelement = nach;
    bool geändert = false;
    // A box whose range check is open (its message open, or due once the
    // move is over) is taken when the message has been closed.
    if (UVO_2013_TextSpin_* feld = Zahlenfeld(von); feld && !feld->Range_Check_Open()) {
        Zahl_Übernehmen(feld);
        geändert = true;
    }
    for (int i = 0; i < 4; ++i) {
        if (von == titel_[i]->objectName()) {
            titel_[i]->Let_Text(m_.Text_LostFocus(i + 1, titel_[i]->Text()));
            geändert = true;
        }
        if (nach == titel_[i]->objectName()) m_.Text_GotFocus(i + 1);
    }
    for (int i = 0; i < 3; ++i) {
        if (von == flags_[i]->objectName()) {
            m_.Flag_LostFocus(i + 1, int16_t(flags_[i]->Value()));
            geändert = true;
        }
        if (nach == flags_[i]->objectName()) m_.Flag_GotFocus(i + 1, int16_t(flags_[i]->Value()));
    }
    if (geändert) Anzeige_Zeigen();
}

std::array<UVO_2013_TextSpin_*, 5> Druck_Dialog::Zahlenfelder() const
{
    return {copies_, ränder_[0], ränder_[1], ränder_[2], ränder_[3]};
}

UVO_2013_TextSpin_* Druck_Dialog::Zahlenfeld(const QString& name) const
{
    for (UVO_2013_TextSpin_* feld : Zahlenfelder())
        if (!name.isEmpty() && name == feld->objectName()) return feld;
    return nullptr;
}

void Druck_Dialog::Zahl_Übernehmen(UVO_2013_TextSpin_* feld)
{
    if (feld == copies_) m_.Copies_LostFocus(Str_Val(copies_->Text()));
    for (int i = 0; i < 4; ++i)
        if (feld == ränder_[i]) m_.Rand_LostFocus(i, Str_Val(feld->Text()));
}

bool Druck_Dialog::Meldung_Steht_Aus() const
{
    const auto felder = Zahlenfelder();
    return std::any_of(felder.begin(), felder.end(), [](UVO_2013_TextSpin_* f) { return f->Range_Check_Open(); });
}

void Druck_Dialog::Anzeige_Zeigen()
{
    if (!geladen_) return;
    zeigt_ = true;
    const Druck_Anzeige& a = m_.Anzeige;
    auto tip = [this](const char* name, const QString& t) { sites_[QString::fromUtf8(name)]->Set_ToolTipText(t); };
    drucker_->Let_Text(a.Drucker);
    tip("Drucker", a.Drucker_Tip);
    port_->Let_Text(a.Port);
    tip("Port", a.Port_Tip);
    // A number box the user is in, or whose range message is open or due,
    // keeps what it shows: what is typed, and the bound once the message
    // is closed.
    auto frei = [this](UVO_2013_TextSpin_* feld) {
        return !feld->Range_Check_Open() && Name_Von(QApplication::focusWidget()) != feld->objectName();
    };
    max_copies_->setText(a.max_Copies);
    copies_->Let_max(a.Copies_Max);
    if (frei(copies_)) copies_->Let_Text(QString::number(a.Copies));
    copies_->Let_Enabled(a.Copies_Enabled);
    orientierung_->Let_SwitchState(a.Orientierung);
    color_->Let_SwitchState(a.Color);
    bin_->Let_Text(a.Bin);
    bin_->Let_Enabled_Down(a.Bin_Liste);
    tip("Bin", a.Bin_Tip);
    paper_->Let_Text(a.Paper);
    paper_->Let_Enabled(a.Paper_Enabled);
    paper_->Let_Enabled_Down(a.Paper_Liste);
    tip("Paper", a.Paper_Tip);
    qualität_->Let_Text(a.Qualität);
    qualität_->Let_Enabled_Down(a.Qualität_Liste);
    in_datei_->Let_Value(a.In_Datei);
    in_datei_->Let_Enabled(a.In_Datei_Enabled);
    umgekehrt_->Let_Value(a.umgekehrte_Ausgabe);
    const QString* ränder[] = {&a.R_links, &a.R_rechts, &a.R_oben, &a.R_unten};
    for (int i = 0; i < 4; ++i)
        if (frei(ränder_[i])) ränder_[i]->Let_Text(Str_Format_Dec(Str_Val(*ränder[i]), 1));
    ausgabegröße_->setText(a.Ausgabegröße);
    akt_druckbereich_->setText(a.akt_Druckbereich);
    max_bereich_->setText(a.max_Bereich);
    max_bereich_->setToolTip(a.max_Bereich_Tip);
    ausgabebereich_->setText(a.Ausgabebereich);
    seitenanzahl_->setText(a.Seitenanzahl);
    alle_->Let_Value(a.alle_Seiten);
    aktuelle_->Let_Value(a.aktuelle_Seite);
    grenzen_seite_->Let_Value(a.Grenzen_Seite);
    grenzen_->Let_Enabled(a.Grenzen_Enabled);
    if (grenzen_->Text() != a.Grenzen) grenzen_->Let_Text(a.Grenzen);
    überschriften_->Let_Enabled(a.Überschriften_Enabled);
    überschriften_->Let_SwitchState(a.Überschriften);
    if (a.Überschriften) {
        Überschriften_Platz();
        ü_frame_->show();
        ü_frame_->raise();
        überschriften_->raise();
    } else {
        ü_frame_->hide();
    }
    for (int i = 0; i < 4; ++i)
        if (Name_Von(QApplication::focusWidget()) != titel_[i]->objectName()) titel_[i]->Let_Text(a.Text[size_t(i)]);
    for (int i = 0; i < 5; ++i) flags_[i]->Let_Value(a.Flag[size_t(i)]);
    vorschau_->Let_Caption(a.Banner_Text);
    sites_[QStringLiteral("Vorschau_Button")]->Set_Visible(a.Banner);
    zeigt_ = false;
    if (a.Verborgen && isVisible()) hide();
}

void Druck_Dialog::Seiten_Tabs(const Vorschau_Seitenwahl& s, bool wählen)
{
    zeigt_ = true;
    // A job that grew while it was being composed gets the tabs of its new
    // pages added; one that shrank or changed is shown anew.
    if (s.Tabs_Leeren && (s.Tabs_Hinzufügen == 0 || s.Tabs_Hinzufügen < tab_seiten_->get_Tab_Count()))
        tab_seiten_->Clear();
    for (int32_t t = tab_seiten_->get_Tab_Count() + 1; t <= s.Tabs_Hinzufügen; ++t)
        tab_seiten_->Add(QStringLiteral("Seite ") + QString::number(t));
    if (wählen && s.Tab_Index > 0 && tab_seiten_->get_Tab_Index() != s.Tab_Index)
        tab_seiten_->set_Tab_Index(s.Tab_Index);
    // A job without pages shows no strip: an empty one shows the control's
    // sample tab, as if that were a page.
    sites_[QStringLiteral("Tab_Seiten")]->Set_Visible(tab_seiten_->get_Tab_Count() > 0);
    zeigt_ = false;
    sites_[QStringLiteral("Anfang_Button")]->Set_Visible(s.Knöpfe_Sichtbar);
    sites_[QStringLiteral("Ende_Button")]->Set_Visible(s.Knöpfe_Sichtbar);
    anfang_->Let_Enabled(s.Anfang_Enabled);
    ende_->Let_Enabled(s.Ende_Enabled);
}

void Druck_Dialog::Seiten_Nachführen()
{
    // Pages written while the job is composed get their tabs at once, so
    // any page written can be turned to; the page shown stays.
    if (!geladen_ || vorschau_läuft_ || tab_seiten_->get_Tab_Count() == 0) return;
    const Druck_Zustand& z = m_.Zustand();
    if (z.Anzahl_Seiten <= tab_seiten_->get_Tab_Count()) return;
    Seiten_Tabs(Vorschau_Seiten(z.Akt_Seite, tab_seiten_->get_Tab_Count(), z.Anzahl_Seiten, z.Print_Reverse != 0),
                false);
}

void Druck_Dialog::Vorschau_Zeichnen()
{
    // The tab strip's events while the tabs change would call back in here.
    if (!geladen_ || vorschau_läuft_) return;
    vorschau_läuft_ = true;
    Druck_Zustand& z = m_.Zustand();
    const int32_t n = z.Anzahl_Seiten;
    const Vorschau_Seitenwahl s = Vorschau_Seiten(z.Akt_Seite, tab_seiten_->get_Tab_Count(), n, z.Print_Reverse != 0);
    z.Akt_Seite = s.Akt_Seite;
    Seiten_Tabs(s, true);

    vorschau_seite_ = m_.Vorschau_Seite(s.Seiten_Datei);
    Vorschau_Bild(ausgabe_->devicePixelRatioF());
    ausgabe_->update();
    vorschau_läuft_ = false;
}

void Druck_Dialog::Vorschau_Bild(qreal dichte)
{
    // The sheet with its shadow, the output area, the frames and the page
    // (a page not written yet shows as the sheet without it), laid out in the
    // surface's pixels and drawn in the screen's.
    const Druck_Zustand& z = m_.Zustand();
    auto* fläche = static_cast<hier::Vorschau_Fläche*>(ausgabe_);
    // The surface's picture is drawn over in full: it is kept for the next page.
    QImage& bild = fläche->bild;
    Bild_Anpassen(bild, fläche->size(), dichte, QImage::Format_RGB32);
    const Vorschau_Geometrie g = Vorschau_Berechnen(Vorschau_Maße_Von(z, fläche->width(), fläche->height()));
    const QByteArray& daten = vorschau_seite_;
    const QRgb hintergrund = Translate_Color(hier::Fenster_Farbe, Host_Environment().Colors).rgba();
    QPainter p(&bild);
    ::Vorschau_Zeichnen(p, g, hintergrund, daten, [this, hintergrund, &bild](QPainter& q, int l, int t, int r, int b) {
        // The shadow's rings depend on the sheet's place alone: drawn once
        // on the background for each place and size, then copied.
        const QRect ort(QPoint(l, t), QPoint(r, b));
        if (schatten_.bild.size() != bild.size() || schatten_.bild.devicePixelRatio() != bild.devicePixelRatio() ||
            schatten_.ort != ort || schatten_.hintergrund != hintergrund) {
            schatten_.bild = QImage(bild.size(), QImage::Format_RGB32);
            schatten_.bild.setDevicePixelRatio(bild.devicePixelRatio());
            schatten_.bild.fill(hintergrund);
            QPainter s(&schatten_.bild);
            Draw_Shadow_Gradient(s, l, t, r, b, 15, 50);
            schatten_.ort = ort;
            schatten_.hintergrund = hintergrund;
        }
        q.drawImage(0, 0, schatten_.bild);
    });
}

void Druck_Dialog::showEvent(QShowEvent* event)
{
    Ole_Form::showEvent(event);
    if (aktiviert_) return;
    aktiviert_ = true;
    m_.Activate();
    if (m_.Anzeige.Verborgen) QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
}

void Druck_Dialog::closeEvent(QCloseEvent* event)
{
    // Closing is always allowed; it is the cancellation.
    m_.Unload();
    event->accept();
}
