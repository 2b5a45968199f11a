// What the dialog's controls show of the printer and its settings, and the
// output area the margins leave on the printer's page.
#include "print/Druck_Dialog_Modell.h"

#include "common/Str.h"
#include "print/Druck_Dialog_Intern.h"
#include "print/Seiten_Drucken.h"

#include <algorithm>

namespace Druck_Dialog_Intern {

// Zero and anything below -4 give an empty text, which Qualität_OpenList takes as the sign to show
// the bare number instead. So 600 gives "600 dpi", -4 gives "Hohe Auflösung" and 0 gives nothing.
QString Qualität_Text(int32_t q)
{
    switch (q) {
    case -1: return QStringLiteral("Entwurfsauflösung");
    case -2: return QStringLiteral("Geringe Auflösung");
    case -3: return QStringLiteral("Mittlere Auflösung");
    case -4: return QStringLiteral("Hohe Auflösung");
    default: return q >= 1 ? QString::number(q) + QStringLiteral(" dpi") : QString();
    }
}

}  // namespace Druck_Dialog_Intern

namespace {
namespace hier {

const QString Datei_Port = QStringLiteral("FILE:");

// A limit of 99 shows "[1-99]"; a limit of 0 or 1 shows "[1]" and locks the field. Copies_Max
// takes the limit as it came, so it can be 0.
void Kopien_Zeigen(Druck_Anzeige& a, const DM_Bytes& dm, int32_t max_kopien)
{
    if (max_kopien < 2) {
        a.max_Copies = QStringLiteral("[1]");
        a.Copies_Enabled = false;
    } else {
        a.max_Copies = QStringLiteral("[1-") + QString::number(max_kopien) + QStringLiteral("]");
        a.Copies_Enabled = true;
    }
    a.Copies = dm.dmCopies();
    a.Copies_Max = max_kopien;
}

// The driver counts 1 for portrait and 2 for landscape, the control 0 and 1. With another value in
// the block the control keeps what it showed. Abmessungen_Zeigen reads the result, so this has to
// run before it.
void Orientierung_Zeigen(Druck_Anzeige& a, const DM_Bytes& dm)
{
    if (dm.dmOrientation() == 1) a.Orientierung = 0;
    if (dm.dmOrientation() == 2) a.Orientierung = 1;
}

void Quelle_Zeigen(Druck_Anzeige& a, const DM_Bytes& dm, const Druck_Dialog_Modell& m)
{
    a.Bin_Tip.clear();
    for (int32_t i = 0; i < m.Quelle_Anzahl && i < int32_t(m.Quelle_Nummern.size()); ++i)
        if (m.Quelle_Nummern[size_t(i)] == dm.dmDefaultSource()) {
            a.Bin = m.Quelle_Namen[size_t(i)];
            break;
        }
    // With fewer than two trays the first name is shown whatever number the block holds;
    // Get_Printer puts "keine Angaben" there when the driver names none. With two or more and no
    // match, the earlier text stays.
    if (m.Quelle_Anzahl < 2) {
        if (!m.Quelle_Namen.empty()) a.Bin = m.Quelle_Namen.front();
        a.Bin_Liste = false;
    } else {
        a.Bin_Liste = true;
    }
    a.Bin_Tip = a.Bin;
}

// A printer offering only colour, or only black and white, shows that.
void Farbe_Zeigen(Druck_Anzeige& a, const DM_Bytes& dm, const std::vector<int16_t>& farbmodi)
{
    const bool schwarzweiß = std::any_of(farbmodi.begin(), farbmodi.end(), [](int16_t f) { return f == 0 || f == 1; });
    const bool farbe = std::find(farbmodi.begin(), farbmodi.end(), int16_t(2)) != farbmodi.end();
    if (schwarzweiß && farbe) {
        if (dm.dmColor() == 0 || dm.dmColor() == 1) a.Color = 1;
        if (dm.dmColor() == 2) a.Color = 0;
    } else {
        // An empty mode list ends here too and shows 1, black and white. Komposition_Starten reads
        // the same field to decide on grey pages.
        a.Color = farbe ? 0 : 1;
    }
}

void Papier_Zeigen(Druck_Anzeige& a, const DM_Bytes& dm, const Druck_Dialog_Modell& m)
{
    a.Paper_Tip.clear();
    a.Paper_Enabled = true;
    // Get_Paper sizes names and numbers alike and takes the count from them, so one index is valid
    // for both. A paper number not in the list leaves the earlier text standing.
    for (int32_t i = 0; i < m.Papier_Anzahl; ++i)
        if (m.Papier_Nummern[size_t(i)] == dm.dmPaperSize()) {
            a.Paper = m.Papier_Namen[size_t(i)];
            break;
        }
    if (m.Papier_Anzahl < 2) {
        if (m.Papier_Anzahl == 1) a.Paper = m.Papier_Namen.front();
        a.Paper_Liste = false;
    } else {
        a.Paper_Liste = true;
    }
    a.Paper_Tip = a.Paper;
}

// A quality of 0 or below -4 has no text, and the field keeps its previous one. The list opens
// from two resolutions on.
void Qualität_Zeigen(Druck_Anzeige& a, const DM_Bytes& dm, int32_t auflösungen)
{
    const int16_t q = dm.dmPrintQuality();
    if (q >= 1 || (q >= -4 && q <= -1)) a.Qualität = Druck_Dialog_Intern::Qualität_Text(q);
    a.Qualität_Liste = auflösungen >= 2;
}

// A printer whose port is a file always prints into one.
void Ausgabe_Zeigen(Druck_Anzeige& a, Druck_Zustand& z)
{
    // This changes the print state, not just the display: the forced -1 goes into the definition
    // at the next Sichere_DD. Kopien_Anzeigen reads the switch and therefore comes later.
    if (z.Print_Port == Datei_Port) {
        a.In_Datei_Enabled = false;
        z.Print_To_File = -1;
    } else {
        a.In_Datei_Enabled = true;
    }
    a.In_Datei = z.Print_To_File != 0 ? 1 : 0;
    a.umgekehrte_Ausgabe = z.Print_Reverse != 0 ? 1 : 0;
    a.R_links = Str_Value(z.Druck_Rand_Links);
    a.R_rechts = Str_Value(z.Druck_Rand_Rechts);
    a.R_oben = Str_Value(z.Druck_Rand_Oben);
    a.R_unten = Str_Value(z.Druck_Rand_Unten);
}

// The printable area of the printer's page, and the output area inside it:
// a margin narrower than what the printer cannot reach gives way to it.
void Ausgabebereich_Rechnen(Druck_Zustand& z)
{
    Drucker_Geometrie& g = z.Geometrie;
    // Without a printer context the printable sizes keep their last values.
    if (z.Printer_hDC) {
        z.Printable_Height_Units = z.Printer_hDC->Vertres;
        z.Printable_Width_Units = z.Printer_hDC->Horzres;
        z.Printable_Height_MM = z.Printer_hDC->Vertsize;
        z.Printable_Width_MM = z.Printer_hDC->Horzsize;
        Get_Page_Offsets(&z.Printer_hDC->angaben, g);
    } else {
        Get_Page_Offsets(nullptr, g);
    }
    // All four values are distances from the paper's left or top edge. On paper 210 mm wide with
    // an unreachable strip of 4 mm, a left margin of 2 gives 4 and a right margin of 10 gives 200.
    // Wide margins can bring right below left; Komposition_Starten checks for that before it
    // starts a run.
    z.Ausgabe_Links = std::max(z.Druck_Rand_Links, g.Offset_Left_MM);
    z.Ausgabe_Rechts = g.Paper_Width_MM - std::max(z.Druck_Rand_Rechts, g.Offset_Right_MM);
    z.Ausgabe_Oben = std::max(z.Druck_Rand_Oben, g.Offset_Top_MM);
    z.Ausgabe_Unten = g.Paper_Height_MM - std::max(z.Druck_Rand_Unten, g.Offset_Bottom_MM);
}

void Abmessungen_Zeigen(Druck_Anzeige& a, const Druck_Zustand& z, const Druck_Dialog_Modell& m)
{
    const Drucker_Geometrie& g = z.Geometrie;
    a.Ausgabegröße = QStringLiteral("Papiergröße: ") + Str_Format_Dec(g.Paper_Width_MM, 1) + QStringLiteral(" x ") +
                     Str_Format_Dec(g.Paper_Height_MM, 1) + QStringLiteral(" mm");
    a.akt_Druckbereich = QStringLiteral("akt. Druckbereich: ") + Str_Format_Dec(z.Printable_Width_MM, 2) +
                         QStringLiteral(" x ") + Str_Format_Dec(z.Printable_Height_MM, 2);
    // Both widths must be positive, else the driver's limits count as not given. The largest
    // format is turned with the orientation shown: 297 x 420 reads 420 x 297 in landscape.
    if (m.Max_Format_Breite > 0 && m.Min_Format_Breite > 0) {
        float b = m.Max_Format_Breite, h = m.Max_Format_Höhe;
        if (a.Orientierung != 0) std::swap(b, h);
        a.max_Bereich =
            QStringLiteral("max. Druckbereich: ") + Str_Format_Dec(b, 2) + QStringLiteral(" x ") + Str_Format_Dec(h, 2);
        a.max_Bereich_Tip = QStringLiteral("Maximaler Cruckbereich des gewählten Druckers");
    } else {
        a.max_Bereich = QStringLiteral("max. Druckbereich: keine Angaben");
        a.max_Bereich_Tip.clear();
    }
    a.Ausgabebereich = QStringLiteral("Ausgabebereich: ") + Str_Format_Dec(z.Ausgabe_Rechts - z.Ausgabe_Links, 2) +
                       QStringLiteral(" x ") + Str_Format_Dec(z.Ausgabe_Unten - z.Ausgabe_Oben, 2);
}

}  // namespace hier
}  // namespace

// Output into a file is one document: the copies are made when it is
// printed, so the field stands at 1 and the job is one copy. The
// definition keeps the copies chosen for the printer.
void Druck_Dialog_Modell::Kopien_Anzeigen()
{
    // The copies are read from DM_Aktuell each time and only the block in z_ is overwritten, so
    // switching the file output off again brings the printer's number back.
    const bool datei = z_.Print_To_File != 0 || Ist_PDF_Drucker(Drucker_Name);
    z_.Druck_DM.Set16(DM_Feld::Copies, datei ? int16_t(1) : DM_Aktuell.dmCopies());
    hier::Kopien_Zeigen(Anzeige, z_.Druck_DM, datei ? 1 : Max_Kopien);
}

// Refills the display from DM_Aktuell and z_, with Aktiv false until all fields are set. The order
// matters: the context comes before the output area, the orientation before the dimensions, and
// the file switch before the copies.
void Druck_Dialog_Modell::Set_Druck_Anzeige(bool neu_komponieren)
{
    Druck_Anzeige& a = Anzeige;
    a.Aktiv = false;
    const DM_Bytes dm = DM_Aktuell.Fester_Teil();
    z_.Druck_DM = dm;
    Create_Printer_hdc();

    a.Drucker = a.Drucker_Tip = Drucker_Name;
    a.Port = a.Port_Tip = Drucker_Port;
    hier::Orientierung_Zeigen(a, dm);
    hier::Quelle_Zeigen(a, dm, *this);
    hier::Farbe_Zeigen(a, dm, Farbmodi);
    hier::Papier_Zeigen(a, dm, *this);
    hier::Qualität_Zeigen(a, dm, Auflösung_Anzahl);
    hier::Ausgabe_Zeigen(a, z_);
    Kopien_Anzeigen();
    hier::Ausgabebereich_Rechnen(z_);
    hier::Abmessungen_Zeigen(a, z_, *this);

    // Komposition_Starten dereferences the printer context and takes the output area from z_, so
    // it runs only with a context and after the area is worked out. It returns early when the
    // pages already fit the job.
    if (neu_komponieren && z_.Printer_hDC) Komposition_Starten();
    Seitenanzahl_Zeigen();
    a.Aktiv = true;
}
