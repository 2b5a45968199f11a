/*
 * Turns the user's choices in the print dialog into printer settings and keeps the stored
 * definition, the print state and the display in step. DM_Aktuell holds the settings in force; a
 * change is made in Dialog_DM between Get_dm and Set_dm, which passes it through the driver, saves
 * it and refreshes the display. Margins and output switches live in z_ and reach the definition
 * through Sichere_DD. The first entry of the definition list stands for the printer shown, so the
 * old printer is saved before another moves to the front. Load has to come before the handlers.
 */
#include "print/Druck_Dialog_Modell.h"

#include "common/Str.h"
#include "print/Druck_Dialog_Intern.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
namespace hier {

// Halves to the even neighbour.
int32_t Gerade_Runden(double v)
{
    // The limits are applied before the cast because converting a double outside the int32 range
    // is undefined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(v)) return 0;
    v = std::clamp(v, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(std::nearbyint(v));
}

// A paper extent packed as the driver gives it: a zero side takes the
// other's value when one is positive; mm rounded to two decimals.
void Ausdehnung(int16_t breite, int16_t länge, float& b_mm, float& l_mm)
{
    // The input is in tenths of a millimetre: 2159 gives 215.9. With width 0 and length 2970 both
    // sides become 297. Two zeros stay 0, which Abmessungen_Zeigen reports as "keine Angaben".
    if (breite > 0 || länge > 0) {
        if (breite == 0) breite = länge;
        if (länge == 0) länge = breite;
    }
    b_mm = float(std::round(breite / 10.0 * 100) / 100);
    l_mm = float(std::round(länge / 10.0 * 100) / 100);
}

}  // namespace hier
}  // namespace

// State, printer service and message service are held by reference and must outlive the model.
Druck_Dialog_Modell::Druck_Dialog_Modell(Druck_Zustand& zustand, Drucker_Dienst& drucker, Message_Service& messages,
                                         QString standard_ordner)
    : z_(zustand), drucker_(drucker), messages_(messages)
{
    dd_.Standard_Ordner = std::move(standard_ordner);
    // The definition file is saved after every change: the dialog's thread
    // hands the bytes over and goes on.
    dd_.Im_Hintergrund_Schreiben();
}

// Stops a composition still running and waits for it, since the worker writes into the Lauf object
// this model owns. Its messages are not shown any more.
Druck_Dialog_Modell::~Druck_Dialog_Modell() { Lauf_Beenden(); }

void Druck_Dialog_Modell::Plot()
{
    if (Show_Sim_Plot) Show_Sim_Plot();
}

// ---- life cycle ------------------------------------------------------------------

void Druck_Dialog_Modell::Fields_From_Definition()
{
    // The list must not be empty here. Copying comes before Get_Printer, which opens the printer
    // by Drucker_Name, and before Sichere_DD, which would otherwise write the previous printer's
    // margins and switches into this definition.
    const Druck_Definition& d = dd_.DD_Liste.front();
    Drucker_Name = DD_Name(d.Device_Name);
    Drucker_Port = DD_Name(d.Port_Name);
    z_.Drucker_Name = Drucker_Name;
    z_.Print_To_File = d.Datei_Flag;
    z_.Print_Reverse = d.Umgekehrt_Flag;
    z_.Druck_Rand_Links = d.Rand_Links;
    z_.Druck_Rand_Rechts = d.Rand_Rechts;
    z_.Druck_Rand_Oben = d.Rand_Oben;
    z_.Druck_Rand_Unten = d.Rand_Unten;
}

void Druck_Dialog_Modell::Load()
{
    kein_drucker_ = false;
    Anzeige = Druck_Anzeige();
    // Without a printer nothing is loaded; the flag leaves it to Activate to tell the user.
    if (drucker_.Drucker().empty()) {
        kein_drucker_ = true;
        return;
    }
    dd_.DD_Datei = z_.DD_Datei;
    dd_.Load_DD();
    dd_.Get_First_DD(drucker_, z_.DD_Orientierung, &messages_);
    z_.Dialog_Result.clear();
    if (!dd_.DD_Liste.empty()) {
        Fields_From_Definition();
        Get_Printer();
        // Get_Printer sets these blocks only when the printer opens. Setting them here as well
        // keeps Sichere_DD from writing a block that is not this definition's into it.
        DM_Aktuell = DM_Puffer = dd_.DD_Liste.front().DM;
        // A requested orientation refreshes the display without composing. The pages are composed
        // once, by the last call of Load, when the header fields are filled too.
        Check_Orientierung();
        Sichere_DD();
    }
    Anzeige.Überschriften_Enabled =
        z_.Druck_Art != Druck_Arten::Haltungsbezeichnungen && z_.Druck_Art != Druck_Arten::Schichten_Aufbau;
    const Druck_Kopf_Daten& k = z_.Druck_Kopf_Dialog;
    Anzeige.Text = {Str_RTrim(k.Text1), Str_RTrim(k.Text2), Str_RTrim(k.Text3), Str_RTrim(k.Text4)};
    Anzeige.Flag = {k.Text1_Flag, k.Text2_Flag, k.Text3_Flag, k.Text4_Flag, k.Line_Flag};
    Set_Druck_Anzeige(true);
}

// Tells of the missing printer once: the flag is cleared, so a later activation does nothing until
// Load sets it again.
void Druck_Dialog_Modell::Activate()
{
    if (!kein_drucker_) return;
    z_.Dialog_Result.clear();
    Show_Message(messages_, Msg::Kritisch, QStringLiteral("Es ist kein Drucker installiert!"),
                 QStringLiteral("Fehlender Drucker"));
    kein_drucker_ = false;
    Anzeige.Verborgen = true;
}

void Druck_Dialog_Modell::Unload()
{
    // Closing stops the composition; the pages written so far stay for the
    // command, which deletes them.
    if (z_.Dialog_Result.isEmpty()) Lauf_Beenden();
    // An empty Dialog_Result means the dialog was left without a command. With a command a run may
    // still be going; this call then does nothing, and Warten_Auf_Ende takes the result over
    // later.
    Lauf_Abschließen();
    if (!z_.Dialog_Result.isEmpty()) Copies_LostFocus(Anzeige.Copies);
    Sichere_DD();
}

// ---- the printer side --------------------------------------------------------------

bool Druck_Dialog_Modell::Get_Printer()
{
    // A failure leaves every field as it was, before anything of the new printer is taken.
    if (dd_.DD_Liste.empty() || !drucker_.Öffnen(Drucker_Name)) return false;
    DM_Aktuell = DM_Puffer = dd_.DD_Liste.front().DM;
    // Name and port must both match, as one name may stand at several ports. Without a match the
    // earlier driver name stays.
    for (const Drucker_Eintrag& e : drucker_.Drucker())
        if (e.Name == Drucker_Name && e.Port == Drucker_Port) {
            Drucker_Treiber = e.Treiber;
            break;
        }
    z_.Print_Device_Name = Drucker_Name;
    z_.Print_Port = Drucker_Port;
    const Drucker_Fähigkeiten f = drucker_.Fähigkeiten(Drucker_Name, Drucker_Port, DM_Aktuell);
    Max_Kopien = f.Max_Kopien;
    hier::Ausdehnung(f.Min_Breite, f.Min_Länge, Min_Format_Breite, Min_Format_Höhe);
    hier::Ausdehnung(f.Max_Breite, f.Max_Länge, Max_Format_Breite, Max_Format_Höhe);
    if (f.Quelle_Nummern.empty()) {
        Quelle_Anzahl = 0;
        Quelle_Nummern.clear();
        // The count stays 0 while one name is present, so Quelle_Zeigen has a text to show and the
        // list does not open.
        Quelle_Namen = {QStringLiteral("keine Angaben")};
    } else {
        Quelle_Anzahl = int32_t(f.Quelle_Nummern.size());
        Quelle_Nummern = f.Quelle_Nummern;
        Quelle_Namen = f.Quelle_Namen;
        // Numbers and names are read by the same index; names the driver left out become empty
        // strings.
        Quelle_Namen.resize(Quelle_Nummern.size());
    }
    Get_Paper();
    if (f.Auflösungen.empty()) {
        Get_Standard_Resulutions();
    } else {
        Auflösung_Anzahl = int32_t(f.Auflösungen.size());
        Auflösungen = f.Auflösungen;
    }
    // The probing works on DM_Aktuell and Drucker_Name, so both must already belong to this
    // printer.
    Get_Farbmodi();
    return true;
}

void Druck_Dialog_Modell::Get_Paper()
{
    const Drucker_Fähigkeiten f = drucker_.Fähigkeiten(Drucker_Name, Drucker_Port, DM_Bytes());
    Papier_Nummern = f.Papier_Nummern;
    Papier_Namen = f.Papier_Namen;
    // Papier_Zeigen reads the names up to Papier_Anzahl without a check of its own, so they must
    // be as many as the numbers.
    Papier_Namen.resize(Papier_Nummern.size());
    Papier_Anzahl = int32_t(Papier_Nummern.size());
}

std::vector<int16_t> Druck_Dialog_Modell::Proben(int feld, std::initializer_list<int16_t> kandidaten)
{
    // Each candidate goes through the driver on a scratch copy; the ones
    // it keeps are offered. DM_Aktuell is never touched.
    std::vector<int16_t> angenommen;
    const DM_Bytes erster = DM_Aktuell;
    for (const int16_t kandidat : kandidaten) {
        DM_Bytes zweiter = DM_Aktuell;
        // Dialog_DM is used as scratch space and ends up holding the driver's last answer. The
        // handlers that edit it therefore call Get_dm first.
        Dialog_DM = erster.Fester_Teil();
        Dialog_DM.Set16(feld, kandidat);
        DM_Bytes probe = erster;
        probe.Fester_Teil_Setzen(Dialog_DM);
        drucker_.Block_Mischen(Drucker_Name, probe, zweiter);
        Dialog_DM = zweiter.Fester_Teil();
        // A candidate counts when the driver returns it unchanged: if colour 2 comes back as 1, it
        // is not offered.
        if (Dialog_DM.Get16(feld) == kandidat) angenommen.push_back(kandidat);
    }
    return angenommen;
}

void Druck_Dialog_Modell::Get_Farbmodi()
{
    // 0 and 1 both count as black and white in Farbe_Zeigen, so accepting either along with 2
    // makes the printer offer both choices.
    Farbmodi = Proben(DM_Feld::Color, {0, 1, 2});
    Farbmodus_Anzahl = int32_t(Farbmodi.size());
}

void Druck_Dialog_Modell::Get_Standard_Resulutions()
{
    Auflösungen.clear();
    // The second number is 0 because a named quality has no vertical resolution; the list shows an
    // entry below 1 by its name.
    for (const int16_t q : Proben(DM_Feld::Print_Quality, {-1, -2, -3, -4})) Auflösungen.emplace_back(q, 0);
    Auflösung_Anzahl = int32_t(Auflösungen.size());
}

// Needed before each edit: Set_dm writes the whole fixed part back, so a stale Dialog_DM would
// undo other settings.
bool Druck_Dialog_Modell::Get_dm()
{
    Dialog_DM = DM_Aktuell.Fester_Teil();
    return true;
}

bool Druck_Dialog_Modell::Set_dm(bool neu_komponieren)
{
    if (dd_.DD_Liste.empty()) return false;
    DM_Aktuell.Fester_Teil_Setzen(Dialog_DM);
    // A printer that cannot be opened validates nothing: the change is
    // dropped as after a failed merge.
    const int32_t r = drucker_.Öffnen(Drucker_Name) ? drucker_.Block_Mischen(Drucker_Name, DM_Aktuell, DM_Puffer) : -1;
    // For any result but 0 the block in DM_Puffer replaces the changed one. If the printer did not
    // open, no merge has written to DM_Puffer, and what it held before comes back.
    if (r != 0) DM_Aktuell = DM_Puffer;
    Sichere_DD();
    Set_Druck_Anzeige(neu_komponieren);
    return true;
}

// Only 1 and 2 are orientations to impose; any other value leaves the definition's own. Nothing is
// composed here, because Load and Drucker_Click do so at their end.
void Druck_Dialog_Modell::Check_Orientierung()
{
    if (z_.DD_Orientierung != 1 && z_.DD_Orientierung != 2) return;
    Get_dm();
    Dialog_DM.Set16(DM_Feld::Orientation, z_.DD_Orientierung);
    Set_dm(false);
}

// Writes margins, switches and settings into the first definition, which must therefore be that of
// the printer in the fields. Name and port are not touched. Frequent calls cost little, as a save
// of an unchanged list writes nothing.
void Druck_Dialog_Modell::Sichere_DD()
{
    if (dd_.DD_Liste.empty()) return;
    Druck_Definition& d = dd_.DD_Liste.front();
    d.Datei_Flag = z_.Print_To_File;
    d.Umgekehrt_Flag = z_.Print_Reverse;
    d.Rand_Links = z_.Druck_Rand_Links;
    d.Rand_Rechts = z_.Druck_Rand_Rechts;
    d.Rand_Oben = z_.Druck_Rand_Oben;
    d.Rand_Unten = z_.Druck_Rand_Unten;
    d.DM = DM_Aktuell;
    dd_.Save_DD();
}

// Without a definition the context is emptied, and users of it have to test it before they read
// it.
const std::optional<Drucker_Kontext>& Druck_Dialog_Modell::Create_Printer_hdc()
{
    if (dd_.DD_Liste.empty())
        z_.Printer_hDC.reset();
    else
        z_.Printer_hDC = drucker_.Kontext(Drucker_Treiber, Drucker_Name, DM_Aktuell);
    return z_.Printer_hDC;
}

// ---- handlers of the printer side ------------------------------------------------------

std::vector<Listen_Eintrag> Druck_Dialog_Modell::Drucker_OpenList()
{
    // The item data is the position in the service's printer list, which Drucker_Click uses as its
    // index.
    std::vector<Listen_Eintrag> liste;
    int32_t i = 0;
    for (const Drucker_Eintrag& e : drucker_.Drucker())
        liste.emplace_back(e.Name + QStringLiteral(" (") + e.Port + QStringLiteral(")"), i++);
    return liste;
}

void Druck_Dialog_Modell::Drucker_Click(int32_t item_data, int32_t index)
{
    if (index < 0) return;
    const std::vector<Drucker_Eintrag> drucker = drucker_.Drucker();
    if (item_data < 0 || item_data >= int32_t(drucker.size())) return;
    // The outgoing printer is saved while its definition is still first; after Select_DD its
    // values would land in the new printer's entry.
    Sichere_DD();
    const Drucker_Eintrag& e = drucker[size_t(item_data)];
    if (!drucker_.Öffnen(e.Name)) {
        Show_Message(messages_, Msg::Information, QStringLiteral("Der gewählte Drucker kann nicht geöffnet werden!"),
                     QStringLiteral("Druckerfehler"));
        return;
    }
    // A printer the driver gives no settings for cannot be set up: the
    // previous printer stays.
    if (!dd_.Select_DD(drucker_, e.Name, e.Port)) return;
    // From here the order is that of Load: fields, printer, orientation, save, and one composition
    // at the end.
    Fields_From_Definition();
    Get_Printer();
    Check_Orientierung();
    Sichere_DD();
    Set_Druck_Anzeige(true);
}

void Druck_Dialog_Modell::Eigenschaften_Click()
{
    if (dd_.DD_Liste.empty() || !drucker_.Öffnen(Drucker_Name)) return;
    // Any result but 1 counts as not confirmed, and DM_Aktuell stays as it was.
    if (drucker_.Eigenschaften(Drucker_Name, DM_Aktuell, DM_Puffer) != 1) return;
    DM_Aktuell = DM_Puffer;
    Get_dm();
    Get_Paper();
    Sichere_DD();
    // The driver's dialog may change the paper or the orientation: the pages
    // follow (a dialog that changed nothing of the layout composes nothing).
    Set_Druck_Anzeige(true);
}

namespace {
namespace hier {
// A list that opens only with two entries or more; item data = position.
std::vector<Listen_Eintrag> Auswahlliste(const std::vector<QString>& namen, int32_t anzahl)
{
    std::vector<Listen_Eintrag> liste;
    if (anzahl < 2) return liste;
    for (int32_t i = 0; i < anzahl && i < int32_t(namen.size()); ++i) liste.emplace_back(namen[size_t(i)], i);
    return liste;
}
}  // namespace hier
}  // namespace

// item_data is a position in werte, not the value itself: with paper numbers {8, 9}, item 1 sets
// 9. A negative index means no entry is chosen, and a position past the end is ignored.
void Druck_Dialog_Modell::Feld_Wählen(int feld, const std::vector<int16_t>& werte, int32_t item_data, int32_t index,
                                      bool neu_komponieren)
{
    if (index < 0 || item_data < 0 || item_data >= int32_t(werte.size())) return;
    Get_dm();
    Dialog_DM.Set16(feld, werte[size_t(item_data)]);
    Set_dm(neu_komponieren);
}

std::vector<Listen_Eintrag> Druck_Dialog_Modell::Paper_OpenList()
{
    return hier::Auswahlliste(Papier_Namen, Papier_Anzahl);
}

void Druck_Dialog_Modell::Paper_Click(int32_t item_data, int32_t index)
{
    Feld_Wählen(DM_Feld::Paper_Size, Papier_Nummern, item_data, index, true);
}

std::vector<Listen_Eintrag> Druck_Dialog_Modell::Bin_OpenList()
{
    return hier::Auswahlliste(Quelle_Namen, Quelle_Anzahl);
}

void Druck_Dialog_Modell::Bin_Click(int32_t item_data, int32_t index)
{
    // The tray is no part of the key that Komposition_Starten compares, so the pages stay as they
    // are.
    Feld_Wählen(DM_Feld::Default_Source, Quelle_Nummern, item_data, index, false);
}

void Druck_Dialog_Modell::Orientierung_Click(int16_t state)
{
    Get_dm();
    // The reverse of Orientierung_Zeigen: state 1 is stored as 2, landscape, and everything else
    // as 1.
    Dialog_DM.Set16(DM_Feld::Orientation, state == 1 ? 2 : 1);
    Set_dm(false);
    Set_Druck_Anzeige(true);
    Sichere_DD();
}

void Druck_Dialog_Modell::Color_Click(int16_t state)
{
    // Counts only while this control is the active one, so a change of its value while another has
    // the focus sets nothing.
    if (Aktives_Steuerelement != QStringLiteral("Color")) return;
    Get_dm();
    Dialog_DM.Set16(DM_Feld::Color, state == 1 ? 1 : 2);
    Set_dm(true);
    Plot();
}

void Druck_Dialog_Modell::Copies_LostFocus(double number)
{
    Get_dm();
    // The field has 16 bits: 40000 is held at 32767 instead of wrapping to a negative number, and
    // 2.5 becomes 2.
    Dialog_DM.Set16(DM_Feld::Copies, static_cast<int16_t>(std::clamp(hier::Gerade_Runden(number), int32_t(INT16_MIN),
                                                                     int32_t(INT16_MAX))));
    Set_dm(false);
}

void Druck_Dialog_Modell::In_Datei_Click(int16_t value)
{
    if (Aktives_Steuerelement != QStringLiteral("In_Datei")) return;
    z_.Print_To_File = value;
    Anzeige.In_Datei = value != 0 ? 1 : 0;
    // Shows 1 copy as soon as the file output is on, and the printer's own number once it is off.
    Kopien_Anzeigen();
    Sichere_DD();
}

void Druck_Dialog_Modell::Rand_LostFocus(int which, double number)
{
    // The order fixes the meaning of which: 0 left, 1 right, 2 top, 3 bottom.
    float* rand[] = {&z_.Druck_Rand_Links, &z_.Druck_Rand_Rechts, &z_.Druck_Rand_Oben, &z_.Druck_Rand_Unten};
    if (which < 0 || which > 3) return;
    // Compared as float because the margins are stored so; 12.3 as a double differs from its float
    // and would look like a change. Leaving the field with the same value thus neither composes
    // nor saves.
    const auto wert = static_cast<float>(number);
    if (!std::isfinite(wert) || wert == *rand[which]) return;
    *rand[which] = wert;
    Set_Druck_Anzeige(true);
    Sichere_DD();
}

std::vector<Listen_Eintrag> Druck_Dialog_Modell::Qualität_OpenList()
{
    std::vector<Listen_Eintrag> liste;
    if (Auflösung_Anzahl < 2) return liste;
    // The pair (600, 600) reads "600 x 600 dpi", (-4, 0) reads "Hohe Auflösung", and an unnamed
    // value such as 0 reads "0".
    for (const auto& [x, y] : Auflösungen) {
        QString text;
        if (x < 1)
            text = Druck_Dialog_Intern::Qualität_Text(x).isEmpty() ? QString::number(x)
                                                                   : Druck_Dialog_Intern::Qualität_Text(x);
        else
            text = QString::number(x) + QStringLiteral(" x ") + QString::number(y) + QStringLiteral(" dpi");
        // Unlike the other lists, the item data is the quality itself and not its position.
        liste.emplace_back(text, x);
    }
    return liste;
}

void Druck_Dialog_Modell::Qualität_Click(int32_t item_data, int32_t index)
{
    // item_data may rightly be negative here, as the named qualities are, so only the index tells
    // whether an entry was chosen.
    if (index < 0 || !Get_dm()) return;
    Dialog_DM.Set16(DM_Feld::Print_Quality, static_cast<int16_t>(item_data));
    Set_dm(false);
}

// ---- keys -------------------------------------------------------------------------------

QString Druck_Dialog_Modell::Return_Ziel(const QString& c) const
{
    static const std::pair<const char16_t*, const char16_t*> ziele[] = {
        {u"Drucker", u"Paper"},  {u"Port", u"Paper"},       {u"Paper", u"Bin"},       {u"Bin", u"Qualität"},
        {u"R_links", u"R_oben"}, {u"R_rechts", u"R_unten"}, {u"Grenzen", u"Drucken"}, {u"Text1", u"Text2"},
        {u"Text2", u"Text3"},    {u"Text4", u"Text1"}};
    // The focus goes on to the copies only while that field is enabled. An empty result means that
    // there is no target, as for a name without an entry in the table.
    if (c == QStringLiteral("Qualität")) return Anzeige.Copies_Enabled ? QStringLiteral("Copies") : QString();
    for (const auto& [von, nach] : ziele)
        if (c == QStringView(von)) return QString::fromUtf16(nach);
    return {};
}
