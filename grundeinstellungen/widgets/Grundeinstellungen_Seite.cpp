/*
 * Puts the project-wide settings on a page of three columns and carries them between the user, a
 * Grundeinstellungen model and the project document. An inner form holds the controls: it passes
 * user events to the model and then copies the changed states back, guarded by the model's Stand
 * counter. The page class around it answers what the model asks of the project and of a window,
 * forwarding to document, session, dialogs and grids. Document signals lead back into the page,
 * above all when the records are replaced. Code that changes a model state directly must raise
 * Stand before showing.
 */
#include "grundeinstellungen/widgets/Grundeinstellungen_Seite.h"

#include <functional>

#include "common/Dateidialog.h"
#include "common/Dateien.h"
#include "common/Registry.h"
#include "common/Shell.h"
#include "common/Umgebung.h"
#include "common/widgets/Datei_Dialoge.h"
#include "common/widgets/Fokus.h"
#include "controls/display/line/UVO_2013_Line.h"
#include "controls/entry/Entry_Module.h"
#include "controls/entry/list/UVO_2013_List.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/Switch_Module.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "controls/switch/check/UVO_2013_Check.h"
#include "grid/Grid_Registry.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "hosting/Control_Site.h"
#include "editor/widgets/Seiten_Formular.h"
#include "grundeinstellungen/INGRADA_Verzeichnis.h"
#include "grundeinstellungen/widgets/Seite1_Steuerelemente.h"
#include "calc/Projekt_Sitzung.h"
#include "editor/Haltungsseite_Rechnung.h"
#include "project/Projekt_Dokument.h"
#include "strangimport/widgets/Strang_Import_Fenster.h"
#include "platform/Shell_Start.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {
namespace hier {

// Pixels from one row to the next: the field height of 20 and 2 free.
constexpr int Zeile = 22;
constexpr int Feld_Höhe = 20;
// The soil-disposal column: its place, its switches' and shares' widths.
constexpr int Rechts_X = 634;
constexpr int DP_Schalter_Breite = 240;
constexpr int DP_Prozent_Breite = 56;

}  // namespace hier
}  // namespace

// The page's controls in the page's tab order, a form of its own inside the
// main window.
class Grundeinstellungen_Widget : public Seiten_Formular {
public:
    // Aufbauen comes first because Verbinden uses the line list and the buttons without null
    // checks. The model is borrowed and must outlive this form.
    Grundeinstellungen_Widget(Grundeinstellungen& modell, Feld_Protokoll& protokoll, Control_Environment env)
        : Seiten_Formular(QStringLiteral("Grundeinstellungen"), env), m_(modell), protokoll_(protokoll)
    {
        Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
        Set_BackColor(Ole_RGB(240, 240, 240));
        Aufbauen();
        Verbinden();
    }

    ~Grundeinstellungen_Widget() override
    {
        // Cut before the controls are removed: their removal can move the focus, and a focus
        // handler would then ask for fields that are already gone.
        disconnect(qApp, nullptr, this, nullptr);
        Remove_All();
    }

    // Null for a field this page has not placed. Callers must not pass GF::Anzahl, the value for
    // no field, since f is used directly as an array index.
    Ole_Control* Control(GF f) const { return controls_[static_cast<std::size_t>(f)]; }
    Grid_Control* Grid() const { return grid_; }

    GF Feld_Von(QWidget* w) const
    {
        const int k = Feld_Nummer(w);
        return k == Kein_Feld ? GF::Anzahl : static_cast<GF>(k);
    }

    // Reads what stands in the control at this moment, which during typing differs from the
    // model's text. Switches and buttons have no text here and give an empty string.
    QString Control_Text(GF f) const
    {
        Ole_Control* c = Control(f);
        if (!c) return QString();
        if (Entwurf(f).art == GF_Art::Text) return static_cast<UVO_2013_Text_*>(c)->Text();
        if (Entwurf(f).art == GF_Art::Liste) return static_cast<UVO_2013_List_*>(c)->Text();
        return QString();
    }

    // Compares the model's states with gezeigt_, the copy of what was last shown, and writes only
    // the properties that differ. The copy is used instead of the controls, so a control changed
    // by other means must have its copy adjusted, as Feld_Verlassen does.
    void Anzeigen()
    {
        // Cheap way out for the many calls after events that changed nothing: with Stand 7 shown
        // and still 7 in the model nothing is compared; at 8 each field is.
        if (gezeigter_stand_ == m_.Stand && !erstes_mal_) return;
        // Stays in force until the method returns and so covers each write to a control below.
        Feld_Protokoll::Füllen füllen(protokoll_);
        for (int k = 0; k < GF_Anzahl; ++k) {
            const GF f = static_cast<GF>(k);
            Ole_Control* c = controls_[static_cast<std::size_t>(k)];
            if (!c) continue;
            const Steuerelement& soll = m_[f];
            Steuerelement& ist = gezeigt_[static_cast<std::size_t>(k)];
            // On the first pass the copies hold defaults that no control was given, so everything
            // is written regardless of the comparison.
            const bool alles = erstes_mal_;
            switch (Entwurf(f).art) {
            case GF_Art::Text: {
                auto* t = static_cast<UVO_2013_Text_*>(c);
                if (alles || soll.Enabled != ist.Enabled) t->Let_Enabled(soll.Enabled);
                if (alles || soll.Text != ist.Text) t->Let_Text(soll.Text);
                if (alles || soll.Farbe != ist.Farbe) t->Let_Text_BackColor(soll.Farbe);
                break;
            }
            case GF_Art::Liste: {
                auto* l = static_cast<UVO_2013_List_*>(c);
                if (alles || soll.Text != ist.Text) l->Let_Text(soll.Text);
                if (alles || soll.Enabled != ist.Enabled) l->Let_Enabled(soll.Enabled);
                break;
            }
            case GF_Art::Check: {
                auto* ch = static_cast<UVO_2013_Check_*>(c);
                // The control is given 0 or 1, whatever non-zero value the model uses for on.
                if (alles || soll.Value != ist.Value) ch->Let_Value(soll.Value != 0 ? 1 : 0);
                if (alles || soll.Enabled != ist.Enabled) ch->Let_Enabled(soll.Enabled);
                break;
            }
            case GF_Art::Knopf: {
                auto* b = static_cast<UVO_2013_Button_*>(c);
                if (alles || soll.Enabled != ist.Enabled) b->Let_Enabled(soll.Enabled);
                break;
            }
            }
            if (alles || soll.ToolTip != ist.ToolTip) c->Extender()->Set_ToolTipText(soll.ToolTip);
            // Kept as the base of the next comparison, after the control has taken all differing
            // properties.
            ist = soll;
        }
        // Labels have no copy in gezeigt_, so their tooltip is compared with the one the label
        // itself holds.
        for (auto it = labels_.cbegin(); it != labels_.cend(); ++it) {
            const Beschriftung& b = m_.Label_(it.key());
            if (it.value()->toolTip() != b.ToolTip) it.value()->setToolTip(b.ToolTip);
        }
        erstes_mal_ = false;
        gezeigter_stand_ = m_.Stand;
    }

    // The field that had the focus commits, and keeps its new text.
    void Offene_Eingabe_Übernehmen() { Eingabe_Festhalten(); }

protected:
    // The cast selects the static overload for GF; with a plain int the call would come back to
    // this method.
    bool Ist_Eingabe(int feld) const override { return Ist_Eingabe(static_cast<GF>(feld)); }
    // Commits a field when the focus leaves it. Say 100 is shown, 250 is typed and the model goes
    // back to 100: compared with the old copy nothing would differ and 250 would stay visible.
    // With the copy set to 250 first, Anzeigen sees the difference and writes 100.
    void Feld_Verlassen(int feld, int) override
    {
        const GF a = static_cast<GF>(feld);
        // The control shows what was typed: a text the commit puts in its
        // place (a bound, a corrected mask) is shown even when it equals the
        // one shown before the typing.
        gezeigt_[static_cast<std::size_t>(a)].Text = Control_Text(a);
        m_.Fokus_Austritt(a, Control_Text(a));
        Anzeigen();
    }
    // Hands the model the text as it stands on entry, before the user types.
    void Feld_Betreten(int feld) override
    {
        m_.Fokus_Eintritt(static_cast<GF>(feld), Control_Text(static_cast<GF>(feld)));
    }
    void Enter(int feld, bool liste) override
    {
        m_.Return_Press(static_cast<GF>(feld));
        if (!liste) Anzeigen();
    }
    // The line list's buttons: ▲ at the first line and ▼ at the last hand
    // the keys to the other arrow, else (and "löschen" down to one line) to
    // the line list, never to "neu" or "löschen" beside them.
    bool Fokus_Abgeben(int feld) override
    {
        const GF f = feld == Kein_Feld ? GF::Anzahl : static_cast<GF>(feld);
        if (f != GF::Up_Button && f != GF::Down_Button && f != GF::Strang_löschen)
            return Seiten_Formular::Fokus_Abgeben(feld);
        // Strang_löschen has no partner arrow, so null sends it straight to the line list.
        // Up_Button hands to Down_Button and the reverse; when the list has no room to move either
        // way and the partner is disabled too, the line list takes the keys.
        Ole_Control* pfeil =
            f == GF::Strang_löschen ? nullptr : Control(f == GF::Up_Button ? GF::Down_Button : GF::Up_Button);
        // Visibility is asked relative to this form, so the answer does not depend on whether the
        // page itself is showing just now.
        if (pfeil && pfeil->isEnabled() && pfeil->isVisibleTo(this))
            pfeil->Extender()->SetFocus();
        else
            grid_->Table()->setFocus(Qt::OtherFocusReason);
        return true;
    }

    // Catches keys of the line list and all input to the mask field that has to pass the mask
    // rules. Returning true keeps the event from the widget; everything else goes on to the base
    // class.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && grid_ && watched == grid_->Table()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Insert || key == Qt::Key_Delete) {
                // The model expects 45 for Insert and 46 for Delete, not Qt's key values.
                m_.Key_Down(key == Qt::Key_Insert ? 45 : 46);
                Anzeigen();
                return true;
            }
        }
        // The mask field: typed, pasted and dropped characters through its rules.
        if (maske_edit_ && watched == maske_edit_) {
            if (event->type() == QEvent::KeyPress) {
                auto* k = static_cast<QKeyEvent*>(event);
                if (k->matches(QKeySequence::Paste)) {
                    Maske_Einfügen(QGuiApplication::clipboard()->text());
                    return true;
                }
                const QString t = k->text();
                // Takes one printable character typed without Ctrl or Alt. Backspace, arrows and
                // shortcuts fall through to the line edit's own handling.
                if (t.size() == 1 && t[0].isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                    Maske_Einfügen(t);
                    return true;
                }
            }
            if (event->type() == QEvent::Drop) {
                auto* d = static_cast<QDropEvent*>(event);
                // Dropped text takes the same way as pasted text. The event is consumed even when
                // it brings no data, so the line edit cannot insert anything itself.
                if (d->mimeData()) Maske_Einfügen(d->mimeData()->text());
                d->acceptProposedAction();
                return true;
            }
            // The X selection pasted by the middle button.
            if ((event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress) &&
                static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
                return true;
        }
        return Seiten_Formular::eventFilter(watched, event);
    }

private:
    // Runs text through OZ_Masken_Einfügen and puts the result into the line edit. Typing, pasting
    // and dropping all meet here, which keeps the field to one set of rules.
    void Maske_Einfügen(const QString& text)
    {
        // After Ctrl+A or Shift+Home the cursor stands at the selection's
        // end: the rules look at its start.
        const bool markiert = maske_edit_->hasSelectedText();
        // Qt gives -1 as selection start when nothing is selected, so the cursor position is used
        // then, with a length of 0 for the part to replace.
        const int anfang = markiert ? maske_edit_->selectionStart() : maske_edit_->cursorPosition();
        const OZ_Masken_Stand neu =
            OZ_Masken_Einfügen(maske_edit_->text(), anfang, markiert ? maske_edit_->selectionLength() : 0, text);
        // Nothing taken: the selection stays.
        if (neu.text == maske_edit_->text() && neu.cursor == anfang) return;
        // setText drops the selection and moves the cursor to the end, so the cursor is set
        // afterwards. Typing a character over an equal one leaves the text alone but moves the
        // cursor, and therefore gets here too.
        maske_edit_->setText(neu.text);
        maske_edit_->setCursorPosition(neu.cursor);
    }

    // Texts and lists are committed when they are left; switches and buttons act on their click
    // and do not count as input.
    static bool Ist_Eingabe(GF f)
    {
        const GF_Art a = Entwurf(f).art;
        return a == GF_Art::Text || a == GF_Art::Liste;
    }

    // The three columns; the tab positions follow the input order.
    void Aufbauen()
    {
        int16_t tab = 0;
        // Filled before the columns are built, as Platzieren reads a field's position from here.
        for (GF f : GF_Tab_Reihenfolge()) tab_index_[static_cast<std::size_t>(f)] = tab++;
        // The columns do not depend on each other's height; each starts at the top and gives back
        // the y it reached.
        const int unten_links = Stränge_Und_Ausschreibung();
        const int unten_mitte = Standardwerte();
        const int y = Deponie_Spalte();
        // The width is 634 + 240 + 56 + 12 = 942. The height follows the longest column: the left
        // one reaches 564, the others 424 and 384, so the form becomes 574 high.
        resize(hier::Rechts_X + hier::DP_Schalter_Breite + hier::DP_Prozent_Breite + 12,
               std::max({y, unten_links, unten_mitte}) + 10);
        // Placed column by column, a control's tab position made room for
        // the ones placed before it and was cut to their count: given again
        // from the first, each takes its own place and keeps it.
        for (GF f : GF_Tab_Reihenfolge())
            if (Ole_Control* c = Control(f)) c->Extender()->Set_TabIndex(tab_index_[static_cast<std::size_t>(f)]);
        // The line list, no control of the form, stands before its buttons:
        // Tab leaves it for "neu", Shift+Tab from "neu" comes back to it.
        QWidget::setTabOrder(Control(GF::S_Frost_Text), grid_->Table());
        // The rules act on the line edit inside the control, so that one is looked up. If none is
        // found the pointer stays null and the event filter passes the field by.
        if (auto* t = qobject_cast<UVO_2013_Text_*>(Control(GF::DA11_OZ_Maske)))
            maske_edit_ = t->findChild<QLineEdit*>();
        // The context menu would offer a paste that does not go through Maske_Einfügen.
        if (maske_edit_) maske_edit_->setContextMenuPolicy(Qt::NoContextMenu);
    }

    // Left: the line list with its buttons, below it the tender settings and
    // the INGRADA folder. Gives the height it reaches.
    int Stränge_Und_Ausschreibung()
    {
        const int lx = 10;
        Linie(QStringLiteral("Stränge"), lx, 6, 290);
        // Created with this form as its Qt parent, which owns it. It is not added through
        // Add_Control and has no GF value, hence its separate handling for tab order, focus and
        // keys.
        grid_ = new Grid_Control(m_.Strang_List(), this);
        grid_->setObjectName(QStringLiteral("Strang_List"));
        grid_->setGeometry(lx, 30, 258, 262);
        Platzieren(GF::Up_Button, lx + 264, 30, 26, 26);
        Platzieren(GF::Down_Button, lx + 264, 60, 26, 26);
        // Replaces the caption Platzieren has just set from the field table, so it has to come
        // after the placing.
        static_cast<UVO_2013_Button_*>(Control(GF::Up_Button))->Let_Caption(QStringLiteral("▲"));
        static_cast<UVO_2013_Button_*>(Control(GF::Down_Button))->Let_Caption(QStringLiteral("▼"));
        Platzieren(GF::Strang_neu, lx, 298, 84, 24);
        Platzieren(GF::Strang_löschen, lx + 87, 298, 84, 24);
        Platzieren(GF::Strang_einfügen, lx + 174, 298, 84, 24);

        // Below it: the tender settings and the INGRADA folder.
        int y = 334;
        Linie(QStringLiteral("GAEB / DA11"), lx, y, 290);
        y += 24;
        Caption_Label(Entwurf(GF::D83_Datei).label, QStringLiteral("D83-Referenz-Datei:"), lx, y, 140);
        y += hier::Zeile - 2;
        Platzieren(GF::D83_Datei, lx, y, 200);
        // Buttons beside a field start 1 pixel higher and are 2 taller, which centres them on the
        // field.
        Platzieren(GF::D83_Datei_get, lx + 204, y - 1, 26, hier::Feld_Höhe + 2);
        Platzieren(GF::D83_Datei_Refresh, lx + 234, y - 1, 56, hier::Feld_Höhe + 2);
        static_cast<UVO_2013_Button_*>(Control(GF::D83_Datei_Refresh))->Let_Caption(QStringLiteral("neu"));
        y += hier::Zeile + 4;
        for (auto [feld, knopf] : {std::pair{GF::DA11_Auftrag, GF::DA11_Auftrag_get},
                                   std::pair{GF::DA11_Überschrift, GF::DA11_Überschrift_get},
                                   std::pair{GF::DA11_OZ_Maske, GF::DA11_OZ_Maske_get}}) {
            const GF_Entwurf& e = Entwurf(feld);
            Caption_Label(e.label, QString::fromUtf8(e.caption), lx, y, 152);
            // The heading holds up to 51 characters: a row of its own.
            const bool lang = feld == GF::DA11_Überschrift;
            // For the heading the caption keeps its line and the field goes 20 pixels below it,
            // from 10 to 240. The two short fields stay beside their caption, from 162 to 240. All
            // three end 4 pixels before their button at 244.
            if (lang) y += hier::Zeile - 2;
            // The button as wide as "neu" above it, so "aus D83" stands whole in it.
            Platzieren(feld, lang ? lx : lx + 152, y, lang ? 230 : 78);
            Platzieren(knopf, lx + 234, y - 1, 56, hier::Feld_Höhe + 2);
            y += hier::Zeile;
        }
        y += 8;
        Linie(QStringLiteral("INGRADA"), lx, y, 290);
        y += 24;
        // Entered under label number 48, by which Anzeigen asks the model for this caption's
        // tooltip.
        Caption_Label(48, QStringLiteral("DB-Verzeichnis:"), lx, y, 140);
        y += hier::Zeile - 2;
        Platzieren(GF::INGRADA_Dir_Text, lx, y, 180);
        Platzieren(GF::INGRADA_Dir_Get, lx + 184, y - 1, 26, hier::Feld_Höhe + 2);
        Platzieren(GF::INGRADA_Dir_Delete, lx + 214, y - 1, 76, hier::Feld_Höhe + 2);
        return y + hier::Zeile;
    }

    // Middle: the project defaults. Gives the height it reaches.
    int Standardwerte()
    {
        // The column runs from 318 over 214 for captions and 80 for fields to 612, which leaves 22
        // pixels before the right column at 634.
        const int mx = 318, cb = 214, fb = 80;
        int y = 6;
        Linie(QStringLiteral("VOB - Teil C"), mx, y, cb + fb);
        y += 24;
        Platzieren(GF::VOB_Berechnung, mx, y, cb + fb);
        y += hier::Zeile + 8;
        Linie(QStringLiteral("Haltungen-Standardwerte"), mx, y, cb + fb);
        y += 24;
        // No step of y is needed here: Reihe takes it by reference and moves it on itself.
        for (GF f : {GF::Vorgabe_SA_Text, GF::Vorgabe_SA_Verfüllung_Text, GF::Vorgabe_AD_Text, GF::Vorgabe_BW_Text,
                     GF::Vorgabe_VD_Text, GF::Vorgabe_AW_Text})
            Reihe(f, mx, y, cb, fb);
        Platzieren(GF::uB_Check, mx, y, cb + fb);
        y += hier::Zeile + 8;
        Linie(QStringLiteral("Schacht-Standardwerte"), mx, y, cb + fb);
        y += 24;
        for (GF f : {GF::S_WD_Text, GF::S_AR_Text, GF::S_VD_Text, GF::S_zT_Text, GF::S_BW_Text, GF::S_Sauber_Text,
                     GF::S_Frost_Text})
            Reihe(f, mx, y, cb, fb);
        return y;
    }

    // Right: soil disposal. Gives the height it reaches.
    int Deponie_Spalte()
    {
        const int rx = hier::Rechts_X, sb = hier::DP_Schalter_Breite, pb = hier::DP_Prozent_Breite;
        int y = 6;
        Linie(QStringLiteral("Bodentransport und -deponie"), rx, y, sb + pb);
        y += 24;
        Platzieren(GF::DP_Berechnung, rx, y, sb + pb);
        y += hier::Zeile + 4;
        Linie(QStringLiteral("Gesamt-Aushubmassen"), rx, y, sb + pb);
        y += 24;
        Platzieren(GF::DP_GA, rx, y, sb);
        Platzieren(GF::DP_GA_Prozent, rx + sb, y, pb);
        y += hier::Zeile + 4;
        Linie(QStringLiteral("Teil-Aushubmassen"), rx, y, sb + pb);
        y += 24;
        Platzieren(GF::DP_TM, rx, y, sb + pb);
        y += hier::Zeile + 4;
        // The switch is indented by 12 and narrowed by the same amount, so it ends at 874 where
        // the percentage column begins, like the switch for the total above. The lambda also moves
        // y to the next row.
        auto dp_zeile = [&](GF s, GF p) {
            Platzieren(s, rx + 12, y, sb - 12);
            Platzieren(p, rx + sb, y, pb);
            y += hier::Zeile;
        };
        Linie(QStringLiteral("Teilmassen Haltungsbereich"), rx, y, sb + pb);
        y += 24;
        dp_zeile(GF::DP_SA, GF::DP_SA_Prozent);
        dp_zeile(GF::DP_HV, GF::DP_HV_Prozent);
        dp_zeile(GF::DP_LZ, GF::DP_LZ_Prozent);
        dp_zeile(GF::DP_BV, GF::DP_BV_Prozent);
        y += 4;
        Linie(QStringLiteral("Teilmassen Schachtbereich"), rx, y, sb + pb);
        y += 24;
        dp_zeile(GF::DP_S_SA, GF::DP_S_SA_Prozent);
        dp_zeile(GF::DP_S_AS, GF::DP_S_AS_Prozent);
        dp_zeile(GF::DP_S_SS, GF::DP_S_SS_Prozent);
        dp_zeile(GF::DP_S_FS, GF::DP_S_FS_Prozent);
        return y;
    }

    // Creates a caption owned by the form and, if its number is not negative, enters it in labels_
    // so that Anzeigen keeps its tooltip current. The 2 pixels added to y bring the text level
    // with the field beside it.
    QLabel* Caption_Label(int label, const QString& text, int x, int y, int breite)
    {
        auto* l = new QLabel(text, this);
        l->setGeometry(x, y + 2, breite, hier::Feld_Höhe - 2);
        if (label >= 0) labels_.insert(label, l);
        return l;
    }

    // A captioned line over a group.
    void Linie(const QString& text, int x, int y, int breite)
    {
        // The running number gives each line a name of its own. The geometry is set again in
        // pixels below, so the line stands exactly where the layout puts it.
        const Site_Host::Placement p = Platz(QStringLiteral("Linie_") + QString::number(linien_++), x, y, breite, 20);
        Gruppen_Linie(*this, p, text)->setGeometry(x, y, breite, 20);
    }

    // Creates the control that fits the field's kind, hosts it, and registers it for lookup and
    // for the base class's field tracking. To be called once per field: a second call would
    // overwrite the pointer to the first control.
    void Platzieren(GF f, int x, int y, int breite, int höhe = hier::Feld_Höhe)
    {
        const GF_Entwurf& e = Entwurf(f);
        std::unique_ptr<Ole_Control> c;
        switch (e.art) {
        case GF_Art::Text: c = std::make_unique<UVO_2013_Text_>(entry_module_); break;
        case GF_Art::Liste: c = std::make_unique<UVO_2013_List_>(list_module_); break;
        case GF_Art::Check: c = std::make_unique<UVO_2013_Check_>(switch_module_); break;
        case GF_Art::Knopf: c = std::make_unique<UVO_2013_Button_>(switch_module_); break;
        }
        Control_Site* site =
            Add_Control(std::move(c), Platz(GF_Name(f), x, y, breite, höhe, tab_index_[static_cast<std::size_t>(f)]));
        // The unique_ptr was moved into the host and is empty now, so the control is fetched back
        // from its site. The pointer stored next is borrowed.
        Ole_Control* o = site->Object();
        controls_[static_cast<std::size_t>(f)] = o;
        // The base class reports focus and Enter by plain number; it is the GF value, so the
        // overrides can cast it back.
        Feld_Anmelden(o, static_cast<int>(f));
        if (e.art == GF_Art::Text) {
            Eingabe_Regeln(*static_cast<UVO_2013_Text_*>(o), e);
        } else if (e.art == GF_Art::Check) {
            static_cast<UVO_2013_Check_*>(o)->Let_Caption(QString::fromUtf8(e.caption));
        } else if (e.art == GF_Art::Knopf) {
            static_cast<UVO_2013_Button_*>(o)->Let_Caption(QString::fromUtf8(e.caption));
        } else {
            auto* l = static_cast<UVO_2013_List_*>(o);
            // Sorting is off to keep the entries in the order AW_Einträge gives them.
            l->Let_Sorted(false);
            l->Let_Locked(true);
            for (const QString& s : Grundeinstellungen::AW_Einträge()) l->AddItem(s, 0, -1);
        }
        // Holds until the first Anzeigen, which replaces it with the tooltip from the model's
        // state.
        site->Set_ToolTipText(QString::fromUtf8(e.tooltip));
    }

    // A caption and its field in one row.
    void Reihe(GF f, int x, int& y, int cb, int fb)
    {
        const GF_Entwurf& e = Entwurf(f);
        Caption_Label(e.label, QString::fromUtf8(e.caption), x, y, cb);
        Platzieren(f, x + cb, y, fb);
        y += hier::Zeile;
    }

    // Joins control events to the model. Nearly all handlers follow one pattern: call the model,
    // then Anzeigen, because one action may change the state of other fields as well.
    void Verbinden()
    {
        Fokus_Verfolgen();
        // Lets eventFilter see Insert and Delete before the table does.
        grid_->Table()->installEventFilter(this);

        for (int k = 0; k < GF_Anzahl; ++k) {
            const GF f = static_cast<GF>(k);
            Ole_Control* c = controls_[static_cast<std::size_t>(k)];
            if (!c) continue;
            switch (Entwurf(f).art) {
            // Text fields need only Enter here; their value is committed in Feld_Verlassen when
            // the focus goes.
            case GF_Art::Text: Enter_Verbinden(c, k); break;
            case GF_Art::Liste: {
                auto* l = static_cast<UVO_2013_List_*>(c);
                Enter_Verbinden(l, k);
                connect(l, &UVO_2013_List_::Click, this, [this](QString& text, int32_t&, int32_t&) {
                    m_.AW_Click(text);
                    Anzeigen();
                });
                break;
            }
            case GF_Art::Check:
                connect(static_cast<UVO_2013_Check_*>(c), &Switch_Control::Click, this, [this, f, c] {
                    m_.Check_Click(f, static_cast<int16_t>(static_cast<UVO_2013_Check_*>(c)->Value()));
                    Anzeigen();
                });
                break;
            // Buttons are connected one by one below, as each calls a different method of the
            // model.
            case GF_Art::Knopf: break;
            }
        }
        // The bound callable holds the model's address, so the model has to live until this form
        // is gone; the page's destructor deletes the form while the model still exists.
        auto knopf = [this](GF f, void (Grundeinstellungen::*handler)()) {
            // Bound into a plain callable first: the sanitizer build reports a
            // call through a member pointer held in the slot's closure as a
            // stack underflow.
            std::function<void()> handeln = std::bind(handler, &m_);
            connect(static_cast<UVO_2013_Button_*>(Control(f)), &Switch_Control::Click, this,
                    [this, handeln = std::move(handeln)] {
                        handeln();
                        Anzeigen();
                    });
        };
        knopf(GF::Strang_neu, &Grundeinstellungen::Strang_neu_Click);
        knopf(GF::Strang_löschen, &Grundeinstellungen::Strang_löschen_Click);
        knopf(GF::Strang_einfügen, &Grundeinstellungen::Strang_einfügen_Click);
        knopf(GF::Up_Button, &Grundeinstellungen::Up_Button_Click);
        knopf(GF::Down_Button, &Grundeinstellungen::Down_Button_Click);
        knopf(GF::D83_Datei_get, &Grundeinstellungen::D83_Datei_get_Click);
        knopf(GF::INGRADA_Dir_Get, &Grundeinstellungen::INGRADA_Dir_Get_Click);
        knopf(GF::INGRADA_Dir_Delete, &Grundeinstellungen::INGRADA_Dir_Delete_Click);
        connect(static_cast<UVO_2013_Text_*>(Control(GF::INGRADA_Dir_Text)), &Text_Control::KeyUp, this,
                [this](int16_t& key, int16_t&) {
                    m_.INGRADA_Dir_Text_KeyUp(key);
                    Anzeigen();
                });
        knopf(GF::D83_Datei_Refresh, &Grundeinstellungen::D83_Datei_Refresh_Click);
        // These three share one model method, which learns from the field value which of them was
        // pressed.
        for (GF f : {GF::DA11_Auftrag_get, GF::DA11_Überschrift_get, GF::DA11_OZ_Maske_get}) {
            connect(static_cast<UVO_2013_Button_*>(Control(f)), &Switch_Control::Click, this, [this, f] {
                m_.Kopf_get_Click(f);
                Anzeigen();
            });
        }
        connect(static_cast<UVO_2013_Text_*>(Control(GF::D83_Datei)), &Text_Control::Click, this,
                [this] { m_.D83_Datei_Click(); });
        connect(grid_, &Grid_Control::Mouse_Down, this,
                [this](int32_t button, int32_t shift, int32_t row, int32_t col) {
                    // Pointing at the list gives it the keys (Insert, Delete).
                    if (!grid_->Table()->hasFocus()) grid_->Table()->setFocus(Qt::MouseFocusReason);
                    // The focus is moved before the model hears of the click, so a field being
                    // edited is left, and thereby committed, first.
                    m_.Mouse_Down(button, shift, row, col);
                    Anzeigen();
                });
        // The current line can also change without a click, by keyboard or by the model; the
        // states that depend on it are refreshed from here.
        connect(&m_.Strang_List(), &Grid_Model::Current_Row_Changed, this, [this] { Anzeigen(); });
    }

    Grundeinstellungen& m_;
    Feld_Protokoll& protokoll_;
    Entry_Module entry_module_;
    List_Module list_module_;
    Switch_Module switch_module_;
    // Indexed by GF value; borrowed from the sites, null for fields this page does not show.
    std::array<Ole_Control*, GF_Anzahl> controls_{};
    // What each control was last given, field by field. Anzeigen trusts it in place of asking the
    // control.
    std::array<Steuerelement, GF_Anzahl> gezeigt_{};
    // Captions by label number, for their tooltips; the labels belong to the form.
    QHash<int, QLabel*> labels_;
    Grid_Control* grid_ = nullptr;
    QLineEdit* maske_edit_ = nullptr;
    int linien_ = 1;
    std::array<int16_t, GF_Anzahl> tab_index_{};
    // Needed beside gezeigter_stand_: a model whose Stand is still 0 would otherwise pass as
    // already shown.
    bool erstes_mal_ = true;
    uint64_t gezeigter_stand_ = 0;
};

// ---------------------------------------------------------------- the page

// What the INGRADA folder setting asks of page 1.
class Grundeinstellungen_Seite::INGRADA_Seite : public INGRADA_Verzeichnis_Fenster {
public:
    explicit INGRADA_Seite(Grundeinstellungen_Seite& s) : s_(s) {}
    QString INGRADA_Dir_Text() const override { return s_.INGRADA_Dir_Text(); }
    void Set_INGRADA_Dir_Text(const QString& text) override { s_.Set_INGRADA_Dir_Text(text); }
    bool INGRADA_Dir_Get_Enabled() const override { return (*s_.modell_)[GF::INGRADA_Dir_Get].Enabled; }
    bool INGRADA_Dir_Delete_Enabled() const override { return (*s_.modell_)[GF::INGRADA_Dir_Delete].Enabled; }
    void Set_INGRADA_Dir_Delete_Enabled(bool on) override
    {
        (*s_.modell_)[GF::INGRADA_Dir_Delete].Enabled = on;
        // Without a new Stand the Anzeigen that follows would return early and the button would
        // keep its old state.
        ++s_.modell_->Stand;
        s_.Anzeigen();
    }
    void Focus_DA11_Auftrag() override { s_.Set_Focus_Safe(GF::DA11_Auftrag); }
    void set_Save(bool geändert) override { s_.k_.Dokument.set_Save(geändert); }
    void INGRADA_Set_Dir(const QString& ordner) override { s_.INGRADA_Zeigen(ordner); }

private:
    Grundeinstellungen_Seite& s_;
};

// Sets up the page in the order its parts depend on each other: commit targets, model, the form
// over the model, then the folder setting, which borrows registry, dialogs and the INGRADA_Seite
// adapter. Document signals are connected last, when everything their handlers touch exists.
Grundeinstellungen_Seite::Grundeinstellungen_Seite(const Seiten_Kontext& kontext, Projekt_Sitzung& sitzung,
                                                   Feld_Protokoll& protokoll, Grundeinstellungen_Hauptfenster& fenster)
    : k_(kontext),
      sitzung_(sitzung),
      commit_(std::make_unique<Sitzungs_Ziel>(sitzung, Behalten::Ja)),
      protokoll_(protokoll),
      fenster_(fenster),
      registry_(Open_Registry(kontext.Env))
{
    // The page's fields commit through the window's protocol into this page.
    for (int k = 0; k < GF_Anzahl; ++k)
        protokoll_.Ziel_Setzen(GF_Name(static_cast<GF>(k)), static_cast<Grundeinstellungen_Ziel&>(*this));
    modell_ =
        std::make_unique<Grundeinstellungen>(static_cast<Grundeinstellungen_Ziel&>(*this), protokoll_, k_.Messages);
    // The model reaches focus, menus and dialogs through this page. Some of those methods use
    // widget_, which is created a few lines further on, so they must not be called before that.
    modell_->Fenster_Setzen(this);
    k_.Grids.Grid_Register(modell_->Strang_List());
    // The grid may have no settings entry; then no column is chosen for stretching.
    if (Grid_Settings* s = k_.Grids.Settings(modell_->Strang_List())) s->Stretch_Column = QStringLiteral("Bezeichnung");
    (*modell_)[GF::Strang_einfügen].Enabled = false;
    widget_ = new Grundeinstellungen_Widget(*modell_, protokoll_, k_.Environment);
    widget_->setObjectName(QStringLiteral("Grundeinstellungen"));
    dialoge_ = std::make_unique<Qt_Datei_Dialog_Anzeige>(k_.Fenster);
    // Kept as a member so that the folder set in Datei_Wählen lasts from one choice to the next.
    import_dlg_ = std::make_unique<Datei_Dialog>();
    ingrada_seite_ = std::make_unique<INGRADA_Seite>(*this);
    ingrada_ =
        std::make_unique<INGRADA_Verzeichnis>(k_.Dokument, registry_, *dialoge_, *ingrada_seite_, k_.Env.Path_Program);
    // "importieren" and Insert: the line import over the window's project.
    Import_Setzen([this] { Linien_Importieren(); });
    // The form serves as context object of the four connections, so Qt drops them when the
    // destructor deletes it.
    QObject::connect(&k_.Dokument, &Projekt_Dokument::View_Changed, widget_, [this] { Ansicht_Folgen(); });
    QObject::connect(&k_.Dokument, &Projekt_Dokument::Records_Replaced, widget_, [this] { Projekt_Ersetzt(); });
    QObject::connect(&k_.Dokument, &Projekt_Dokument::INGRADA_Folder_Choosable, widget_,
                     [this](bool frei) { INGRADA_Ordnerknopf_Frei(frei); });
    QObject::connect(&k_.Dokument, &Projekt_Dokument::INGRADA_Folder_Checked, widget_,
                     [this](quint32 fore_color, bool bold) { INGRADA_Ordnerfeld_Aussehen(fore_color, bold); });
    widget_->Anzeigen();
}

// The folder and reference texts as the document's view state has them
// (the file's, from an open on).
void Grundeinstellungen_Seite::Ansicht_Folgen()
{
    const Projektdatei_Ansicht& a = k_.Dokument.Ansicht();
    // Only a differing text is set. The page writes its texts to the same view state, and the
    // comparison stops a change from echoing between page and document.
    if (INGRADA_Dir_Text() != a.INGRADA_Dir_Text) Set_INGRADA_Dir_Text(a.INGRADA_Dir_Text);
    if (D83_Datei_Text() != a.D83_Datei_Text) Set_D83_Datei_Text(a.D83_Datei_Text);
}

// New or opened records: the page shows them from the start. The INGRADA
// import's look of the folder field comes before the lines and parameters,
// the D83 reference's check, with its message, after them.
void Grundeinstellungen_Seite::Projekt_Ersetzt()
{
    const Projekt& projekt = k_.Dokument.Daten();
    Grids_Leeren();
    // The view state's folder text set here is replaced by the next call with the folder from the
    // records, or with an empty text if they name none.
    Ansicht_Folgen();
    INGRADA_Zeigen(projekt.Parameter.INGRADA_Dir);
    Strang_in_List(projekt);
    Set_Parameter(projekt);
    D83_Check(projekt);
}

// The records' INGRADA folder on the field (relative where it can be), and
// told: the section page's import follows it.
void Grundeinstellungen_Seite::INGRADA_Zeigen(const QString& ordner)
{
    // An empty folder stays empty instead of being turned into a relative path.
    Set_INGRADA_Dir_Text(ordner.isEmpty() ? QString() : Absolute_To_Relative(ordner, INGRADA_Basis_Ordner()));
    k_.Dokument.INGRADA_Melden();
}

// Takes the page out of everything that still points to it before its parts go. The grid is
// unregistered while the model that holds it exists, and the folder setting ends before the form
// it acts on. The form is deleted here, ahead of the model it refers to.
Grundeinstellungen_Seite::~Grundeinstellungen_Seite()
{
    protokoll_.Ziel_Entfernen(static_cast<Grundeinstellungen_Ziel&>(*this));
    k_.Grids.Grid_Unregister(modell_->Strang_List());
    ingrada_.reset();
    delete widget_;
}

// The line import: what is typed anywhere in the window first, the window
// busy while it runs (its dialogs take the user's input); the lines
// appended, both pages list them and the project is recalculated with the
// section page's fields taken first.
void Grundeinstellungen_Seite::Linien_Importieren()
{
    // Comes before the busy mark, so that open input is stored before the import starts changing
    // the project.
    sitzung_.Eingaben_Übernehmen();
    Sitzung_Beschäftigt beschäftigt(sitzung_, Sitzung_Beschäftigt::Eingaben::Durchlassen);
    Import_Fenster_Umfeld u{k_.Fenster,
                            k_.Dienste,
                            k_.Grids,
                            k_.Messages,
                            k_.Cache,
                            k_.Env,
                            k_.Dlg,
                            k_.Dialoge,
                            k_.Rückmeldung_Kanal,
                            k_.Dokument,
                            [this] {
                                // Handed to the import as a callback. The list is filled first,
                                // then the other page is told, and the recalculation comes last,
                                // on lines both pages know.
                                Strang_in_List(k_.Dokument.Daten());
                                k_.Dokument.Stränge_Melden();
                                sitzung_.Übernehmen_Und_Berechnen(true);
                            },
                            [this] { fenster_.Hilfe_Zeigen(QString()); },
                            nullptr,
                            {}};
    // Both u and the busy mark are local and end with this method.
    Strang_Import_Starten(u);
}

// Asked anew on each use, because the project's file, and with it the base for relative paths, can
// change while the page lives.
QString Grundeinstellungen_Seite::INGRADA_Basis_Ordner() const
{
    return INGRADA_Basis(k_.Dokument.Daten().Massen_Datei, k_.Env.Path_Program);
}

// The folder actions are passed on to ingrada_, which works back on this page through the
// INGRADA_Seite adapter.
void Grundeinstellungen_Seite::INGRADA_Dir_Get_Click() { ingrada_->INGRADA_Dir_Get_Click(); }
void Grundeinstellungen_Seite::INGRADA_Dir_Delete_Click() { ingrada_->INGRADA_Dir_Delete_Click(); }
void Grundeinstellungen_Seite::INGRADA_Dir_Text_KeyUp(int32_t key_code) { ingrada_->INGRADA_Dir_Text_KeyUp(key_code); }
void Grundeinstellungen_Seite::INGRADA_Dir_Text_ReturnPress() { ingrada_->INGRADA_Dir_Text_ReturnPress(); }

// Colour and weight go straight to the control, past the model and its Stand. Anzeigen sets only
// the background colour of a text, so this look remains until the next call.
void Grundeinstellungen_Seite::INGRADA_Ordnerfeld_Aussehen(uint32_t fore_color, bool bold)
{
    auto* t = static_cast<UVO_2013_Text_*>(widget_->Control(GF::INGRADA_Dir_Text));
    t->Let_ForeColor(fore_color);
    QFont f = t->font();
    f.setBold(bold);
    t->setFont(f);
}

void Grundeinstellungen_Seite::INGRADA_Ordnerknopf_Frei(bool frei)
{
    (*modell_)[GF::INGRADA_Dir_Get].Enabled = frei;
    // The state was changed from outside the model's own methods, so Stand has to be raised by
    // hand for Anzeigen to act.
    ++modell_->Stand;
    widget_->Anzeigen();
}

// Sets what importing lines does and enables the button to match: an empty function disables it.
// The constructor passes Linien_Importieren.
void Grundeinstellungen_Seite::Import_Setzen(std::function<void()> import)
{
    import_ = std::move(import);
    (*modell_)[GF::Strang_einfügen].Enabled = static_cast<bool>(import_);
    ++modell_->Stand;
    widget_->Anzeigen();
}

QWidget* Grundeinstellungen_Seite::Control(GF f) const
{
    // Here GF::Anzahl stands for the line list, which has no field value of its own; it must be
    // caught before the form's array lookup.
    if (f == GF::Anzahl) return widget_->Grid();
    return widget_->Control(f);
}

void Grundeinstellungen_Seite::Anzeigen() { widget_->Anzeigen(); }

QWidget* Grundeinstellungen_Seite::Widget() { return widget_; }

// The records themselves arrive through the Records_Replaced signal, so loading has only to show
// the model's present state.
void Grundeinstellungen_Seite::Laden(const Projekt&) { widget_->Anzeigen(); }

QWidget* Grundeinstellungen_Seite::Fokus_Beim_Laden() { return widget_->Grid() ? widget_->Grid()->Table() : nullptr; }

QWidget* Grundeinstellungen_Seite::Fokus_Nach_Wechsel() { return widget_->Control(GF::Vorgabe_SA_Text); }

// Every field stores its value when it is left; only the one that still
// has the focus is left here.
void Grundeinstellungen_Seite::Änderungen_Übernehmen() { widget_->Offene_Eingabe_Übernehmen(); }

QString Grundeinstellungen_Seite::INGRADA_Dir_Text() const { return modell_->INGRADA_Dir_Text(); }

// After the text the model also runs Set_BW; both come before the single Anzeigen, which then
// shows their joint result.
void Grundeinstellungen_Seite::Set_INGRADA_Dir_Text(const QString& text)
{
    modell_->Set_INGRADA_Dir_Text(text);
    modell_->Set_BW();
    widget_->Anzeigen();
}

QString Grundeinstellungen_Seite::D83_Datei_Text() const { return modell_->D83_Datei_Text(); }

void Grundeinstellungen_Seite::Set_D83_Datei_Text(const QString& text)
{
    modell_->Set_D83_Datei_Text(text);
    widget_->Anzeigen();
}

void Grundeinstellungen_Seite::VOB_Berechnung_Aus()
{
    modell_->VOB_Berechnung_Aus();
    widget_->Anzeigen();
}

void Grundeinstellungen_Seite::Set_Parameter(const Projekt& projekt)
{
    modell_->Set_Parameter();
    // With an empty folder in the records the text that Set_Parameter left in the model stands.
    if (!projekt.Parameter.INGRADA_Dir.isEmpty())
        modell_->Set_INGRADA_Dir_Text(Absolute_To_Relative(projekt.Parameter.INGRADA_Dir, INGRADA_Basis_Ordner()));
    widget_->Anzeigen();
}

void Grundeinstellungen_Seite::Grids_Leeren() { modell_->Grids_Leeren(); }

// The argument is not used: the model reads the project itself through Daten.
void Grundeinstellungen_Seite::Strang_in_List(const Projekt&)
{
    modell_->Strang_in_List();
    widget_->Anzeigen();
}

void Grundeinstellungen_Seite::D83_Check(const Projekt&)
{
    modell_->D83_Check();
    widget_->Anzeigen();
}

// ---- what the model asks of the project

const Projekt& Grundeinstellungen_Seite::Daten() const { return k_.Dokument.Daten(); }

// Ownership of the change passes to the document; the caller's pointer is empty afterwards.
void Grundeinstellungen_Seite::Ändern(std::unique_ptr<Projekt_Änderung> änderung)
{
    k_.Dokument.Ändern(std::move(änderung));
}

// The document keeps the view state from each change on: every save, and
// whatever else reads it, finds the texts as the page shows them.
void Grundeinstellungen_Seite::Ansicht_INGRADA_Dir_Text(const QString& text) { k_.Dokument.set_INGRADA_Dir_Text(text); }

void Grundeinstellungen_Seite::Ansicht_D83_Datei_Text(const QString& text) { k_.Dokument.set_D83_Datei_Text(text); }

void Grundeinstellungen_Seite::set_Save(bool geändert) { commit_->set_Save(geändert); }

void Grundeinstellungen_Seite::Neu_Berechnen(bool show_message, bool get_value)
{
    commit_->Neu_Berechnen(show_message, get_value);
}

// Uses commit_, which was made with Behalten::Ja, whereas the method below passes false to the
// session and so lets the section page drop its section.
void Grundeinstellungen_Seite::Felder_Übernehmen() { commit_->Felder_Übernehmen(); }

// Before lines are renumbered: the section page gives its fields back and
// names no section until it shows one again.
void Grundeinstellungen_Seite::Felder_Übernehmen_Und_Vergessen() { sitzung_.Felder_Übernehmen(false); }

void Grundeinstellungen_Seite::Haltung_Melden() { k_.Dokument.Haltung_Melden(); }

void Grundeinstellungen_Seite::Stränge_Melden() { k_.Dokument.Stränge_Melden(); }

void Grundeinstellungen_Seite::Strang_Import()
{
    // Does nothing while no import is set, so the model may call it without asking first.
    if (import_) import_();
}

void Grundeinstellungen_Seite::D83_Melden() { k_.Dokument.D83_Melden(); }

// ---- what the model asks of a window

// The model has set the enabled states the move depends on: they reach the
// controls first, so a target just enabled takes the focus. A target that
// cannot take it hands on along this page's own order.
void Grundeinstellungen_Seite::Set_Focus_Safe(GF f)
{
    widget_->Anzeigen();
    QWidget* c = widget_->Control(f);
    if (!c) return;
    // Read after Anzeigen, so it reflects the enabled state the model has just decided. A disabled
    // or hidden target passes the focus to the next field instead of swallowing it.
    const Fokus_Eintrag e = Focus_Entry(c);
    if (e.Enabled && e.Visible)
        ::Set_Focus_Safe(c);
    else
        widget_->Nächstes_Feld();
}

// Enter walks the fields of this page only: the other pages number their own.
void Grundeinstellungen_Seite::Next_Focus()
{
    widget_->Anzeigen();
    widget_->Nächstes_Feld();
}

void Grundeinstellungen_Seite::Set_ListItem(GF f, const QString& item)
{
    // The cast gives null for a control that is not a list, and the call is then ignored.
    if (auto* l = qobject_cast<UVO_2013_List_*>(widget_->Control(f))) l->Set_ListItem(item);
}

// Empty when the focused widget belongs to no field of this page or nothing has the focus.
QString Grundeinstellungen_Seite::Active_Control() const
{
    const GF f = widget_->Feld_Von(QApplication::focusWidget());
    return f == GF::Anzahl ? QString() : GF_Name(f);
}

void Grundeinstellungen_Seite::Edit_Cell(int32_t row, int32_t column)
{
    if (widget_->Grid()) widget_->Grid()->Edit_Cell(row, column);
}

// Adapts the shared grid menu to the line list, opens it and gives back the name of the chosen
// action. menü_ is a member and keeps its state between calls, so the editing entry is enabled or
// disabled anew each time.
QString Grundeinstellungen_Seite::Kontextmenü(int32_t button, int32_t shift, bool bearbeiten)
{
    Grid_Registry& grids = k_.Grids;
    grids.Grid_Export_Title = QStringLiteral("Stränge");
    // Entries that the menu does not contain are passed over, as Find may give null.
    for (const char* name : {"sev_Menü_Spalten_ausblenden", "sev_Menü_Spalte_ausblenden", "sev_Menü_Standard_load",
                             "sev_Menü_Standard_save", "sev_Menü_User_load", "sev_Menü_User_save", "sev_Trenn3_1",
                             "sev_Trenn3_2", "sev_Trenn3_3", "sev_Trenn3_4"})
        if (Grid_Menu_Entry* e = menü_.Find(QString::fromUtf8(name))) e->Visible = false;
    for (const char* name : {"sev_Menü_bearbeiten", "sev_Trenn3_5"})
        if (Grid_Menu_Entry* e = menü_.Find(QString::fromUtf8(name))) e->Visible = true;
    if (Grid_Menu_Entry* e = menü_.Find(QStringLiteral("sev_Menü_bearbeiten"))) e->Enabled = bearbeiten;
    grids.Grid_Action(modell_->Strang_List(), button, shift, menü_);
    // The result is left in the registry by Grid_Action, so it is read right after that call and
    // before another menu can replace it.
    return grids.Grid_Popup_Action;
}

QString Grundeinstellungen_Seite::Datei_Wählen(const QString& titel, const QString& filter)
{
    // Until a reference was chosen the dialog opens in the project's folder,
    // where the project's other files lie.
    if (import_dlg_->InitDir.isEmpty()) {
        // A project without a file has no folder to offer. In that case, or when the folder no
        // longer exists, InitDir stays empty and the check is made again at the next call.
        const QString datei = k_.Dokument.Daten().Massen_Datei;
        const QString ordner = datei.isEmpty() ? QString() : Get_Parent_Path(datei);
        if (!ordner.isEmpty() && Dir_Exists(ordner)) import_dlg_->InitDir = ordner;
    }
    // The dialog object is passed by reference and outlives the call; once its InitDir is filled,
    // the project's folder is not consulted again.
    return ::File_Open_Dialog(*import_dlg_, k_.Dialoge, titel, filter, Dialog_Flag::File_Must_Exist, QString());
}

void Grundeinstellungen_Seite::Dokument_Öffnen(const QString& pfad)
{
    Shell_Open_Document(k_.Shell, k_.Messages, QStringLiteral("open"), pfad);
}
