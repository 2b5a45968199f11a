/*
 * Shows one section with its start and end manhole as a page of fields and passes the user's input
 * on. Haltungsseite_Aufbau creates the controls from each field's design and files them by Feld;
 * Verbinden then routes clicks and list openings to steuerung_ and aktionen_. Text travels from a
 * control into seite_ when the focus enters or leaves a field or Enter is pressed. Anzeigen goes
 * the other way and writes only what differs between seite_ and gezeigt_, the state the controls
 * were last known to have. The controls must therefore exist before Verbinden or Anzeigen runs.
 */
#include "editor/widgets/Haltungsseite_Widget.h"

#include "common/Str.h"
#include "common/widgets/Fokus.h"
#include "common/widgets/Zahl_Label.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "controls/switch/check/UVO_2013_Check.h"
#include "editor/widgets/Abmessungen_Form.h"
#include "hosting/Control_Site.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {
namespace hier {

using F = Feld;

// Layout in pixels: three columns of caption and field. The rows are as
// close as a field's frame allows, a result's (a caption without a frame)
// closer still, so that the page stands whole in the window of the common
// office screen (1920 x 1080 at 125 %, below a top bar).
constexpr int Zeile = 21;
constexpr int Ergebnis_Zeile = 20;
constexpr int Oben = 28;
// Caption and field take 176 + 138 = 314 pixels of a column, which leaves 12 as the gap to the
// next one.
constexpr int Spalte_Breite = 326;
constexpr int Caption_Breite = 176;
constexpr int Feld_Breite = 138;
constexpr int Feld_Höhe = 20;
constexpr int Rand = 10;

// Red sits in the lowest byte and blue in the third: 0x0000FF gives pure red. The top byte is
// ignored.
QColor Qt_Farbe(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Texts and lists hand over their content when the focus leaves them or on Enter; switches and
// buttons act on their click instead.
bool Ist_Eingabe(Feld f)
{
    const Feld_Art a = Entwurf(f).art;
    return a == Feld_Art::Text || a == Feld_Art::Liste;
}

}  // namespace hier
}  // namespace

Haltungsseite_Widget::Haltungsseite_Widget(Projekt_Dokument& dokument, Haltungsseite_Modell& seite,
                                           Feld_Protokoll& protokoll, Feld_Protokoll_Ziel& ziel,
                                           std::function<void()> zeigen, Control_Environment env, QWidget* parent)
    : Seiten_Formular(QStringLiteral("Haltungen"), env, parent),
      projekt_(dokument.Daten()),
      seite_(seite),
      protokoll_(protokoll),
      zeigen_(std::move(zeigen))
{
    // Without a message service in the environment the page's own ohne_anzeige_ takes its place.
    // Timers has no such substitute and is dereferenced here, so the environment must bring one.
    Message_Service& messages = Environment().Messages ? *Environment().Messages : ohne_anzeige_;
    steuerung_ = std::make_unique<Haltungsseite_Steuerung>(dokument, seite, protokoll, ziel, *this, messages,
                                                           *Environment().Timers);
    aktionen_ = std::make_unique<Haltungsseite_Aktionen>(dokument, seite, protokoll, ziel, *this, messages, *this);
    // The field is looked up in focus_control_ when the timer fires, not when the wish was made,
    // so the latest Focus_Later counts. Set_Focus_Safe then checks again whether the field can
    // take the focus by that time.
    set_controll_ = std::make_unique<Aufgeschobener_Fokus>(*this, *Environment().Timers, [this](QWidget*) {
        if (focus_control_ != Feld::Anzahl) Set_Focus_Safe(focus_control_);
    });
    Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    Set_BackColor(Ole_RGB(240, 240, 240));
    Aufbauen();
    Verbinden();
}

Haltungsseite_Widget::~Haltungsseite_Widget()
{
    // Disconnected first, because taking down the focused control changes the focus and the page
    // would otherwise look up fields while they are being removed.
    disconnect(qApp, nullptr, this, nullptr);
    Remove_All();
}

QLabel* Haltungsseite_Widget::Ergebnis_Label(Feld f) const { return ergebnisse_[static_cast<std::size_t>(f)]; }

QLabel* Haltungsseite_Widget::Label_(int n) const
{
    // Looked up with find so that asking for an unknown number adds no entry: Anzeigen goes
    // through labels_ and uses each pointer without a null test.
    const auto it = labels_.find(n);
    return it == labels_.end() ? nullptr : it->second;
}

// Places the page's captions and controls in three columns of caption and
// field: the start manhole, the section, the end manhole. Tab positions:
// the input fields in their order, then the other controls.
class Haltungsseite_Aufbau {
public:
    explicit Haltungsseite_Aufbau(Haltungsseite_Widget& w) : w_(w)
    {
        int16_t tab = 0;
        // The inputs are numbered from 0 in the order Tab_Reihenfolge gives, and the count runs on
        // through switches and buttons in the order of the enum. Results get no number of their
        // own, since no control is made for them.
        for (Feld f : Tab_Reihenfolge()) tab_index_[static_cast<std::size_t>(f)] = tab++;
        for (int k = 0; k < Feld_Anzahl; ++k)
            if (!hier::Ist_Eingabe(static_cast<Feld>(k)) && Entwurf(static_cast<Feld>(k)).art != Feld_Art::Ergebnis)
                tab_index_[static_cast<std::size_t>(k)] = tab++;
    }

    // A manhole's column: its fields, switches, results and buttons.
    void Schacht_Spalte(bool ende)
    {
        const int spalte = ende ? 2 : 0;
        // The end manhole's fields are reached by adding a fixed distance to the start manhole's.
        // This holds only while the enum declares both groups in the same order without extra
        // members in one of them. Fields outside these groups are named in pairs below instead.
        const int o = ende ? static_cast<int>(hier::F::E_Schacht_Text) - static_cast<int>(hier::F::A_Schacht_Text) : 0;
        auto s = [o](Feld a) { return static_cast<Feld>(static_cast<int>(a) + o); };
        Kopf(ende ? QStringLiteral("Endschacht") : QStringLiteral("Anfangsschacht"), spalte);
        int y = hier::Oben;
        for (Feld a : {hier::F::A_Schacht_Text, hier::F::A_Deckelhöhe_Text, hier::F::A_Geländehöhe_Text,
                       hier::F::A_Straßenaufbau_Text, hier::F::A_Sohlhöhe_Text, hier::F::A_Schachttiefe_Text})
            Reihe(s(a), spalte, y);
        const int x = hier::Rand + spalte * hier::Spalte_Breite;
        Caption_Label(-1, QStringLiteral("Abmessungen:"), x, y, 90);
        Platzieren(ende ? hier::F::E_Check : hier::F::A_Check, x + 90, y, 76);
        Platzieren(ende ? hier::F::E_Abmessungen : hier::F::A_Abmessungen, x + hier::Caption_Breite, y - 1,
                   hier::Feld_Breite, hier::Feld_Höhe + 2);
        y += hier::Zeile;
        Schalter(ende ? hier::F::E_Verbau_Check : hier::F::A_Verbau_Check, spalte, y, QStringLiteral("Verbau:"));
        for (Feld a : {hier::F::A_AR_Text, hier::F::A_Add_B_Text, hier::F::A_Sauber_Text, hier::F::A_Frost_Text,
                       hier::F::A_VD_Text, hier::F::A_BW_Text})
            Reihe(s(a), spalte, y);
        y += 6;
        Caption_Label(-1, QStringLiteral("Aushub:"), x, y, 90);
        Platzieren(ende ? hier::F::E_V_Check : hier::F::A_V_Check, x + 90, y, hier::Spalte_Breite - 96);
        y += hier::Zeile;
        // The results have a distance of their own. The loop makes a row for each enum member from
        // A_max_ST_Text to A_Aushub_Schacht_Text, so a member added between them appears on the
        // page by itself and needs its counterpart at the same place in the end manhole's group.
        const int r = ende ? static_cast<int>(hier::F::E_max_ST_Text) - static_cast<int>(hier::F::A_max_ST_Text) : 0;
        for (int k = static_cast<int>(hier::F::A_max_ST_Text); k <= static_cast<int>(hier::F::A_Aushub_Schacht_Text);
             ++k)
            Reihe(static_cast<Feld>(k + r), spalte, y);
        y += 6;
        Caption_Label(-1, QStringLiteral("Schacht einfügen:"), x, y, hier::Caption_Breite);
        // Two buttons share the width of one field: (138 - 4) / 2 = 67, and 67 + 4 + 67 is 138
        // again.
        const int kb = (hier::Feld_Breite - 4) / 2;
        Platzieren(ende ? hier::F::E_neu_vor : hier::F::A_neu_vor, x + hier::Caption_Breite, y, kb,
                   hier::Feld_Höhe + 2);
        Platzieren(ende ? hier::F::E_neu_nach : hier::F::A_neu_nach, x + hier::Caption_Breite + kb + 4, y, kb,
                   hier::Feld_Höhe + 2);
        y += hier::Zeile + 4;
        Caption_Label(-1, QStringLiteral("Schacht und Haltung:"), x, y, hier::Caption_Breite);
        Platzieren(ende ? hier::F::E_Löschen : hier::F::A_Löschen, x + hier::Caption_Breite, y, hier::Feld_Breite,
                   hier::Feld_Höhe + 2);
    }

    // The section's column; gives the height it reaches.
    int Haltung_Spalte()
    {
        Kopf(QStringLiteral("Haltung"), 1);
        int y = hier::Oben;
        const int x = hier::Rand + hier::Spalte_Breite;
        Reihe(hier::F::aktueller_Strang, 1, y);
        Reihe(hier::F::Haltungsliste_Text, 1, y);
        {
            // Four buttons with three gaps of 2 fill the field's width: (138 - 6) / 4 = 33, and 4
            // * 33 + 6 = 138.
            const int b = (hier::Feld_Breite - 6) / 4;
            int bx = x + hier::Caption_Breite;
            for (Feld f : {hier::F::Anfang_Button, hier::F::Zurück_Button, hier::F::Vor_Button, hier::F::Ende_Button}) {
                Platzieren(f, bx, y, b, hier::Feld_Höhe + 2);
                bx += b + 2;
            }
            y += hier::Zeile + 2;
        }
        Reihe(hier::F::Beschreibung_Text, 1, y);
        Reihe(hier::F::Material_Text, 1, y);
        Reihe(hier::F::Nennweite_Text, 1, y);
        Reihe(hier::F::DN_Text, 1, y);
        Reihe(hier::F::WD_Text, 1, y);
        Reihe(hier::F::OD_Text, 1, y);
        Reihe(hier::F::Länge_Text, 1, y);
        Reihe(hier::F::Oberfläche_Aushub_Text, 1, y);
        Platzieren(hier::F::O_Aushub_Check, x + 20, y, hier::Spalte_Breite - 30);
        y += hier::Zeile;
        Reihe(hier::F::Oberfläche_Verfüllung_Text, 1, y);
        Platzieren(hier::F::O_Verfüllung_Check, x + 20, y, hier::Spalte_Breite - 30);
        y += hier::Zeile;
        Reihe(hier::F::Abdeckung_Text, 1, y);
        Reihe(hier::F::uB_Text, 1, y);
        Reihe(hier::F::Additionsbreite_Text, 1, y);
        Reihe(hier::F::Bodenverbesserung_Text, 1, y);
        Schalter(hier::F::Verbau_Check, 1, y, QStringLiteral("Verbau:"));
        Reihe(hier::F::Verbaudicke_Text, 1, y);
        Reihe(hier::F::Böschungswinkel_Text, 1, y);
        Reihe(hier::F::GB_Text, 1, y);
        Platzieren(hier::F::GB_Check, x + hier::Caption_Breite, y, hier::Feld_Breite);
        y += hier::Zeile;
        Reihe(hier::F::Bauteil, 1, y);
        Reihe(hier::F::Blattnummer, 1, y);
        Caption_Label(-1, QStringLiteral("Bodentransport und -deponie:"), x, y,
                      hier::Caption_Breite + hier::Feld_Breite);
        y += hier::Zeile;
        Platzieren(hier::F::DP_H_Check, x + 20, y, 100);
        Platzieren(hier::F::DP_H_Button, x + hier::Caption_Breite, y - 1, hier::Feld_Breite, hier::Feld_Höhe + 2);
        y += hier::Zeile + 2;
        for (Feld f :
             {hier::F::m_Schachttiefe_Text, hier::F::TR_Text, hier::F::AT_Text, hier::F::AB_Text, hier::F::GA_Text})
            Reihe(f, 1, y);
        return y;
    }

private:
    QLabel* Caption_Label(int n, const QString& text, int x, int y, int breite)
    {
        auto* l = new QLabel(text, &w_);
        l->setGeometry(x, y + 2, breite, hier::Feld_Höhe - 2);
        // Only a numbered caption is filed in labels_, where Anzeigen replaces its text and
        // tooltip with those of the model. A caption with -1 keeps the text given here. The page
        // is the label's parent and deletes it.
        if (n >= 0) w_.labels_[n] = l;
        return l;
    }

    void Platzieren(Feld f, int x, int y, int breite, int höhe = hier::Feld_Höhe)
    {
        const Feld_Entwurf& e = Entwurf(f);
        std::unique_ptr<Ole_Control> c;
        // The design's kind decides which control is made. A result returns without one, so its
        // place in controls_ stays empty and the loops over the fields have to skip it; Reihe
        // gives it a label instead.
        switch (e.art) {
        case Feld_Art::Text: c = std::make_unique<UVO_2013_Text_>(w_.entry_module_); break;
        case Feld_Art::Liste: c = std::make_unique<UVO_2013_List_>(w_.list_module_); break;
        case Feld_Art::Check: c = std::make_unique<UVO_2013_Check_>(w_.switch_module_); break;
        case Feld_Art::Knopf: c = std::make_unique<UVO_2013_Button_>(w_.switch_module_); break;
        case Feld_Art::Ergebnis: return;
        }
        const int16_t tab = tab_index_[static_cast<std::size_t>(f)];
        Control_Site* site = w_.Add_Control(std::move(c), w_.Platz(Feld_Name(f), x, y, breite, höhe, tab));
        Ole_Control* o = site->Object();
        // The site keeps the control; controls_ holds a plain pointer that is valid until
        // Remove_All. The field is registered under its enum number, the same number that
        // Feld_Verlassen, Feld_Betreten and Enter cast back to a Feld.
        w_.controls_[static_cast<std::size_t>(f)] = o;
        w_.Feld_Anmelden(o, static_cast<int>(f));
        Einstellen(o, e);
        site->Set_ToolTipText(QString::fromUtf8(e.tooltip));
    }

    // What a control takes from the field's design.
    static void Einstellen(Ole_Control* o, const Feld_Entwurf& e)
    {
        if (e.art == Feld_Art::Text) {
            auto* t = static_cast<UVO_2013_Text_*>(o);
            // Round marks the number fields and decides more than the rounding: it also turns on
            // the right alignment, the held focus and, together with a character set, the input
            // filter.
            t->Let_Round(e.Round);
            t->Let_NachKomma(e.NachKomma);
            t->Let_min(e.min);
            t->Let_max(e.max);
            t->Let_min_Range(e.min_Range);
            t->Let_max_Range(e.max_Range);
            t->Let_min_ShowMSG(false);
            t->Let_max_ShowMSG(false);
            t->Let_HoldFocusAfterRange(e.Round);
            t->Let_Range(QString::fromUtf8(e.Range));
            // An empty character set leaves the filter off. Range is dereferenced for this test,
            // so a text field's design must give a string, if only an empty one.
            t->Let_RangeFlag(e.Round && *e.Range != 0);
            t->Let_Locked(e.Locked);
            t->Let_MaxLength(e.MaxLength);
            if (e.Round) t->Let_Alignment(Entry_Enums::Alignment_Enum::Rechts);
        } else if (e.art == Feld_Art::Check) {
            static_cast<UVO_2013_Check_*>(o)->Let_Caption(QString::fromUtf8(e.check_caption));
        } else if (e.art == Feld_Art::Knopf) {
            static_cast<UVO_2013_Button_*>(o)->Let_Caption(QString::fromUtf8(e.check_caption));
        } else if (e.art == Feld_Art::Liste) {
            // The page's lists only choose: a typed text would be shown
            // without ever reaching the records.
            auto* l = static_cast<UVO_2013_List_*>(o);
            // The entries stay in the order in which they are added. The line chooser depends on
            // it, because its click passes on the position of the entry.
            l->Let_Sorted(false);
            l->Let_Locked(true);
            l->Let_Auto_LockedColor(true);
        }
    }

    // A caption and its field in one row of a column.
    void Reihe(Feld f, int spalte, int& y)
    {
        const int x = hier::Rand + spalte * hier::Spalte_Breite;
        const Feld_Entwurf& e = Entwurf(f);
        const bool ergebnis = e.art == Feld_Art::Ergebnis;
        // A result is short and right-aligned: its caption may reach further.
        const int cb = ergebnis ? hier::Caption_Breite + 50 : hier::Caption_Breite;
        if (e.label >= 0) Caption_Label(e.label, QString::fromUtf8(e.caption), x, y, cb);
        if (ergebnis) {
            auto* l = new Zahl_Label(&w_);
            l->setObjectName(Feld_Name(f));
            l->setGeometry(x + cb, y + 1, hier::Feld_Breite - 50, hier::Feld_Höhe - 2);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setContentsMargins(0, 0, 3, 0);
            w_.ergebnisse_[static_cast<std::size_t>(f)] = l;
        } else {
            Platzieren(f, x + hier::Caption_Breite, y, hier::Feld_Breite);
        }
        // y is the caller's running position, so a column is built just by the order of its calls.
        y += ergebnis ? hier::Ergebnis_Zeile : hier::Zeile;
    }

    // A caption and a switch in one row of a column.
    void Schalter(Feld f, int spalte, int& y, const QString& text, int label = -1)
    {
        const int x = hier::Rand + spalte * hier::Spalte_Breite;
        Caption_Label(label, text, x, y, hier::Caption_Breite);
        Platzieren(f, x + hier::Caption_Breite, y, hier::Spalte_Breite - hier::Caption_Breite - 6);
        y += hier::Zeile;
    }

    // A column's bold heading.
    void Kopf(const QString& text, int spalte)
    {
        QLabel* l = Caption_Label(-1, text, hier::Rand + spalte * hier::Spalte_Breite, 4, hier::Spalte_Breite - 20);
        l->setObjectName(QStringLiteral("Kopf_") + text);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

public:
    // A control placed with a tab position beyond those placed so far goes
    // to the end, and the later ones push it on: once every control is on
    // the page, the positions are given again from the first on, so that
    // each lands where the page's order puts it.
    void Tab_Ordnen()
    {
        // Fields without a control are left out and the numbers closed up: positions 0, 1 and 3
        // become 0, 1 and 2. The pairs sort by tab position first. This must run after the last
        // column, or controls placed later would miss the new numbering.
        std::vector<std::pair<int16_t, Feld>> folge;
        for (int k = 0; k < Feld_Anzahl; ++k)
            if (w_.controls_[static_cast<std::size_t>(k)])
                folge.emplace_back(tab_index_[static_cast<std::size_t>(k)], static_cast<Feld>(k));
        std::sort(folge.begin(), folge.end());
        int16_t tab = 0;
        for (const auto& [t, f] : folge)
            if (Control_Site* site = w_.controls_[static_cast<std::size_t>(f)]->Extender()) site->Set_TabIndex(tab++);
    }

private:
    Haltungsseite_Widget& w_;
    std::array<int16_t, Feld_Anzahl> tab_index_{};
};

void Haltungsseite_Widget::Aufbauen()
{
    Haltungsseite_Aufbau bau(*this);
    bau.Schacht_Spalte(false);
    bau.Schacht_Spalte(true);
    const int y = bau.Haltung_Spalte();
    bau.Tab_Ordnen();
    // The width is 20 + 3 * 326 = 998. Only the section's column reports its height, so a minimum
    // of 28 + 29 * 21 = 637 is kept beside it; with half a margin the page is at least 642 high.
    resize(hier::Rand * 2 + 3 * hier::Spalte_Breite, std::max(y, hier::Oben + 29 * hier::Zeile) + hier::Rand / 2);
}

void Haltungsseite_Widget::Verbinden()
{
    Fokus_Verfolgen();

    for (int k = 0; k < Feld_Anzahl; ++k) {
        const Feld f = static_cast<Feld>(k);
        Ole_Control* c = controls_[static_cast<std::size_t>(k)];
        if (!c) continue;
        switch (Entwurf(f).art) {
        case Feld_Art::Text:
        case Feld_Art::Liste: Enter_Verbinden(c, k); break;
        case Feld_Art::Check:
            connect(static_cast<UVO_2013_Check_*>(c), &Switch_Control::Click, this, [this, f, c] {
                // The user's click: the record takes 0 or 1 at the next transfer.
                seite_[f].Value = static_cast<int16_t>(static_cast<UVO_2013_Check_*>(c)->Value());
                // Noted as shown, since the box already displays this value; the next Anzeigen
                // then writes it only if the model has changed it in the meantime.
                gezeigt_[static_cast<std::size_t>(f)].Value = seite_[f].Value;
                // DP_H_Check just stores its value in the model; the other switches also start
                // their action.
                if (f != hier::F::DP_H_Check) aktionen_->Schalter_Click(f);
            });
            break;
        default: break;
        }
    }
    auto knopf = [this](Feld f, void (Haltungsseite_Steuerung::*handler)()) {
        connect(static_cast<UVO_2013_Button_*>(Control(f)), &Switch_Control::Click, this,
                [this, handler] { (steuerung_.get()->*handler)(); });
    };
    knopf(hier::F::Anfang_Button, &Haltungsseite_Steuerung::Anfang_Click);
    knopf(hier::F::Zurück_Button, &Haltungsseite_Steuerung::Zurück_Click);
    knopf(hier::F::Vor_Button, &Haltungsseite_Steuerung::Vor_Click);
    knopf(hier::F::Ende_Button, &Haltungsseite_Steuerung::Ende_Click);
    auto aktion = [this](Feld f, std::function<void()> handler) {
        connect(static_cast<UVO_2013_Button_*>(Control(f)), &Switch_Control::Click, this, std::move(handler));
    };
    aktion(hier::F::A_neu_vor, [this] { aktionen_->Einfügen_Click(Einfügen_Art::A_neu_vor); });
    aktion(hier::F::A_neu_nach, [this] { aktionen_->Einfügen_Click(Einfügen_Art::A_neu_nach); });
    aktion(hier::F::E_neu_vor, [this] { aktionen_->Einfügen_Click(Einfügen_Art::E_neu_vor); });
    aktion(hier::F::E_neu_nach, [this] { aktionen_->Einfügen_Click(Einfügen_Art::E_neu_nach); });
    aktion(hier::F::A_Löschen, [this] { aktionen_->Löschen_Click(Lösch_Seite::Anfang); });
    aktion(hier::F::E_Löschen, [this] { aktionen_->Löschen_Click(Lösch_Seite::Ende); });
    for (bool ende : {false, true})
        aktion(ende ? hier::F::E_Abmessungen : hier::F::A_Abmessungen, [this, ende] {
            // The corner is worked out at the click, because the window may have been moved since
            // the page was built.
            int32_t x = 0, y = 0;
            Knopf_Ecke(ende, x, y);
            aktionen_->Abmessungen_Click(ende, x, y);
        });

    auto* material = static_cast<UVO_2013_List_*>(Control(hier::F::Material_Text));
    // The list is filled anew at each opening. Material_OpenList runs first, then texts and
    // numbers are taken from two lists of the model in step, so both must have the same length.
    // The last call marks the entry that matches the field's current text.
    connect(material, &UVO_2013_List_::OpenList, this, [this, material] {
        aktionen_->Material_OpenList();
        material->Clear();
        for (qsizetype k = 0; k < seite_.Material_Einträge.size(); ++k)
            material->AddItem(seite_.Material_Einträge[k], seite_.Material_Daten[k], -1);
        material->Set_ListItem(seite_[hier::F::Material_Text].Text);
    });
    connect(material, &UVO_2013_List_::Click, this, [this](QString& item, int32_t& item_data, int32_t&) {
        aktionen_->Material_Click(item, item_data);
        // Choosing a material opens the way to the nominal widths: their list can be dropped down
        // from now on.
        static_cast<UVO_2013_List_*>(Control(hier::F::Nennweite_Text))->Let_Enabled_Down(true);
    });
    auto* nennweite = static_cast<UVO_2013_List_*>(Control(hier::F::Nennweite_Text));
    connect(nennweite, &UVO_2013_List_::OpenList, this, [this, nennweite] {
        aktionen_->Nennweite_OpenList();
        nennweite->Clear();
        for (qsizetype k = 0; k < seite_.Nennweite_Einträge.size(); ++k)
            nennweite->AddItem(seite_.Nennweite_Einträge[k], seite_.Nennweite_Daten[k], -1);
        nennweite->Set_ListItem(seite_[hier::F::Nennweite_Text].Text);
    });
    connect(nennweite, &UVO_2013_List_::Click, this,
            [this](QString& item, int32_t& item_data, int32_t&) { aktionen_->Nennweite_Click(item, item_data); });

    // Unlike the material list, this one marks its current entry by number rather than by text. A
    // negative Haltungsliste_Auswahl means that no entry is marked.
    auto* liste = static_cast<UVO_2013_List_*>(Control(hier::F::Haltungsliste_Text));
    connect(liste, &UVO_2013_List_::OpenList, this, [this, liste] {
        steuerung_->Haltungsliste_OpenList();
        liste->Clear();
        const QStringList& e = seite_.Haltungsliste_Einträge;
        for (qsizetype k = 0; k < e.size(); ++k) liste->AddItem(e[k], seite_.Haltungsliste_Daten[k], -1);
        if (seite_.Haltungsliste_Auswahl >= 0)
            liste->Set_ListItemData(seite_.Haltungsliste_Daten[seite_.Haltungsliste_Auswahl]);
    });
    connect(liste, &UVO_2013_List_::Click, this,
            [this](QString&, int32_t& item_data, int32_t&) { steuerung_->Haltungsliste_Click(item_data); });
    // This list has no OpenList handler: Strang_in_List fills it whenever the lines change. Its
    // click passes on the position in the list, not the entry's number.
    auto* strang = static_cast<UVO_2013_List_*>(Control(hier::F::aktueller_Strang));
    connect(strang, &UVO_2013_List_::Click, this,
            [this](QString&, int32_t&, int32_t& index) { steuerung_->aktueller_Strang_Click(index); });
}

// Feld::Anzahl stands for "no field of this page"; callers must test for it before they use the
// value as an index.
Feld Haltungsseite_Widget::Feld_Von(QWidget* w) const
{
    const int k = Feld_Nummer(w);
    return k == Kein_Feld ? Feld::Anzahl : static_cast<Feld>(k);
}

// Only texts and lists have a text to read. Switches, buttons and results give an empty string,
// just as a field without a control does.
QString Haltungsseite_Widget::Control_Text(Feld f) const
{
    Ole_Control* c = Control(f);
    if (!c) return QString();
    if (Entwurf(f).art == Feld_Art::Text) return static_cast<UVO_2013_Text_*>(c)->Text();
    if (Entwurf(f).art == Feld_Art::Liste) return static_cast<UVO_2013_List_*>(c)->Text();
    return QString();
}

// Seiten_Formular ---------------------------------------------------------------

bool Haltungsseite_Widget::Ist_Eingabe(int feld) const { return hier::Ist_Eingabe(static_cast<Feld>(feld)); }

// The typed text goes into the model and into gezeigt_ before the model handles the leaving.
// Anzeigen then writes only what that step changed: if "1,5" is typed and the model keeps it, the
// field is not touched; if the model makes it "1,500", the texts differ and the field is
// rewritten. An empty name tells the model that the focus went to none of the page's fields.
void Haltungsseite_Widget::Feld_Verlassen(int feld, int neu)
{
    const Feld a = static_cast<Feld>(feld);
    seite_[a].Text = Control_Text(a);
    gezeigt_[static_cast<std::size_t>(a)].Text = seite_[a].Text;
    steuerung_->Fokus_Austritt(a, neu == Kein_Feld ? QString() : Feld_Name(static_cast<Feld>(neu)));
    Anzeigen();
}

// Reads the control in the same way as on leaving, so that the model starts from what is really
// displayed; nothing is written back here.
void Haltungsseite_Widget::Feld_Betreten(int feld)
{
    const Feld n = static_cast<Feld>(feld);
    seite_[n].Text = Control_Text(n);
    gezeigt_[static_cast<std::size_t>(n)].Text = seite_[n].Text;
    steuerung_->Fokus_Eintritt(n);
}

void Haltungsseite_Widget::Enter(int feld, bool liste)
{
    const Feld f = static_cast<Feld>(feld);
    seite_[f].Text = Control_Text(f);
    steuerung_->Return_Press(f);
    // After Enter in a list the page is not written again from here.
    if (!liste) Anzeigen();
}

void Haltungsseite_Widget::Anzeigen()
{
    // Lives until the end of the method, so the protocol counts everything below as filling and
    // not as input, including the change of focus at the very end.
    Feld_Protokoll::Füllen füllen(protokoll_);
    int n = 0;
    for (int k = 0; k < Feld_Anzahl; ++k) {
        const Feld f = static_cast<Feld>(k);
        const Steuerelement& soll = seite_[f];
        Steuerelement& ist = gezeigt_[static_cast<std::size_t>(k)];
        // At the first run gezeigt_ does not yet describe the controls, which still carry their
        // design values, so everything is written regardless of the comparison.
        const bool alles = erstes_mal_;
        const Feld_Art art = Entwurf(f).art;
        if (art == Feld_Art::Ergebnis) {
            QLabel* l = ergebnisse_[static_cast<std::size_t>(k)];
            if (!l) continue;
            if (alles || soll.Text != ist.Text) l->setText(soll.Text), ++n;
            if (alles || soll.ToolTip != ist.ToolTip) l->setToolTip(soll.ToolTip), ++n;
            if (alles || soll.Visible != ist.Visible) l->setVisible(soll.Visible), ++n;
            // A changed colour matters only while the background is filled. When the filling is
            // switched on, the colour is written along with it, so one that changed unnoticed
            // before is caught up then.
            if (alles || soll.Deckend != ist.Deckend || (soll.Deckend && soll.Farbe != ist.Farbe)) {
                l->setAutoFillBackground(soll.Deckend);
                if (soll.Deckend) {
                    QPalette p = l->palette();
                    p.setColor(QPalette::Window, hier::Qt_Farbe(soll.Farbe));
                    l->setPalette(p);
                }
                ++n;
            }
            ist = soll;
            continue;
        }
        Ole_Control* c = controls_[static_cast<std::size_t>(k)];
        if (!c) continue;
        Control_Site* site = c->Extender();
        switch (art) {
        case Feld_Art::Text: {
            auto* t = static_cast<UVO_2013_Text_*>(c);
            if (alles || soll.Enabled != ist.Enabled) t->Let_Enabled(soll.Enabled), ++n;
            if (alles || soll.Text != ist.Text) t->Let_Text(soll.Text), ++n;
            if (alles || soll.Farbe != ist.Farbe) t->Let_Text_BackColor(soll.Farbe), ++n;
            break;
        }
        case Feld_Art::Liste: {
            auto* l = static_cast<UVO_2013_List_*>(c);
            if (alles || soll.Text != ist.Text) l->Let_Text(soll.Text), ++n;
            if (alles || soll.Farbe != ist.Farbe) l->Let_BackColor_Text(soll.Farbe), ++n;
            break;
        }
        case Feld_Art::Check: {
            auto* ch = static_cast<UVO_2013_Check_*>(c);
            // Only on or off counts: a change from 1 to -1 in the model does not touch the box.
            if (alles || (soll.Value != 0) != (ist.Value != 0)) ch->Let_Value(soll.Value != 0 ? 1 : 0), ++n;
            if (alles || soll.Enabled != ist.Enabled) ch->Let_Enabled(soll.Enabled), ++n;
            break;
        }
        case Feld_Art::Knopf: {
            auto* b = static_cast<UVO_2013_Button_*>(c);
            if (alles || soll.Enabled != ist.Enabled) b->Let_Enabled(soll.Enabled), ++n;
            break;
        }
        case Feld_Art::Ergebnis: break;
        }
        if (alles || soll.ToolTip != ist.ToolTip) site->Set_ToolTipText(soll.ToolTip), ++n;
        if (alles || soll.Visible != ist.Visible) site->Set_Visible(soll.Visible), ++n;
        ist = soll;
    }
    // Covers the numbered captions. The number is also the index into labels_gezeigt_, so a
    // design's label number has to stay below that array's size.
    for (auto& [index, label] : labels_) {
        const Beschriftung& soll = seite_.Label_(index);
        Beschriftung& ist = labels_gezeigt_[static_cast<std::size_t>(index)];
        if (erstes_mal_ || soll.Caption != ist.Caption) label->setText(soll.Caption), ++n;
        if (erstes_mal_ || soll.ToolTip != ist.ToolTip) label->setToolTip(soll.ToolTip), ++n;
        ist = soll;
    }
    erstes_mal_ = false;
    // The number of properties written in this run; a second run with an unchanged model gives 0.
    schreibvorgänge_ = n;
    Fokus_Wunsch_Erfüllen();
}

void Haltungsseite_Widget::Fokus_Wunsch_Erfüllen()
{
    // A value beyond its field's limit: the field takes the focus, as the
    // control would, while the filling still counts (no commit).
    if (seite_.Fokus_Wunsch == Feld::Anzahl) return;
    const Feld f = seite_.Fokus_Wunsch;
    // Cleared before the focus moves: SetFocus can make the old field run Feld_Verlassen, which
    // calls Anzeigen and comes back here, and the same wish would be carried out again. On a
    // hidden page or for a disabled field the wish is dropped, not kept for later.
    seite_.Fokus_Wunsch = Feld::Anzahl;
    if (isVisible() && Control(f)->isEnabled()) Control(f)->Extender()->SetFocus();
}

void Haltungsseite_Widget::Strang_in_List()
{
    auto* l = static_cast<UVO_2013_List_*>(Control(hier::F::aktueller_Strang));
    l->Clear();
    // Lines count from 1, and each entry carries its line's number, by which the current one is
    // selected. With Current_Strang below 1 nothing is selected.
    for (int32_t n = 1; n <= projekt_.Strang_Anzahl(); ++n) l->AddItem(Str_Trim(projekt_.Strang(n).Bezeichnung), n, -1);
    if (projekt_.Current_Strang >= 1) l->Set_ListItemData(projekt_.Current_Strang);
    // The list's text goes into both states, so that the next Anzeigen does not put the former
    // line's name back.
    seite_[hier::F::aktueller_Strang].Text = l->Text();
    gezeigt_[static_cast<std::size_t>(hier::F::aktueller_Strang)].Text = l->Text();
}

// Haltungsseite_Fenster ---------------------------------------------------------

void Haltungsseite_Widget::Set_Values()
{
    if (zeigen_) zeigen_();
}

// The page is a form of its own inside the main window: the tab order is
// its own controls', not those of the window around it, which knows none of
// them.
bool Haltungsseite_Widget::Set_Focus_Safe(Feld f)
{
    // True only if f itself got the focus. A disabled or hidden field sends the focus on to the
    // next one and gives false; a field without a control gives false and moves nothing.
    Ole_Control* c = Control(f);
    if (!c) return false;
    const Fokus_Eintrag e = Focus_Entry(c);
    if (e.Enabled && e.Visible) {
        c->Extender()->SetFocus();
        return true;
    }
    Nächstes_Feld();
    return false;
}

void Haltungsseite_Widget::Next_Focus() { Nächstes_Feld(); }

bool Haltungsseite_Widget::Fokus_Abgeben(int feld)
{
    // The target follows from the model's states, not the controls'. Without a target, or with one
    // that is hidden or still disabled after the step below, the base class decides.
    const Feld ziel = feld == Kein_Feld ? Feld::Anzahl : Fokus_Nach_Sperre(seite_, static_cast<Feld>(feld));
    Ole_Control* c = ziel == Feld::Anzahl ? nullptr : Control(ziel);
    if (!c || !c->isVisibleTo(this)) return Seiten_Formular::Fokus_Abgeben(feld);
    // The hand-off runs while Anzeigen writes the model's states: a button
    // the model enables may not have been written yet.
    if (!c->isEnabled() && seite_[ziel].Enabled && Entwurf(ziel).art == Feld_Art::Knopf) {
        // Only buttons are enabled ahead of time. gezeigt_ is brought along, so Anzeigen does not
        // enable the button a second time when its turn comes.
        static_cast<UVO_2013_Button_*>(c)->Let_Enabled(true);
        gezeigt_[static_cast<std::size_t>(ziel)].Enabled = true;
    }
    if (!c->isEnabled()) return Seiten_Formular::Fokus_Abgeben(feld);
    c->Extender()->SetFocus();
    return true;
}

QString Haltungsseite_Widget::Active_Control() const
{
    const Feld f = Feld_Von(QApplication::focusWidget());
    return f == Feld::Anzahl ? QString() : Feld_Name(f);
}

bool Haltungsseite_Widget::Is_Visible(Feld f) const { return Control(f) && Control(f)->isVisible(); }

void Haltungsseite_Widget::Focus_Later(Feld f)
{
    // Stored before the timer is set, because the callback reads the field from here. A second
    // call simply replaces the first wish.
    focus_control_ = f;
    set_controll_->Setzen(Control(f));
}

void Haltungsseite_Widget::Modell_Zeigen() { Anzeigen(); }

// Abmessungen_Anzeige -----------------------------------------------------------

void Haltungsseite_Widget::Knopf_Ecke(bool ende, int32_t& x, int32_t& y)
{
    // The button's top-right corner on the screen, 2 pixels to the left.
    QWidget* knopf = Control(ende ? hier::F::E_Abmessungen : hier::F::A_Abmessungen);
    const QPoint ecke = knopf->mapToGlobal(QPoint(knopf->width(), 0));
    const Screen_Scale& scale = Environment().Scale;
    // Screen pixels become twips, the unit in which Platzieren expects its position: a corner at
    // pixel 502 gives 500, which is 7500 at 15 twips to the pixel.
    x = static_cast<int32_t>(std::lround(scale.Twips_X(ecke.x() - 2)));
    y = static_cast<int32_t>(std::lround(scale.Twips_Y(ecke.y())));
}

void Haltungsseite_Widget::Abmessungen_Zeigen(Abmessungen_Modell& modell, int32_t x, int32_t y)
{
    // The form lives only for this call, and the user's input and the outcome remain in modell.
    // Platzieren has to follow the constructor, which may have restored a stored position, and
    // Hilfe must be set before Zeigen, which returns only when the dialog is hidden. The owner is
    // the window around the page, not the page itself.
    Abmessungen_Form form(modell, Environment(), dienste_, window());
    form.Hilfe = Hilfe;
    form.Platzieren(x, y);
    form.Zeigen();
}
