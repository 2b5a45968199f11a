/*
 * Drives the quantity list page without widgets: it fills a grid model from the built list, turns
 * clicks, keys and menu choices into edits of the project document, and runs the DA11 edit mode.
 * Verbinden supplies the services and must come before Laden, which has the list built anew,
 * copies it into the grid and applies the mode. Grid row r stands for list row r - 1, and that
 * pairing counts only while Liste_Gezeigt holds. Typed numbers travel from the grid into the
 * records, are checked there, and come back with their error marks into grid and list.
 */
#include "mengenseite/Mengen_Seite_Modell.h"

#include "common/Dateien.h"
#include "common/Message.h"
#include "common/Str.h"
#include "grid/Grid_Registry.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"
#include "quantities/DA11_Pruefung.h"
#include "quantities/Mengen_Schluessel.h"
#include "quantities/Mengen_Spalten.h"
#include "quantities/grid/Mengen_Grid.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
namespace hier {

constexpr Farbe Farbe_Rahmen = Farbe::RGB(106, 140, 203);  // the suite's frame colour

// The length test demands something before the suffix, because callers cut the last three
// characters off to get the key of the quantity column: "ABC_OZ" belongs to "ABC", while a bare
// "_OZ" would leave an empty key.
bool Ist_OZ_Schlüssel(const QString& key) { return key.size() > 3 && key.endsWith(QLatin1String("_OZ")); }

// The two pictures of the list: a small cross (the delete button's) and the
// picker's dotted list, drawn here at 16 x 16 pixels of dichte device pixels.
QImage Bild_16(qreal dichte)
{
    // With dichte 2 the image has 32 x 32 device pixels, yet the device pixel ratio lets the
    // painters go on using coordinates from 0 to 16.
    QImage b(QSize(16, 16) * dichte, QImage::Format_ARGB32_Premultiplied);
    b.setDevicePixelRatio(dichte);
    // The pixels of a new QImage are uninitialised, so the background must be filled before
    // anything is drawn over it.
    b.fill(Qt::transparent);
    return b;
}

QImage Bild_Löschen(qreal dichte = 1)
{
    QImage b = Bild_16(dichte);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(190, 40, 40), 2.2));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
    return b;
}

QImage Bild_Auswahl(qreal dichte = 1)
{
    QImage b = Bild_16(dichte);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 100, 160), 1));
    p.setBrush(QColor(240, 244, 252));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 100, 160));
    // Each pass lies 3.5 lower: the dots are centred at 4.5, 8 and 11.5, and the bars beside them
    // start at 4, 7.5 and 11, which keeps all three rows inside the frame that ends at 14.5.
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QPointF(4.5, 4.5 + 3.5 * i), 1.1, 1.1);
        p.drawRect(QRectF(7, 4 + 3.5 * i, 5, 1.2));
    }
    return b;
}

// nearbyint follows the current rounding mode, by default halves to the even neighbour: 2.5 gives
// 2 and 3.5 gives 4. The cast expects a result within 32 bits.
int32_t Runden(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

}  // namespace hier
}  // namespace

// The model can be used before Verbinden: the columns and the toolbar exist, and d_.fenster points
// at the member ohne_fenster_, so the handlers call the window without testing for null.
Mengen_Seite_Modell::Mengen_Seite_Modell(int32_t twips_per_pixel) : twips_per_pixel_(twips_per_pixel)
{
    model_.Twips_Per_Pixel = twips_per_pixel;
    Mengen_Spalten_Anlegen(model_);
    model_.Set_Editing(false, true);
    Leiste_Anlegen();
    d_.fenster = &ohne_fenster_;
}

// The keys given here are the ones Werkzeug and DA11_Bearbeitung look up, so a key must be changed
// in both places. Separators have an empty key and match none of them. Layout runs last, once all
// widths are known.
void Mengen_Seite_Modell::Leiste_Anlegen()
{
    const auto werkzeug = [&](const QString& key, int32_t stil, int32_t breite, const QString& text,
                              const QString& tip) {
        Coolbar_Tool& t = leiste_.Add_Tool(key, stil, breite, text);
        t.Tooltip = tip;
    };
    werkzeug(QStringLiteral("DN_Sel_All"), Coolbar_Style::Placeholder, 110, QString(),
             QStringLiteral("markiert/demarkiert alle Einträge in der Liste"));
    werkzeug(QString(), Coolbar_Style::Separator, 8, QString(), QString());
    werkzeug(QStringLiteral("DN_Spalten"), Coolbar_Style::Button, 170, QStringLiteral(" Spalten ein-/ausblenden"),
             QStringLiteral("Ermöglicht das ein- bzw ausblenden von Spalten"));
    werkzeug(QString(), Coolbar_Style::Separator, 8, QString(), QString());
    werkzeug(QStringLiteral("Standard_load"), Coolbar_Style::Button, 170, QStringLiteral(" Standard-Ansicht laden"),
             QStringLiteral("setzt die Spaltenanordnung auf die zentrale Grundeinstellung zurück"));
    werkzeug(QString(), Coolbar_Style::Separator, 8, QString(), QString());
    werkzeug(QStringLiteral("User_load"), Coolbar_Style::Button, 175, QStringLiteral(" Benutzer-Standard laden"),
             QStringLiteral("setzt die Spaltenanordnung auf die benutzerbezogene Grundeinstellung zurück"));
    werkzeug(QStringLiteral("User_save"), Coolbar_Style::Button, 230,
             QStringLiteral(" als Benutzer-Standard speichern"),
             QStringLiteral("speichert die aktuelle Spaltenanordnung als benutzerbezogene Grundeinstellung"));
    werkzeug(QString(), Coolbar_Style::Separator, 8, QString(), QString());
    werkzeug(QStringLiteral("DA11-Bearbeitung"), Coolbar_Style::Check, 140, QStringLiteral(" DA11-Bearbeitung"),
             QStringLiteral("öffnet bzw. schließt die Datenart 11 - Bearbeitung"));
    werkzeug(QString(), Coolbar_Style::Separator, 8, QString(), QString());
    werkzeug(QStringLiteral("Gruppierung"), Coolbar_Style::Placeholder, 128, QString(),
             QStringLiteral("wählt die Gruppierung der Liste aus"));
    werkzeug(QString(), Coolbar_Style::Separator, 8, QString(), QString());
    leiste_.Layout();
}

void Mengen_Seite_Modell::Verbinden(const Mengen_Seite_Dienste& dienste)
{
    // Unregisters the grid from the previous registry while d_ still names it; assigning the new
    // services first would lose that pointer.
    Trennen();
    d_ = dienste;
    if (!d_.fenster) d_.fenster = &ohne_fenster_;
    // Takes the list as it was last built, without building it or filling the grid; that is left
    // to Laden. Without a list service liste_ points at Keine_Liste and is never null.
    liste_ = d_.liste ? &d_.liste->Gebaute_Liste() : &Keine_Liste;
    if (!d_.grids) return;
    Grid_Registry& g = *d_.grids;
    g.Grid_Register(model_);
    Grid_Settings* s = g.Settings(model_);
    if (!s) return;
    // 12 twips per pixel give a scale of 1 and 15 give 1.25, so a column defined as 100 wide is
    // set up with 125 below.
    const double scale = twips_per_pixel_ / 12.0;
    s->Edit_Mode = 2;
    s->Freigabe_Level = -1;
    s->Filter_Allowed = false;
    s->Filter_Row_Visible = false;
    s->Filter_And = true;
    s->Footer_Enabled = true;
    s->Footer_Visible = false;
    s->Footer_Needed = true;
    s->Grid_Option_1 = false;
    s->Grid_Option_2 = true;
    s->Grid_Option_3 = true;
    Grid_Standard_Sizes(*s, scale);
    s->CurrentRow_Key.clear();
    // The column records as the layout gives them, so the set-up applies
    // each column's own settings.
    const auto& spalten = Mengen_Spalten();
    s->Reset_Columns(static_cast<int32_t>(spalten.size()));
    // Definitions count from 0 and grid columns from 1: definition i becomes column i + 1, and its
    // starting position is the same number. The Spalte constants used throughout rely on this
    // order.
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const Spalten_Definition& def = spalten[i];
        Grid_Column& r = s->Column(static_cast<int32_t>(i + 1));
        r.Key = def.Key;
        r.Caption = def.Caption;
        r.Available = true;
        r.Visible = def.Visible;
        r.Locked = def.Read_Only;
        r.Max_Length = def.Max_Length;
        r.Decimals = def.Decimals;
        r.Format = def.Format;
        r.Position = static_cast<int32_t>(i + 1);
        r.Width = hier::Runden(scale * def.Width_Pixels);
        r.Keyword_6 = QString();
        // The picture is found by its key, so the text set here must equal the one in the image
        // list passed to Grid_Init below.
        if (def.Picture > 0) {
            r.Image_Shown = true;
            r.Image_Key = QStringLiteral("Picture_");
        }
    }
    // Both pictures come at single and double density, the second for scaled screens.
    const Grid_Image_List bilder = {{QStringLiteral("E_Löschen"), hier::Bild_Löschen(), hier::Bild_Löschen(2)},
                                    {QStringLiteral("Picture_"), hier::Bild_Auswahl(), hier::Bild_Auswahl(2)}};
    g.Grid_Init(model_, QString(), QString(), nullptr, &bilder);
    // The caption row holds the four-line captions of the position-number columns.
    Grid_Look l = model_.Look();
    // The header is at least 900 twips high: 60 pixels at 15 twips per pixel, 75 at 12. A greater
    // height already set is kept, and the inner max prevents a division by zero.
    l.Header_Height = std::max(l.Header_Height, 900 / std::max(1, twips_per_pixel_));
    // Sorting on a header click would break the pairing of grid row r with list row r - 1, on
    // which Listenzeile and the sums depend.
    l.Sort_On_Click = false;
    model_.Set_Look(l);
    for (std::size_t i = 0; i < spalten.size(); ++i)
        model_.Column(static_cast<int32_t>(i + 1)).Header_Alignment = spalten[i].Caption_Alignment;
}

// Leaves the rows in the grid but takes their list away: once the grid was filled from a connected
// list, Liste_Gezeigt turns false here, and Listenzeile gives null instead of a foreign row. The
// window and the list get their neutral objects again, so neither pointer is ever null.
void Mengen_Seite_Modell::Trennen()
{
    if (d_.grids) d_.grids->Grid_Unregister(model_);
    d_ = Mengen_Seite_Dienste{};
    d_.fenster = &ohne_fenster_;
    liste_ = &Keine_Liste;
}

const Projekt* Mengen_Seite_Modell::Daten() const { return d_.dokument ? &d_.dokument->Daten() : nullptr; }

// ---------------------------------------------------------------- rebuild

void Mengen_Seite_Modell::Laden()
{
    // One of the calls below may ask for a rebuild while this one runs. A nested fill would
    // replace the rows under the outer one, so the request is only noted; any number of them leads
    // to a single further pass.
    if (baut_) {
        nachholen_ = true;
        return;
    }
    baut_ = true;
    do {
        // Reset before the pass starts, not after it, so that a request arriving during the pass
        // is still seen by the loop condition.
        nachholen_ = false;
        ++aufbauten_;
        d_.fenster->Hinweis(true);
        if (d_.grids) d_.grids->Grid_Freeze(model_);
        // Needs a connected list service. The mode is handed over because the list holds the
        // position numbers itself when it is built in the mode.
        liste_ = &d_.liste->Liste_Neu_Aufbauen(DA11_Bearbeitung());
        Füllen();
        // The mode of this moment, on or off, after every fill: a view saved
        // in the mode must not show its position-number columns outside it.
        // In the mode the list already holds the numbers; the cells get their marks.
        model_.Suspend_Drawing(true);
        // Called as not from a button: the freezing, the window's notice and the current row are
        // already taken care of by this loop and by Füllen.
        DA11_bearbeiten_Open(true, false);
        model_.Suspend_Drawing(false);
        if (d_.grids) d_.grids->Grid_Unfreeze(model_);
        d_.fenster->Hinweis(false);
        Zeile_Gewechselt();
    } while (nachholen_);
    baut_ = false;
}

// A stored grouping outside the range is read as the nearest valid one, and without a document the
// answer is 0. Other methods ask here and not the document, so they do not have to check the range
// again.
int32_t Mengen_Seite_Modell::Gruppierung() const
{
    return d_.dokument ? std::clamp(d_.dokument->Ansicht().Current_Gruppierung, 0, Gruppierung_Anzahl - 1) : 0;
}

void Mengen_Seite_Modell::Gruppierung_Setzen(int32_t index, bool gezeigt)
{
    // The document holds the grouping; whoever shows the project follows it.
    if (d_.dokument) d_.dokument->set_Gruppierung(std::clamp(index, 0, Gruppierung_Anzahl - 1));
    // When the document's notification has already led to a rebuild, the list has the new grouping
    // by now and this call finds nothing to do.
    Gruppierung_Folgen(gezeigt);
}

// While the page is hidden nothing is built; the list keeps its old grouping, and the comparison
// makes up for it at the next call with the page shown.
void Mengen_Seite_Modell::Gruppierung_Folgen(bool gezeigt)
{
    if (gezeigt && liste_->Gruppierung != Gruppierung()) Laden();
}

// After clearing both sides the emptied list is noted as the one shown; otherwise the grid would
// count as out of step with it. Needs a connected list service.
void Mengen_Seite_Modell::Leeren()
{
    model_.Clear_Rows();
    d_.liste->Liste_Leeren();
    gefüllt_aus_ = liste_;
    gefüllt_aufbau_ = liste_->Aufbau;
}

// Both conditions are needed: another list object, or the same object built anew since the last
// fill, may hold a different section at the same row number.
bool Mengen_Seite_Modell::Liste_Gezeigt() const { return gefüllt_aus_ == liste_ && gefüllt_aufbau_ == liste_->Aufbau; }

// Row r maps to element r - 1, so with five rows 1 to 5 are valid while 0 and 6 give null. Null
// also comes back whenever the grid does not show the list as it stands. The pointer must not be
// kept across a rebuild.
const Mengen_Zeile* Mengen_Seite_Modell::Listenzeile(int32_t r) const
{
    if (!Liste_Gezeigt() || r < 1 || r > static_cast<int32_t>(liste_->Zeilen.size())) return nullptr;
    return &liste_->Zeilen[static_cast<std::size_t>(r - 1)];
}

// The model reads the list through a const pointer, so changes go through the list service. A row
// that Listenzeile refuses is left alone without a message.
void Mengen_Seite_Modell::Listenzeile_Ändern(int32_t r, const std::function<void(Mengen_Zeile&)>& änderung)
{
    if (!Listenzeile(r)) return;
    d_.liste->Zeile_Ändern(static_cast<std::size_t>(r - 1), änderung);
}

// The current row is remembered by its key, since a rebuild or another grouping can move a section
// to a different row number.
void Mengen_Seite_Modell::Füllen()
{
    const int32_t alt = model_.Current_Row();
    const QString alt_schlüssel = alt >= 1 && alt <= model_.Row_Count() ? model_.Row_Key(alt) : QString();
    model_.Suspend_Drawing(true);
    // Summary rows come with their aktiv cell locked and every cell bold.
    Mengen_Zeilen_Füllen(*liste_, model_);
    gefüllt_aus_ = liste_;
    gefüllt_aufbau_ = liste_->Aufbau;
    const int32_t n = model_.Row_Count();
    // Grid row r is list row r - 1: the list finds the key without an index.
    const int32_t wieder = alt_schlüssel.isEmpty() ? 0 : liste_->Zeile_Suchen(alt_schlüssel) + 1;
    // The key's new row wins, otherwise the old number is limited to the rows there are: with row
    // 9 current and only 6 rows left, row 6 is chosen. The empty list is tested first because
    // clamp must not be called with an upper bound below the lower one.
    model_.Set_Current_Row(n == 0 ? 0 : wieder > 0 ? wieder : std::clamp(alt, 1, n));
    model_.Suspend_Drawing(false);
}

// One row's cells anew from the list (colours and texts), e.g. after its
// flag or its sums changed.
void Mengen_Seite_Modell::Zeile_Füllen(int32_t r, bool da11)
{
    // The caller has to make sure that the grid shows the list and that r lies within it; there is
    // no check here.
    const Mengen_Zeile& z = liste_->Zeilen[static_cast<std::size_t>(r - 1)];
    const auto& spalten = Mengen_Spalten();
    // In the edit mode the component and sheet number cells are skipped, here and in the loop
    // further down, because they carry the mode's frame colour and not the row's.
    if (z.Art == Zeilen_Art::Haltung) {
        // A section's texts stay; only its colour follows its flag.
        for (int c = 1; c < Spalte::Erster_OZ; ++c)
            if (!da11 || (c != Spalte::Bauteil && c != Spalte::Blattnummer))
                model_.Set_Cell_Fore_Color(r, c, z.Textfarbe);
        model_.Set_Row_In_Footer(r, z.Aktiv);
        return;
    }
    for (int c = 2; c < Spalte::Erster_OZ; ++c) {
        const Spalten_Definition& def = spalten[static_cast<std::size_t>(c - 1)];
        const QString& text = z.Zelle(c);
        // Three cases: an empty text clears the cell, a column with a format gets a number for the
        // grid to format, and a plain text is written only when it differs.
        if (text.isEmpty())
            model_.Set_Cell_Text(r, c, QString());
        else if (!def.Format.isEmpty())
            model_.Set_Cell_Value(r, c, Zellen_Wert(text));
        else if (model_.Cell_Text(r, c) != text)
            model_.Set_Cell_Text(r, c, text);
        if (!da11 || (c != Spalte::Bauteil && c != Spalte::Blattnummer)) model_.Set_Cell_Fore_Color(r, c, z.Textfarbe);
    }
    model_.Set_Cell_Fore_Color(r, Spalte::aktiv, z.Textfarbe);
    if (z.Art == Zeilen_Art::Haltung) model_.Set_Row_In_Footer(r, z.Aktiv);
}

// The sums written anew in place; only the rows whose colour or sums changed
// are written into the grid.
void Mengen_Seite_Modell::Summen_Neu(bool not_Update)
{
    // The grid's rows are the list's only while it shows the list as it stands.
    if (!Liste_Gezeigt()) return;
    const Mengen_Liste& liste = *liste_;
    // The colours are copied beforehand because the list service rewrites its rows in place;
    // afterwards the old ones could no longer be compared.
    std::vector<Farbe> vorher(liste.Zeilen.size());
    for (std::size_t i = 0; i < liste.Zeilen.size(); ++i) vorher[i] = liste.Zeilen[i].Textfarbe;
    d_.liste->Summen_Neu();
    model_.Suspend_Drawing(true);
    const bool da11 = DA11_Bearbeitung();
    for (std::size_t i = 0; i < liste.Zeilen.size(); ++i) {
        const Mengen_Zeile& z = liste.Zeilen[i];
        // Summary rows are always rewritten, since their sums may have changed under the same
        // colour. Section rows are rewritten only for a new colour: unticking one section of a
        // long list touches that row and the summary rows, not every section.
        if (z.Art != Zeilen_Art::Haltung || vorher[i] != z.Textfarbe) Zeile_Füllen(static_cast<int32_t>(i + 1), da11);
    }
    model_.Suspend_Drawing(false);
    if (!not_Update) model_.Repaint();
}

// Keeps the grid cell and its list row equal. The DA11 export is handed the list and not the grid,
// so a text set in the grid alone would not be in the list it gets.
void Mengen_Seite_Modell::Zelle_Setzen(int32_t r, int32_t c, const QString& text)
{
    model_.Set_Cell_Text(r, c, text);
    Listenzeile_Ändern(r, [c, &text](Mengen_Zeile& z) { z.Zelle(c) = text; });
}

// ---------------------------------------------------------------- row kinds

bool Mengen_Seite_Modell::Abschnitt(int32_t r, int32_t& strang, int32_t& haltung) const
{
    // Both results are zeroed first, so a caller gets 0 and 0 for a row number outside the grid or
    // a key without numbers.
    strang = haltung = 0;
    if (r < 1 || r > model_.Row_Count()) return false;
    const QString& key = model_.Row_Key(r);
    // The list row behind the grid row carries the numbers its key was made of.
    if (const Mengen_Zeile* z = Listenzeile(r); z && z->Schlüssel == key) {
        if (z->Art != Zeilen_Art::Haltung) return false;
        strang = z->Strang;
        haltung = z->Haltung;
        return strang >= 1 && haltung >= 1;
    }
    const int u = key.indexOf(QLatin1Char('_'));
    if (u < 0) return false;
    strang = static_cast<int32_t>(Str_Val(key.left(u)));
    haltung = static_cast<int32_t>(Str_Val(key.mid(u + 1)));
    return strang >= 1 && haltung >= 1;
}

// Both summary tests go by the row key alone, so they hold even when the grid is out of step with
// the list: a subtotal's key starts with "ZS", the grand total's is exactly "GS".
bool Mengen_Seite_Modell::Zwischensumme(int32_t r) const
{
    if (r < 1 || r > model_.Row_Count()) return false;
    const QString& key = model_.Row_Key(r);
    return key.size() > 1 && key.startsWith(QLatin1String("ZS"));
}

bool Mengen_Seite_Modell::Gesamtsumme(int32_t r) const
{
    return r >= 1 && r <= model_.Row_Count() && model_.Row_Key(r) == QLatin1String("GS");
}

// Tells only which columns can take typed values, not whether the edit mode is on; the callers
// test that separately.
bool Mengen_Seite_Modell::Bearbeitbar(int32_t c) const
{
    return c == Spalte::Bauteil || c == Spalte::Blattnummer || (c >= Spalte::Erster_OZ && c <= Spalte::Anzahl);
}

namespace {
namespace hier {

// A row key may name a section the records no longer hold (a notification
// that was pending while the project was replaced): such a row is no section.
const Haltung_Daten* Haltung_Von(const Projekt* p, int32_t i, int32_t j)
{
    // The line number is checked before the section number, because counting a line's sections
    // already reads the line. The result points into the project's own records and must not
    // outlive them.
    if (!p || i < 1 || i > p->Strang_Anzahl()) return nullptr;
    if (j < 1 || j > Haltungen_Im_Strang(p->Strang(i))) return nullptr;
    return &p->Haltung(i, j);
}

}  // namespace hier
}  // namespace

// ---------------------------------------------------------------- messages

bool Mengen_Seite_Modell::Fragen(const QString& text, const QString& titel, bool ja_vorgewählt)
{
    // Without a message service the answer is no, so whatever depended on the question does not
    // happen. With ja_vorgewählt false the second button, no, is preselected; the callers use that
    // for saving views and for resetting all numbers.
    if (!d_.messages) return false;
    const int32_t stil = Msg::Ja_Nein + Msg::Frage + (ja_vorgewählt ? 0 : Msg::Zweiter);
    return Show_Message(*d_.messages, stil, text, titel) == Antwort::Ja;
}

void Mengen_Seite_Modell::Melden(int32_t stil, const QString& text, const QString& titel)
{
    if (d_.messages) Show_Message(*d_.messages, stil, text, titel);
}

// ---------------------------------------------------------------- handlers

void Mengen_Seite_Modell::Check_Geändert(int32_t r)
{
    // The grid has already changed its tick when this runs. The new state goes to the list row,
    // the sheet number's marks, the sums and finally the document.
    int32_t i = 0, j = 0;
    if (!Abschnitt(r, i, j)) return;
    const Projekt* p = Daten();
    const Haltung_Daten* h = hier::Haltung_Von(p, i, j);
    const Mengen_Zeile* z = Listenzeile(r);
    if (!h || !z) return;
    if (z->aktiv_Gesperrt) {
        // An inactive line's boxes stay off: put the tick back.
        model_.Set_Cell_Checked(r, Spalte::aktiv, false);
        return;
    }
    const bool an = model_.Cell_Checked(r, Spalte::aktiv);
    // A wrong sheet number is marked only where the section counts: its own tick is set and its
    // line is active. Removing the tick therefore removes the mark too.
    const QString fehler = an && p->Strang(i).aktiv != 0 ? h->Blattnummer_Fehler : QString();
    Listenzeile_Ändern(r, [an, &fehler](Mengen_Zeile& zeile) {
        zeile.Aktiv = an;
        zeile.Blatt_Fehler = fehler;
    });
    model_.Set_Cell_Back_Color(r, Spalte::Blattnummer,
                               fehler.isEmpty() ? model_.Cell(r, Spalte::aktiv).Back : Farbe_Blatt_Fehler);
    // Its reason read by the keys as by the mouse; a right number shows the
    // edit mode's tip, or outside it the column's, fetched when hovered.
    model_.Set_Cell_Tooltip(r, Spalte::Blattnummer,
                            !fehler.isEmpty()    ? fehler
                            : DA11_Bearbeitung() ? OZ_Tooltip
                                                 : QString());
    model_.Set_Cell_Error(r, Spalte::Blattnummer, !fehler.isEmpty());
    // The document learns of the tick only on the next line, so the sums have to find it in the
    // list row changed above.
    Summen_Neu(false);
    d_.dokument->Ändern(Aktiv_Änderung({{i, j}}, an));
}

// Grid cells are changed first and the whole grid is then read back, so one typed value and a
// value spread over many rows take the same way into the records.
void Mengen_Seite_Modell::Zelle_Bearbeitet(int32_t r, int32_t c)
{
    const Projekt* p = Daten();
    if (!p || p->Strang_Anzahl() < 1) return;
    // Only the position numbers, components and sheet numbers are typed, and
    // only in the DA11 edit mode; nothing else is taken back into the records.
    if (!DA11_Bearbeitung() || !Bearbeitbar(c)) return;
    if (r < 1 || r > model_.Row_Count()) return;
    // A number typed into a summary row is spread upwards. With subtotals in rows 3 and 6 and the
    // total in row 7, row 6 fills rows 5 and 4 and stops at 3; row 7 fills 5, 4, 2 and 1 and
    // empties 6 and 3. The summary cell itself ends up empty, so its text is read first.
    if (Zwischensumme(r) || Gesamtsumme(r)) {
        const bool gesamt = Gesamtsumme(r);
        model_.Suspend_Drawing(true);
        const QString text = Str_Trim(model_.Cell_Text(r, c));
        Zelle_Setzen(r, c, QString());
        for (int32_t k = r - 1; k >= 1; --k) {
            if (Zwischensumme(k)) {
                if (!gesamt) break;
                Zelle_Setzen(k, c, QString());
                continue;
            }
            Zelle_Setzen(k, c, text);
        }
        model_.Suspend_Drawing(false);
    }
    OZ_Zurückschreiben();
}

void Mengen_Seite_Modell::Zelle_Löschen(int32_t r, int32_t c, int32_t flag)
{
    const Projekt* p = Daten();
    if (flag == 0 || !p || p->Strang_Anzahl() < 1) return;
    if (!DA11_Bearbeitung() || r < 1 || r > model_.Row_Count()) return;
    // The line column of the total row stands for resetting everything. That column is not
    // editable, so this case must be recognised before Bearbeitbar turns it away.
    const bool reset = Gesamtsumme(r) && c == Spalte::Strang;
    if (!reset && !Bearbeitbar(c)) return;
    if (reset) {
        if (!Fragen(QStringLiteral("Möchten Sie wirklich alle Ordnungszahlen zurücksetzen?"),
                    QStringLiteral("Ordnungszahlen"), false))
            return;
        model_.Suspend_Drawing(true);
        // Empties the position numbers of all rows but leaves components and sheet numbers; cells
        // that are already empty are not written again.
        for (int32_t k = 1; k <= model_.Row_Count(); ++k)
            for (int32_t s = Spalte::Erster_OZ; s <= Spalte::Anzahl; ++s)
                if (!model_.Cell_Text(k, s).isEmpty()) Zelle_Setzen(k, s, QString());
        model_.Suspend_Drawing(false);
    } else if (Zwischensumme(r)) {
        model_.Suspend_Drawing(true);
        Zelle_Setzen(r, c, QString());
        // Covers the same rows a number typed into this subtotal would fill: upwards as far as the
        // previous subtotal, which keeps its own cell.
        for (int32_t k = r - 1; k >= 1 && !Zwischensumme(k); --k) Zelle_Setzen(k, c, QString());
        model_.Suspend_Drawing(false);
    } else if (Gesamtsumme(r)) {
        model_.Suspend_Drawing(true);
        for (int32_t k = 1; k <= model_.Row_Count(); ++k) Zelle_Setzen(k, c, QString());
        model_.Suspend_Drawing(false);
    } else {
        Zelle_Setzen(r, c, QString());
    }
    OZ_Zurückschreiben();
}

// Digits, backspace (8) and enter (13) pass in every column. Component and sheet number take
// nothing else; elsewhere a point passes too, and a comma is turned into a point, so "1,2" is
// entered as "1.2". Any other key becomes 0.
void Mengen_Seite_Modell::Taste(int32_t& key, int32_t current_column) const
{
    const bool ziffer = key >= '0' && key <= '9';
    if (key == 8 || key == 13 || ziffer) return;
    if (current_column == Spalte::Bauteil || current_column == Spalte::Blattnummer) {
        key = 0;
        return;
    }
    if (key == '.') return;
    key = key == ',' ? '.' : 0;
}

// Only ever sets cancel and never clears it, so a refusal made earlier stands. The lock it reads
// is switched by DA11_bearbeiten_Open together with the mode.
void Mengen_Seite_Modell::Bearbeiten_Beginnt(int32_t c, bool& cancel) const
{
    if (c < 1 || c > model_.Column_Count() || model_.Column(c).Locked) cancel = true;
}

// The mode decides the meaning: inside it an unlocked cell is opened for editing, outside it the
// row's section becomes the document's choice and is then opened. Summary rows, and rows whose
// section is gone from the records, do nothing outside the mode.
void Mengen_Seite_Modell::Doppelklick(int32_t r, int32_t c)
{
    if (DA11_Bearbeitung()) {
        if ((model_.Edit_Allowed() || model_.Edit_On_Key()) && c >= 1 && c <= model_.Column_Count() &&
            !model_.Column(c).Locked)
            d_.fenster->Zelle_Bearbeiten(r, c);
        return;
    }
    int32_t i = 0, j = 0;
    if (!Abschnitt(r, i, j)) return;
    if (!hier::Haltung_Von(Daten(), i, j)) return;
    d_.dokument->Ändern(Haltungswahl({i, j}));
    d_.fenster->Haltung_Öffnen(i, j);
}

void Mengen_Seite_Modell::Zellen_Knopf(int32_t r, int32_t c)
{
    const Projekt* p = Daten();
    if (!p) return;
    const QString datei = p->Parameter.D83_Datei;
    const QString titel = QStringLiteral("D83-Referenz-Datei");
    if (Str_Trim(datei).isEmpty()) {
        Melden(Msg::OK + Msg::Information, QStringLiteral(" Sie haben noch keine D83-Referenz-Datei gewählt!"), titel);
        return;
    }
    if (!File_Exists(datei)) {
        Melden(Msg::OK + Msg::Information,
               QStringLiteral(" Die D83-Referenz-Datei\r\n\r\n '") + datei +
                   QStringLiteral("'\r\n\r\n kann nicht gefunden werden!"),
               titel);
        return;
    }
    if (r < 1 || r > model_.Row_Count()) return;
    // The key, not the row number, is carried across the picker, and the mode and the column are
    // tested again after it.
    const QString zeile = model_.Row_Key(r);
    const QString oz = d_.fenster->Position_Wählen(model_.Cell_Text(r, c));
    if (oz.isEmpty()) return;
    // The picker took the keys: the cell's editor may have closed meanwhile
    // (and the list may have been filled anew). The number goes into the cell
    // whose button was pressed, found again by its row, as a typed number
    // would; an editor still open gives way to it.
    d_.fenster->Bearbeitung_Abbrechen();
    r = model_.Find_Row(zeile);
    if (r < 1 || !DA11_Bearbeitung() || !Bearbeitbar(c)) return;
    model_.Set_Cell_Text(r, c, oz);
    // Taking the same way as a typed number means that a number picked in a summary row is spread
    // over its group and the records are checked.
    Zelle_Bearbeitet(r, c);
}

void Mengen_Seite_Modell::Maustaste(int32_t r, int32_t c, int32_t b, int32_t s)
{
    if (!d_.grids) return;
    Grid_Registry& g = *d_.grids;
    g.Grid_Export_Title = QStringLiteral("Berechnungsergebnisse");
    if (b != 2) return;
    int32_t i = 0, j = 0;
    const bool abschnitt = Abschnitt(r, i, j);
    // The menu object is kept between openings, so all entries are shown again before those that
    // do not suit this row are hidden.
    menü_.Show_Entries(1, 12, true);
    if (Grid_Menu_Entry* e = menü_.Find(QStringLiteral("sev_Menü_Standard_save"))) e->Visible = false;
    if (Grid_Menu_Entry* e = menü_.Find(QStringLiteral("sev_Menü_bearbeiten"))) e->Visible = abschnitt;
    if (Grid_Menu_Entry* e = menü_.Find(QStringLiteral("sev_Trenn3_5"))) e->Visible = abschnitt;
    // Emptied beforehand so that an action left over from an earlier menu is not carried out again
    // when nothing is chosen this time.
    g.Grid_Popup_Action.clear();
    g.Grid_Action(model_, b, s, menü_);
    const QString aktion = g.Grid_Popup_Action;
    if (aktion == QLatin1String("btn_Spalten_ausblenden")) {
        if (DA11_Bearbeitung()) DA11_bearbeiten_Open(false, true);
        g.Grid_Popup_Action.clear();
    } else if (aktion == QLatin1String("btn_Spalte_ausblenden")) {
        // Position number columns cannot be hidden singly: the edit mode shows and hides them
        // along with their quantity columns.
        if (c < 1 || c > model_.Column_Count() || model_.Column(c).Key.contains(QLatin1String("_OZ"))) return;
        g.Grid_Hide_Column(model_, c);
        if (DA11_Bearbeitung()) DA11_bearbeiten_Open(false, true);
    } else if (aktion == QLatin1String("User_save")) {
        Liste_User_Save();
        DA11_bearbeiten_Open(false, true);
    } else if (aktion == QLatin1String("User_load")) {
        // A loaded view brings its own visible columns and positions. The mode is applied
        // afterwards whether it is on or off, so that the number columns sit beside their
        // quantities or disappear.
        Liste_User_Load(false);
        DA11_bearbeiten_Open(false, true);
    } else if (aktion == QLatin1String("Standard_load")) {
        Liste_Standard_Load();
        DA11_bearbeiten_Open(false, true);
    } else if (aktion == QLatin1String("bearbeiten")) {
        Doppelklick(r, c);
    }
}

// The grid may ask at every mouse move; tip and zeigen are set only when the pointer has reached
// another column than last time, and are otherwise left as the caller passed them.
void Mengen_Seite_Modell::Kopf_Tooltip(int32_t c, QString& tip, bool& zeigen)
{
    if (c == tooltip_spalte_ || c < 1 || c > model_.Column_Count()) return;
    tooltip_spalte_ = c;
    tip = Get_Column_Tooltip(model_.Column(c).Key);
    zeigen = true;
}

void Mengen_Seite_Modell::Zellen_Tooltip(int32_t r, int32_t c)
{
    if (r < 1 || r > model_.Row_Count() || c < 1 || c > model_.Column_Count()) return;
    // A tip already there stays, since it may be the reason for an error or the edit mode's own
    // tip. Check_Geändert empties the tip outside the mode, and the column's text is then fetched
    // here.
    if (!model_.Cell_Tooltip(r, c).isEmpty()) return;
    model_.Set_Cell_Tooltip(r, c, Get_Column_Tooltip(model_.Column(c).Key));
}

QString Mengen_Seite_Modell::Status_Text() const
{
    return Str_Value(model_.Current_Row()) + QStringLiteral(" von ") + Str_Value(model_.Row_Count());
}

void Mengen_Seite_Modell::Zeile_Gewechselt() { d_.fenster->Status_Setzen(Status_Text()); }

void Mengen_Seite_Modell::Werkzeug(const QString& key, int32_t button)
{
    const auto is = [&](const char* k) { return key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; };
    // The second mouse button has a meaning on one tool only: on the one that loads the standard
    // view it saves the current view as the standard, after a question preselected to no.
    if (button == 2) {
        if (is("Standard_load") && Fragen(QStringLiteral("Möchten Sie die aktuelle Ansicht und Anordnung der Liste "
                                                         "wirklich als Standard-Ansicht speichern?"),
                                          QStringLiteral("Standard-Ansicht"), false))
            Liste_Standard_Save();
        return;
    }
    if (button != 1) return;
    if (is("DN_Spalten")) {
        if (d_.grids) d_.grids->Grid_Select_Columns(model_);
        if (DA11_Bearbeitung()) DA11_bearbeiten_Open(false, true);
    } else if (is("Standard_load")) {
        if (Fragen(QStringLiteral(
                       "Möchten Sie die Ansicht und Anordnung der Liste auf die Standard-Ansicht zurücksetzen?"),
                   QStringLiteral("Standard-Ansicht"), true)) {
            Liste_Standard_Load();
            DA11_bearbeiten_Open(false, true);
        }
    } else if (is("User_load")) {
        if (Fragen(
                QStringLiteral(
                    "Möchten Sie die Ansicht und Anordnung der Liste auf die Benutzer-Standard-Ansicht zurücksetzen?"),
                QStringLiteral("Benutzer-Standard-Ansicht"), true)) {
            Liste_User_Load(false);
            DA11_bearbeiten_Open(false, true);
        }
    } else if (is("User_save")) {
        if (Fragen(QStringLiteral("Möchten Sie die aktuelle Ansicht und Anordnung der Liste wirklich als "
                                  "Benutzer-Standard-Ansicht speichern?"),
                   QStringLiteral("Benutzer-Standard-Ansicht"), false))
            Liste_User_Save();
    } else if (is("DA11-Bearbeitung")) {
        // The mode is read from the tool's pressed state, so the toolbar must already have
        // switched it when this is called.
        DA11_bearbeiten_Open(false, true);
    }
}

void Mengen_Seite_Modell::Alle_Markieren_Klick()
{
    // Successive clicks alternate between ticking and unticking, whatever single ticks were
    // changed in between, because the choice depends on this flag and not on the rows.
    sel_all_zweiter_ = !sel_all_zweiter_;
    const bool markieren = !sel_all_zweiter_;
    const Projekt* p = Daten();
    std::vector<Haltung_Ort> orte;
    model_.Suspend_Drawing(true);
    for (int32_t r = 1; r <= model_.Row_Count(); ++r) {
        int32_t i = 0, j = 0;
        if (!Abschnitt(r, i, j)) continue;
        const Haltung_Daten* h = hier::Haltung_Von(p, i, j);
        if (p && !h) continue;
        if (h) orte.push_back({i, j});
        const Mengen_Zeile* z = Listenzeile(r);
        // An inactive line's boxes stay off: its sections count for nothing
        // in the sums, the total protocol and the export.
        if (!z || z->aktiv_Gesperrt) continue;
        Listenzeile_Ändern(r, [markieren](Mengen_Zeile& zeile) { zeile.Aktiv = markieren; });
        model_.Set_Cell_Checked(r, Spalte::aktiv, markieren);
    }
    model_.Suspend_Drawing(false);
    // Repainting is put off until the document has its edit as well, so the grid is drawn once at
    // the end.
    Summen_Neu(true);
    if (d_.dokument) {
        d_.dokument->Ändern(Aktiv_Änderung(std::move(orte), markieren));
    }
    model_.Repaint();
}

// ---------------------------------------------------------------- DA11 edit mode

bool Mengen_Seite_Modell::DA11_Bearbeitung() const
{
    // The pressed tool is the only place where the mode is kept; there is no second flag that
    // could disagree with it.
    return Coolbar_Get_Value(leiste_, QStringLiteral("DA11-Bearbeitung"));
}

// Changes the pressed state only. Columns, locks and marks follow when DA11_bearbeiten_Open or
// Laden runs next.
void Mengen_Seite_Modell::DA11_Werkzeug_Setzen(bool gedrückt)
{
    Coolbar_Set_Value(leiste_, QStringLiteral("DA11-Bearbeitung"), gedrückt);
}

// Brings columns, locks and cell marks into line with the tool's state, and may be called again in
// the same state after columns were moved or hidden. Is_Button adds what a single user action
// needs: freezing the grid, the window's notice and returning to the current row. not_Update
// leaves the repaint to the caller.
void Mengen_Seite_Modell::DA11_bearbeiten_Open(bool not_Update, bool Is_Button)
{
    if (Is_Button) {
        if (d_.grids) d_.grids->Grid_Freeze(model_);
        d_.fenster->Hinweis(true);
    }
    const QString zeile = Is_Button && model_.Current_Row() >= 1 ? model_.Row_Key(model_.Current_Row()) : QString();
    model_.Suspend_Drawing(true);
    const int32_t n = model_.Row_Count();
    if (DA11_Bearbeitung()) {
        for (int32_t c = 1; c <= model_.Column_Count(); ++c) {
            const QString& key = model_.Column(c).Key;
            if (!hier::Ist_OZ_Schlüssel(key)) continue;
            // Dropping "_OZ" gives the quantity this number belongs to. If that column is hidden
            // or does not exist, the number column is hidden as well.
            const int32_t menge = model_.Column_Index(key.left(key.size() - 3));
            if (menge > 0 && model_.Column(menge).Visible) {
                model_.Set_Column_Fore_Color(c, hier::Farbe_Rahmen);
                // With the quantity at position 3 and the number at 10, the target is 4. With the
                // number at 1 and the quantity at 5, the target would be 6, but taking the number
                // out moves the quantity to 4, so 5 is the right place.
                const int32_t ziel = model_.Column_Position(menge) + 1;
                if (model_.Column_Position(c) != ziel) {
                    // Moving a column shifts those behind it: put it beside its quantity.
                    model_.Set_Column_Position(c, model_.Column_Position(c) < ziel ? ziel - 1 : ziel);
                }
                model_.Set_Column_Visible(c, true);
                model_.Column(c).Locked = false;
            } else {
                model_.Set_Column_Visible(c, false);
            }
        }
        for (int32_t c : {Spalte::Bauteil, Spalte::Blattnummer}) {
            model_.Set_Column_Bold(c, true);
            model_.Set_Column_Fore_Color(c, hier::Farbe_Rahmen);
            model_.Column(c).Locked = false;
            for (int32_t r = 1; r <= n; ++r) {
                model_.Set_Cell_Fore_Color(r, c, hier::Farbe_Rahmen);
                model_.Set_Cell_Bold(r, c, true);
            }
        }
        DN_set_OZ(not_Update);
    } else {
        for (int32_t c = 1; c <= model_.Column_Count(); ++c) {
            if (!hier::Ist_OZ_Schlüssel(model_.Column(c).Key)) continue;
            model_.Set_Column_Visible(c, false);
            model_.Column(c).Locked = true;
        }
        // The cells take the colours of the list rows they show.
        const int32_t zeilen = Liste_Gezeigt() ? std::min(n, static_cast<int32_t>(liste_->Zeilen.size())) : 0;
        // Takes back the bold type and frame colour of the mode. When the grid is out of step with
        // the list, zeilen is 0 and only the column settings change, since no list row can be
        // relied on for a cell's colours.
        for (int32_t c : {Spalte::Bauteil, Spalte::Blattnummer}) {
            model_.Column(c).Locked = true;
            model_.Set_Column_Bold(c, false);
            model_.Set_Column_Fore_Color(c, Farbe_Normal);
            for (int32_t r = 1; r <= zeilen; ++r) {
                const Mengen_Zeile& z = liste_->Zeilen[static_cast<std::size_t>(r - 1)];
                model_.Set_Cell_Fore_Color(r, c, z.Textfarbe);
                model_.Set_Cell_Bold(r, c, z.Fett);
            }
        }
    }
    if (Is_Button && !zeile.isEmpty()) {
        const int32_t w = model_.Find_Row(zeile);
        if (w > 0) model_.Set_Current_Row(w);
    }
    model_.Suspend_Drawing(false);
    if (!not_Update) model_.Repaint();
    if (Is_Button) {
        if (d_.grids) d_.grids->Grid_Unfreeze(model_);
        d_.fenster->Hinweis(false);
    }
}

// Sets every property in both cases, so a corrected number loses the mark, colour and reason of
// its earlier error. An error is shown only for an active section; the cell then falls back to the
// row's own back colour and the mode's tip.
void Mengen_Seite_Modell::Zelle_Formatieren(int32_t r, int32_t c, const QString& fehler, bool aktiv, Farbe zeile)
{
    model_.Set_Cell_Fore_Color(r, c, hier::Farbe_Rahmen);
    model_.Set_Cell_Bold(r, c, true);
    model_.Set_Cell_Error(r, c, aktiv && !fehler.isEmpty());
    if (aktiv && !fehler.isEmpty()) {
        model_.Set_Cell_Back_Color(r, c, Farbe_Blatt_Fehler);
        model_.Set_Cell_Tooltip(r, c, fehler);
    } else {
        model_.Set_Cell_Back_Color(r, c, zeile);
        model_.Set_Cell_Tooltip(r, c, OZ_Tooltip);
    }
}

// Copies sheet number, component and position numbers from the records into grid and list and
// renews their marks. Only section rows that are still in the records are touched. What was typed
// but not taken over by DN_get_OZ is overwritten.
void Mengen_Seite_Modell::DN_set_OZ(bool not_Update)
{
    const Projekt* p = Daten();
    if (!p) return;
    const bool modus = DA11_Bearbeitung();
    model_.Suspend_Drawing(true);
    const int32_t n = model_.Row_Count();
    for (int32_t r = 1; r <= n; ++r) {
        int32_t i = 0, j = 0;
        if (!Abschnitt(r, i, j)) continue;
        const Haltung_Daten* h = hier::Haltung_Von(p, i, j);
        if (!h) continue;
        // Both the section and its line must be active for errors to be marked.
        const bool aktiv = h->aktiv != 0 && p->Strang(i).aktiv != 0;
        const Mengen_Zeile* z = Listenzeile(r);
        // The row's own back colour, the colour of its unmarked cells.
        const Farbe zeile = model_.Cell(r, Spalte::aktiv).Back;
        // A cell that shows the record's text on screen and in the list
        // keeps it; a number typed into the grid alone reaches the list too.
        QString puffer;
        // Writes when either side differs. Comparing with the grid alone would miss a list row
        // that never received a typed number, because the cell would already look right.
        const auto setzen = [&](int32_t c, const QString& text) {
            if (Zellentext(r, c, puffer) != text || (z && z->Zelle(c) != text)) Zelle_Setzen(r, c, text);
        };
        setzen(Spalte::Blattnummer, Str_Value(h->Blattnummer));
        Zelle_Formatieren(r, Spalte::Blattnummer, h->Blattnummer_Fehler, aktiv, zeile);
        // The list row keeps the sheet number's error as well, under the same condition as the
        // cell's mark.
        Listenzeile_Ändern(
            r, [&](Mengen_Zeile& zeile) { zeile.Blatt_Fehler = aktiv ? h->Blattnummer_Fehler : QString(); });
        if (!modus) model_.Set_Cell_Bold(r, Spalte::Blattnummer, false);
        setzen(Spalte::Bauteil, Str_Value(h->Bauteil));
        for (int k = 1; k <= Haltung_Daten::OZ_Anzahl; ++k) {
            // Number k, counted from 1, lies in column Erster_OZ + k - 1, so the first one is in
            // Erster_OZ itself. DN_get_OZ reads with the same formula.
            const int32_t c = Spalte::Erster_OZ + k - 1;
            setzen(c, h->OZ(k));
            Zelle_Formatieren(r, c, h->OZ_Fehler(k), aktiv, zeile);
        }
    }
    model_.Suspend_Drawing(false);
    // The section page shows the current section again: its sheet and
    // component fields match the list.
    d_.dokument->Haltung_Melden();
    if (!not_Update) model_.Repaint();
}

// The text of cell (r, c); a text cell's own text is read without a copy.
const QString& Mengen_Seite_Modell::Zellentext(int32_t r, int32_t c, QString& puffer) const
{
    // A cell holding only a value has no text of its own, so the formatted one is put into puffer.
    // The returned reference lasts only until the cell changes or puffer is used again, so compare
    // or copy it at once.
    const Grid_Cell& cell = model_.Cell(r, c);
    if (!(cell.Flags & Grid_Cell::Has_Value) || (cell.Flags & Grid_Cell::Has_Text)) return cell.Text;
    puffer = model_.Cell_Text(r, c);
    return puffer;
}

void Mengen_Seite_Modell::DN_get_OZ()
{
    const Projekt* p = Daten();
    if (!p || p->Strang_Anzahl() < 1) return;
    // The cells typed in the edit mode become one edit of the sections'
    // numbers; the edit marks the project modified when one differed.
    std::vector<Positionsnummern> werte;
    const int32_t n = model_.Row_Count();
    for (int32_t r = 1; r <= n; ++r) {
        int32_t i = 0, j = 0;
        if (!Abschnitt(r, i, j)) continue;
        const Haltung_Daten* h = hier::Haltung_Von(p, i, j);
        if (!h) continue;
        // Only what differs from the record is entered here, and a section without any difference
        // is not passed on.
        Positionsnummern w{{i, j}, {}, {}, {}};
        bool gefunden = false;
        QString puffer;
        // Reading a number passes over blanks around it: no trimmed copy.
        const double bauteil = std::nearbyint(Str_Val(Zellentext(r, Spalte::Bauteil, puffer)));
        // The range is tested on the double before the cast, because converting a value outside
        // the integer's range is undefined.
        if (bauteil >= INT32_MIN && bauteil <= INT32_MAX && static_cast<int32_t>(bauteil) != h->Bauteil) {
            w.Bauteil = static_cast<int32_t>(bauteil);
            gefunden = true;
        }
        // A sheet number beyond 16 bits cannot be stored: the record keeps its own.
        const double blatt = std::nearbyint(Str_Val(Zellentext(r, Spalte::Blattnummer, puffer)));
        // A typed 70000 lies above 32767 and is not taken over; DN_set_OZ then puts the record's
        // number back into the cell.
        if (blatt >= INT16_MIN && blatt <= INT16_MAX && static_cast<int16_t>(blatt) != h->Blattnummer) {
            w.Blattnummer = static_cast<int16_t>(blatt);
            gefunden = true;
        }
        for (int k = 1; k <= Haltung_Daten::OZ_Anzahl; ++k) {
            const QString& text = Zellentext(r, Spalte::Erster_OZ + k - 1, puffer);
            // Mostly nothing was typed there: the cell shows the record's number.
            if (text == h->OZ(k) && (text.isEmpty() || (text.front() != u' ' && text.back() != u' '))) continue;
            // Blanks around a number are no change: " 01.02" is trimmed, equals the record's
            // "01.02" and is skipped, while DN_set_OZ restores the cell without the blank.
            QString oz = Str_Trim(text);
            if (oz == h->OZ(k)) continue;
            w.OZ[static_cast<std::size_t>(k - 1)] = std::move(oz);
            gefunden = true;
        }
        if (gefunden) werte.push_back(std::move(w));
    }
    d_.dokument->Ändern(Positionsnummern_Änderung(std::move(werte)));
}

// The order is fixed: the typed cells go into the records, the check then works on those records,
// and its error texts are shown by the last step. Showing first would overwrite what was typed.
void Mengen_Seite_Modell::OZ_Zurückschreiben()
{
    const Projekt* p = Daten();
    if (!p) return;
    DN_get_OZ();
    const DA11_Prüfung_Ergebnis e = d_.dokument->Ändern(DA11_Prüfung());
    if (e.Maske_Unbrauchbar && d_.messages) Maske_Unbrauchbar_Melden(*d_.messages, p->Parameter.DA11_OZ_Maske);
    DN_set_OZ(false);
}

// ---------------------------------------------------------------- list views

QString Mengen_Seite_Modell::User_Lst() const { return Add_Backslash(d_.path_user) + QStringLiteral("Standard.lst"); }

// The path comes from the project, so without one the message about the missing file appears, with
// an empty name. The view's columns may not suit the edit mode; the callers apply it again
// afterwards.
void Mengen_Seite_Modell::Liste_Standard_Load()
{
    const Projekt* p = Daten();
    const QString datei = p ? p->Path_Standard_Lst : QString();
    if (!datei.isEmpty() && File_Exists(datei)) {
        if (d_.grids) d_.grids->Grid_Load_View(model_, datei, true, false);
        return;
    }
    Melden(Msg::OK + Msg::Kritisch,
           QStringLiteral("Die Standard-Listen-Definition '") + datei + QStringLiteral("' kann nicht gefunden werden!"),
           QStringLiteral("Standard-Definition"));
}

void Mengen_Seite_Modell::Liste_Standard_Save()
{
    const Projekt* p = Daten();
    const QString datei = p ? p->Path_Standard_Lst : QString();
    // Without a path or a grid registry nothing is written and nothing is said.
    if (datei.isEmpty() || !d_.grids) return;
    // Written beside and renamed over the old view: a failed write leaves it
    // whole, and only a written view is reported as saved.
    if (!d_.grids->Grid_Save_View(model_, datei, true)) return;
    Melden(Msg::OK + Msg::Information,
           QStringLiteral("Die Standard-Ansicht '") + datei + QStringLiteral("' wurde gespeichert!"),
           QStringLiteral("Standard-Ansicht"));
}

void Mengen_Seite_Modell::Liste_User_Save()
{
    // An empty user folder ends the call, since User_Lst would otherwise give a path outside any
    // user's folder.
    if (!d_.grids || d_.path_user.isEmpty()) return;
    d_.grids->Grid_Save_View(model_, User_Lst(), true);
}

// A user without a view of their own first gets a copy of the standard one, which is then loaded
// as theirs. The file is looked for again after copying, so a failed copy ends in the message,
// unless quiet suppresses it.
void Mengen_Seite_Modell::Liste_User_Load(bool quiet)
{
    const QString datei = User_Lst();
    const Projekt* p = Daten();
    const QString standard = p ? p->Path_Standard_Lst : QString();
    if (!d_.path_user.isEmpty() && !File_Exists(datei) && !standard.isEmpty() && File_Exists(standard))
        Safe_Copy(standard, datei);
    if (!d_.path_user.isEmpty() && File_Exists(datei)) {
        if (d_.grids) d_.grids->Grid_Load_View(model_, datei, true, false);
        return;
    }
    if (!quiet)
        Melden(Msg::OK + Msg::Kritisch,
               QStringLiteral("Die Benutzer-Listen-Definition '") + datei +
                   QStringLiteral("' kann nicht gefunden werden!"),
               QStringLiteral("Benutzer-Definition"));
}
