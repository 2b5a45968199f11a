#include "print/Druck_Dialog_Modell.h"

#include "common/Message.h"
#include "common/Rueckmeldung.h"
#include "common/Str.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <future>
#include <mutex>

namespace {

const QString Datei_Port = QStringLiteral("FILE:");

// Halves to the even neighbour.
int32_t Gerade_Runden(double v)
{
    if (!std::isfinite(v)) return 0;
    v = std::clamp(v, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(std::nearbyint(v));
}

// Trailing blanks removed.
QString Ohne_Endblanks(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && s[e - 1] == u' ') --e;
    return s.left(e);
}

// The whole number a text begins with (0 when it begins with no digit),
// held at the bounds of 64 bits.
int64_t Anfangszahl(const QString& s)
{
    int64_t v = 0;
    for (const QChar c : s) {
        if (c < u'0' || c > u'9') break;
        if (v > (std::numeric_limits<int64_t>::max() - 9) / 10) return std::numeric_limits<int64_t>::max();
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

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

// A paper extent packed as the driver gives it: a zero side takes the
// other's value when one is positive; mm rounded to two decimals.
void Ausdehnung(int16_t breite, int16_t länge, float& b_mm, float& l_mm)
{
    if (breite > 0 || länge > 0) {
        if (breite == 0) breite = länge;
        if (länge == 0) länge = breite;
    }
    b_mm = float(std::round(breite / 10.0 * 100) / 100);
    l_mm = float(std::round(länge / 10.0 * 100) / 100);
}

}  // namespace

// ---- the worker ------------------------------------------------------------------

struct Druck_Dialog_Modell::Lauf {
    // The composer's feedback: pages written, and the cancel.
    class Kanal final : public Rückmeldung {
    public:
        explicit Kanal(Lauf& l) : l_(l) {}
        void Set_Progress(int64_t done, int64_t) override
        {
            l_.geschrieben.store(int32_t(done));
            if (l_.melden) l_.melden();
        }
        void Set_Status(const QString&) override {}
        bool Cancel_Requested() override { return l_.abbrechen.load(); }

    private:
        Lauf& l_;
    };
    // What the composer has to tell waits until it has ended.
    class Sammler final : public Message_Service {
    public:
        QString Ask(int32_t style, const QString& prompt, const QString& title) override
        {
            meldungen.push_back({style, prompt, title, QString()});
            return Message_Default_Answer(style);
        }
        std::vector<Scripted_Messages::Eintrag> meldungen;
    };

    Druck_Auftrag auftrag;
    Referenz_Geraet geraet;
    bool grau = false;
    std::atomic<bool> abbrechen{false};
    std::atomic<bool> fertig{false};
    std::atomic<int32_t> geschrieben{0};
    Druck_Ergebnis ergebnis;
    Sammler sammler;
    Kanal kanal{*this};
    std::function<void()> melden;
    std::future<void> ende;
    bool übernommen = false;
    bool erste_gezeigt = false;

    void Starten(Arbeits_Faden& faden)
    {
        auftrag.EMF_Reference_DC = &geraet;
        auftrag.messages = &sammler;
        auftrag.rückmeldung = &kanal;
        ende = faden.Geben([this] {
            Compose_Print_Pages(auftrag, grau, ergebnis);
            if (!abbrechen.load()) geschrieben.store(ergebnis.Seiten_Anzahl);
            fertig.store(true);
            if (melden) melden();
        });
    }
    void Warten()
    {
        if (ende.valid()) ende.wait();
    }
    void Abbrechen()
    {
        abbrechen.store(true);
        Warten();
    }
    ~Lauf() { Abbrechen(); }
};

Druck_Dialog_Modell::Druck_Dialog_Modell(Druck_Zustand& zustand, Drucker_Dienst& drucker, Message_Service& messages,
                                         QString standard_ordner)
    : z_(zustand), drucker_(drucker), messages_(messages)
{
    dd_.Standard_Ordner = std::move(standard_ordner);
    // The definition file is saved after every change: the dialog's thread
    // hands the bytes over and goes on.
    dd_.Im_Hintergrund_Schreiben();
}

Druck_Dialog_Modell::~Druck_Dialog_Modell() { Lauf_Beenden(); }

void Druck_Dialog_Modell::Plot()
{
    if (Show_Sim_Plot) Show_Sim_Plot();
}

// ---- life cycle ------------------------------------------------------------------

void Druck_Dialog_Modell::Fields_From_Definition()
{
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
        DM_Aktuell = DM_Puffer = dd_.DD_Liste.front().DM;
        Check_Orientierung();
        Sichere_DD();
    }
    Anzeige.Überschriften_Enabled =
        z_.Druck_Art != Druck_Arten::Haltungsbezeichnungen && z_.Druck_Art != Druck_Arten::Schichten_Aufbau;
    const Druck_Kopf_Daten& k = z_.Druck_Kopf_Dialog;
    Anzeige.Text = {Ohne_Endblanks(k.Text1), Ohne_Endblanks(k.Text2), Ohne_Endblanks(k.Text3),
                    Ohne_Endblanks(k.Text4)};
    Anzeige.Flag = {k.Text1_Flag, k.Text2_Flag, k.Text3_Flag, k.Text4_Flag, k.Line_Flag};
    Set_Druck_Anzeige(true);
}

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
    Lauf_Abschließen();
    if (!z_.Dialog_Result.isEmpty()) Copies_LostFocus(Anzeige.Copies);
    Sichere_DD();
}

// ---- the printer side --------------------------------------------------------------

bool Druck_Dialog_Modell::Get_Printer()
{
    if (dd_.DD_Liste.empty() || !drucker_.Öffnen(Drucker_Name)) return false;
    DM_Aktuell = DM_Puffer = dd_.DD_Liste.front().DM;
    for (const Drucker_Eintrag& e : drucker_.Drucker())
        if (e.Name == Drucker_Name && e.Port == Drucker_Port) {
            Drucker_Treiber = e.Treiber;
            break;
        }
    z_.Print_Device_Name = Drucker_Name;
    z_.Print_Port = Drucker_Port;
    const Drucker_Fähigkeiten f = drucker_.Fähigkeiten(Drucker_Name, Drucker_Port, DM_Aktuell);
    Max_Kopien = f.Max_Kopien;
    Ausdehnung(f.Min_Breite, f.Min_Länge, Min_Format_Breite, Min_Format_Hoehe);
    Ausdehnung(f.Max_Breite, f.Max_Länge, Max_Format_Breite, Max_Format_Hoehe);
    if (f.Quelle_Nummern.empty()) {
        Quelle_Anzahl = 0;
        Quelle_Nummern.clear();
        Quelle_Namen = {QStringLiteral("keine Angaben")};
    } else {
        Quelle_Anzahl = int32_t(f.Quelle_Nummern.size());
        Quelle_Nummern = f.Quelle_Nummern;
        Quelle_Namen = f.Quelle_Namen;
        Quelle_Namen.resize(Quelle_Nummern.size());
    }
    Get_Paper();
    if (f.Auflösungen.empty()) {
        Get_Standard_Resulutions();
    } else {
        Aufloesung_Anzahl = int32_t(f.Auflösungen.size());
        Aufloesungen = f.Auflösungen;
    }
    Get_Farbmodi();
    return true;
}

void Druck_Dialog_Modell::Get_Paper()
{
    const Drucker_Fähigkeiten f = drucker_.Fähigkeiten(Drucker_Name, Drucker_Port, DM_Bytes());
    Papier_Nummern = f.Papier_Nummern;
    Papier_Namen = f.Papier_Namen;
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
        Dialog_DM = erster.Fester_Teil();
        Dialog_DM.Set16(feld, kandidat);
        DM_Bytes probe = erster;
        probe.Fester_Teil_Setzen(Dialog_DM);
        drucker_.Block_Mischen(Drucker_Name, probe, zweiter);
        Dialog_DM = zweiter.Fester_Teil();
        if (Dialog_DM.Get16(feld) == kandidat) angenommen.push_back(kandidat);
    }
    return angenommen;
}

void Druck_Dialog_Modell::Get_Farbmodi()
{
    Farbmodi = Proben(DM_Feld::Color, {0, 1, 2});
    Farbmodus_Anzahl = int32_t(Farbmodi.size());
}

void Druck_Dialog_Modell::Get_Standard_Resulutions()
{
    Aufloesungen.clear();
    for (const int16_t q : Proben(DM_Feld::Print_Quality, {-1, -2, -3, -4})) Aufloesungen.emplace_back(q, 0);
    Aufloesung_Anzahl = int32_t(Aufloesungen.size());
}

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
    if (r != 0) DM_Aktuell = DM_Puffer;
    Sichere_DD();
    Set_Druck_Anzeige(neu_komponieren);
    return true;
}

void Druck_Dialog_Modell::Check_Orientierung()
{
    if (z_.DD_Orientierung != 1 && z_.DD_Orientierung != 2) return;
    Get_dm();
    Dialog_DM.Set16(DM_Feld::Orientation, z_.DD_Orientierung);
    Set_dm(false);
}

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

const std::optional<Drucker_Kontext>& Druck_Dialog_Modell::Create_Printer_hdc()
{
    if (dd_.DD_Liste.empty())
        z_.Printer_hDC.reset();
    else
        z_.Printer_hDC = drucker_.Kontext(Drucker_Treiber, Drucker_Name, DM_Aktuell);
    return z_.Printer_hDC;
}

void Druck_Dialog_Modell::Set_Druck_Anzeige(bool neu_komponieren)
{
    Druck_Anzeige& a = Anzeige;
    a.Aktiv = false;
    const DM_Bytes dm = DM_Aktuell.Fester_Teil();
    z_.Druck_DM = dm;
    Create_Printer_hdc();

    a.Drucker = a.Drucker_Tip = Drucker_Name;
    a.Port = a.Port_Tip = Drucker_Port;
    if (Max_Kopien < 2) {
        a.max_Copies = QStringLiteral("[1]");
        a.Copies_Enabled = false;
    } else {
        a.max_Copies = QStringLiteral("[1-") + QString::number(Max_Kopien) + QStringLiteral("]");
        a.Copies_Enabled = true;
    }
    a.Copies = dm.dmCopies();
    a.Copies_Max = Max_Kopien;
    if (dm.dmOrientation() == 1) a.Orientierung = 0;
    if (dm.dmOrientation() == 2) a.Orientierung = 1;

    a.Bin_Tip.clear();
    for (int32_t i = 0; i < Quelle_Anzahl && i < int32_t(Quelle_Nummern.size()); ++i)
        if (Quelle_Nummern[size_t(i)] == dm.dmDefaultSource()) {
            a.Bin = Quelle_Namen[size_t(i)];
            break;
        }
    if (Quelle_Anzahl < 2) {
        if (!Quelle_Namen.empty()) a.Bin = Quelle_Namen.front();
        a.Bin_Liste = false;
    } else {
        a.Bin_Liste = true;
    }
    a.Bin_Tip = a.Bin;

    const bool schwarzweiß = std::any_of(Farbmodi.begin(), Farbmodi.end(), [](int16_t f) { return f == 0 || f == 1; });
    const bool farbe = std::find(Farbmodi.begin(), Farbmodi.end(), int16_t(2)) != Farbmodi.end();
    if (schwarzweiß && farbe) {
        if (dm.dmColor() == 0 || dm.dmColor() == 1) a.Color = 1;
        if (dm.dmColor() == 2) a.Color = 0;
    } else {
        a.Color = farbe ? 0 : 1;
    }

    a.Paper_Tip.clear();
    a.Paper_Enabled = true;
    for (int32_t i = 0; i < Papier_Anzahl; ++i)
        if (Papier_Nummern[size_t(i)] == dm.dmPaperSize()) {
            a.Paper = Papier_Namen[size_t(i)];
            break;
        }
    if (Papier_Anzahl < 2) {
        if (Papier_Anzahl == 1) a.Paper = Papier_Namen.front();
        a.Paper_Liste = false;
    } else {
        a.Paper_Liste = true;
    }
    a.Paper_Tip = a.Paper;

    const int16_t q = dm.dmPrintQuality();
    if (q >= 1 || (q >= -4 && q <= -1)) a.Qualität = Qualität_Text(q);
    a.Qualität_Liste = Aufloesung_Anzahl >= 2;

    if (z_.Print_Port == Datei_Port) {
        a.In_Datei_Enabled = false;
        z_.Print_To_File = -1;
    } else {
        a.In_Datei_Enabled = true;
    }
    a.In_Datei = z_.Print_To_File != 0 ? 1 : 0;
    a.umgekehrte_Ausgabe = z_.Print_Reverse != 0 ? 1 : 0;
    a.R_links = Str_Value(z_.Druck_Rand_Links);
    a.R_rechts = Str_Value(z_.Druck_Rand_Rechts);
    a.R_oben = Str_Value(z_.Druck_Rand_Oben);
    a.R_unten = Str_Value(z_.Druck_Rand_Unten);

    Drucker_Geometrie& g = z_.Geometrie;
    if (z_.Printer_hDC) {
        z_.Printable_Height_Units = z_.Printer_hDC->Vertres;
        z_.Printable_Width_Units = z_.Printer_hDC->Horzres;
        z_.Printable_Height_MM = z_.Printer_hDC->Vertsize;
        z_.Printable_Width_MM = z_.Printer_hDC->Horzsize;
        Get_Page_Offsets(&z_.Printer_hDC->angaben, g);
    } else {
        Get_Page_Offsets(nullptr, g);
    }
    z_.Ausgabe_Links = std::max(z_.Druck_Rand_Links, g.Offset_Left_MM);
    z_.Ausgabe_Rechts = g.Paper_Width_MM - std::max(z_.Druck_Rand_Rechts, g.Offset_Right_MM);
    z_.Ausgabe_Oben = std::max(z_.Druck_Rand_Oben, g.Offset_Top_MM);
    z_.Ausgabe_Unten = g.Paper_Height_MM - std::max(z_.Druck_Rand_Unten, g.Offset_Bottom_MM);

    a.Ausgabegröße = QStringLiteral("Papiergröße: ") + Str_Format_Dec(g.Paper_Width_MM, 1) + QStringLiteral(" x ") +
                     Str_Format_Dec(g.Paper_Height_MM, 1) + QStringLiteral(" mm");
    a.akt_Druckbereich = QStringLiteral("akt. Druckbereich: ") + Str_Format_Dec(z_.Printable_Width_MM, 2) +
                         QStringLiteral(" x ") + Str_Format_Dec(z_.Printable_Height_MM, 2);
    if (Max_Format_Breite > 0 && Min_Format_Breite > 0) {
        float b = Max_Format_Breite, h = Max_Format_Hoehe;
        if (a.Orientierung != 0) std::swap(b, h);
        a.max_Bereich = QStringLiteral("max. Druckbereich: ") + Str_Format_Dec(b, 2) + QStringLiteral(" x ") +
                        Str_Format_Dec(h, 2);
        a.max_Bereich_Tip = QStringLiteral("Maximaler Cruckbereich des gewählten Druckers");
    } else {
        a.max_Bereich = QStringLiteral("max. Druckbereich: keine Angaben");
        a.max_Bereich_Tip.clear();
    }
    a.Ausgabebereich = QStringLiteral("Ausgabebereich: ") + Str_Format_Dec(z_.Ausgabe_Rechts - z_.Ausgabe_Links, 2) +
                       QStringLiteral(" x ") + Str_Format_Dec(z_.Ausgabe_Unten - z_.Ausgabe_Oben, 2);

    if (neu_komponieren && z_.Printer_hDC) Komposition_Starten();
    a.Seitenanzahl = QStringLiteral("Seitenanzahl: ") + Str_Value(z_.Anzahl_Seiten);
    a.Aktiv = true;
}

// ---- composition -------------------------------------------------------------------

void Druck_Dialog_Modell::Komposition_Starten()
{
    Druck_Auftrag auftrag = Auftrag ? Auftrag() : Druck_Auftrag();
    auftrag.Druck_Art = z_.Druck_Art;
    auftrag.Druckbereich_Links = z_.Ausgabe_Links;
    auftrag.Druckbereich_Oben = z_.Ausgabe_Oben;
    auftrag.Druckbereich_Rechts = z_.Ausgabe_Rechts;
    auftrag.Druckbereich_Unten = z_.Ausgabe_Unten;
    auftrag.Druck_Kopf_Dialog = z_.Druck_Kopf_Dialog;
    auftrag.Drucker_Name = z_.Printer_hDC->Gerät;
    const bool grau = Anzeige.Color == 1;

    const Druck_Kopf_Daten& k = z_.Druck_Kopf_Dialog;
    const QStringList teile = {QString::number(z_.Druck_Art),
                               Str_Value(z_.Ausgabe_Links),
                               Str_Value(z_.Ausgabe_Oben),
                               Str_Value(z_.Ausgabe_Rechts),
                               Str_Value(z_.Ausgabe_Unten),
                               k.Text1,
                               k.Text2,
                               k.Text3,
                               k.Text4,
                               QString::number(k.Text1_Flag),
                               QString::number(k.Text2_Flag),
                               QString::number(k.Text3_Flag),
                               QString::number(k.Text4_Flag),
                               QString::number(k.Line_Flag),
                               z_.Printer_hDC->Gerät,
                               QString::number(z_.Printer_hDC->geraet.dpi),
                               QString::number(grau),
                               auftrag.Path_Temp,
                               QString::number(auftrag.Prozess_Id)};
    const QString schlüssel = teile.join(QChar(0));
    // The page files already hold this job (or are being written for it).
    if (schlüssel == komponiert_schlüssel_ && (!lauf_ || !lauf_->abbrechen.load())) return;

    Lauf_Beenden();
    Lauf_Abschließen();
    z_.Path_Temp = auftrag.Path_Temp;
    z_.Prozess_Id = auftrag.Prozess_Id;
    z_.Grau = grau;
    komponiert_schlüssel_ = schlüssel;
    if (z_.Ausgabe_Rechts - z_.Ausgabe_Links <= 0 || z_.Ausgabe_Unten - z_.Ausgabe_Oben <= 0) {
        // Margins that leave no room would end in a page that cannot be
        // made, or in no page at all without a word.
        if (!auftrag.Path_Temp.isEmpty()) Seiten_Dateien_Löschen(auftrag.Path_Temp, auftrag.Prozess_Id);
        z_.Anzahl_Seiten = 0;
        z_.Akt_Seite = 0;
        Show_Message(messages_, Msg::Ausruf,
                     QStringLiteral("Bei diesen Rändern bleibt auf dem Papier kein Platz für die Ausgabe.\r\n\r\n"
                                    "Bitte verkleinern Sie die Ränder!"),
                     QStringLiteral("Ränder"));
        Plot();
        return;
    }

    lauf_ = std::make_unique<Lauf>();
    lauf_->auftrag = std::move(auftrag);
    lauf_->geraet = z_.Printer_hDC->geraet;
    lauf_->grau = grau;
    lauf_->melden = Bei_Fortschritt;
    ++kompositionen_;
    z_.Anzahl_Seiten = 0;
    Anzeige.Banner = true;
    Anzeige.Banner_Text = QStringLiteral("Die Druck-Vorschau für '") + z_.Printer_hDC->Gerät +
                          QStringLiteral("'wird erzeugt. Bitte warten...");
    if (!Faden) {
        if (!eigener_faden_) eigener_faden_ = std::make_unique<Arbeits_Faden>();
        Faden = eigener_faden_.get();
    }
    lauf_->Starten(*Faden);
}

void Druck_Dialog_Modell::Lauf_Beenden()
{
    if (!lauf_ || lauf_->übernommen) return;
    if (lauf_->fertig.load()) {
        lauf_->Warten();
        return;
    }
    // The files of a run stopped halfway are no composition of the job.
    komponiert_schlüssel_.clear();
    lauf_->Abbrechen();
    lauf_->fertig.store(true);
}

bool Druck_Dialog_Modell::Komponiert() const { return lauf_ && !lauf_->fertig.load(); }

int32_t Druck_Dialog_Modell::Seiten_Geschrieben() const { return lauf_ ? lauf_->geschrieben.load() : z_.Anzahl_Seiten; }

void Druck_Dialog_Modell::Lauf_Abschließen()
{
    if (!lauf_ || lauf_->übernommen || !lauf_->fertig.load()) return;
    lauf_->Warten();
    lauf_->übernommen = true;
    const bool abgebrochen = lauf_->abbrechen.load();
    // A stopped run leaves the pages it wrote, and says so in its result.
    z_.Anzahl_Seiten = lauf_->ergebnis.Seiten_Anzahl;
    if (!abgebrochen && lauf_->ergebnis.Vorschau_Seite == 1) z_.Akt_Seite = 1;
    Anzeige.Banner = false;
    Anzeige.Seitenanzahl = QStringLiteral("Seitenanzahl: ") + Str_Value(z_.Anzahl_Seiten);
    // A run that failed has told its reasons to no one yet.
    const auto meldungen = std::move(lauf_->sammler.meldungen);
    lauf_->sammler.meldungen.clear();
    if (!abgebrochen)
        for (const auto& m : meldungen) Show_Message(messages_, m.style, m.prompt, m.title);
}

void Druck_Dialog_Modell::Fortschritt_Übernehmen()
{
    if (!lauf_ || lauf_->übernommen) return;
    if (lauf_->fertig.load()) {
        Lauf_Abschließen();
        Plot();
        return;
    }
    const int32_t n = lauf_->geschrieben.load();
    z_.Anzahl_Seiten = n;
    Anzeige.Seitenanzahl = QStringLiteral("Seitenanzahl: ") + Str_Value(n);
    if (n >= 1 && !lauf_->erste_gezeigt) {
        lauf_->erste_gezeigt = true;
        Anzeige.Banner = false;
        Plot();
    }
}

void Druck_Dialog_Modell::Komposition_Abbrechen()
{
    Lauf_Beenden();
    Lauf_Abschließen();
}

void Druck_Dialog_Modell::Warten_Auf_Ende()
{
    dd_.Schreiben_Abwarten();
    if (!lauf_ || lauf_->übernommen) return;
    lauf_->Warten();
    Lauf_Abschließen();
    Plot();
}

// ---- handlers of the printer side ------------------------------------------------------

std::vector<Listen_Eintrag> Druck_Dialog_Modell::Drucker_OpenList()
{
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
    Fields_From_Definition();
    Get_Printer();
    Check_Orientierung();
    Sichere_DD();
    Set_Druck_Anzeige(true);
}

void Druck_Dialog_Modell::Eigenschaften_Click()
{
    if (dd_.DD_Liste.empty() || !drucker_.Öffnen(Drucker_Name)) return;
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
// A list that opens only with two entries or more; item data = position.
std::vector<Listen_Eintrag> Auswahlliste(const std::vector<QString>& namen, int32_t anzahl)
{
    std::vector<Listen_Eintrag> liste;
    if (anzahl < 2) return liste;
    for (int32_t i = 0; i < anzahl && i < int32_t(namen.size()); ++i) liste.emplace_back(namen[size_t(i)], i);
    return liste;
}
}  // namespace

void Druck_Dialog_Modell::Feld_Wählen(int feld, const std::vector<int16_t>& werte, int32_t item_data, int32_t index,
                                      bool neu_komponieren)
{
    if (index < 0 || item_data < 0 || item_data >= int32_t(werte.size())) return;
    Get_dm();
    Dialog_DM.Set16(feld, werte[size_t(item_data)]);
    Set_dm(neu_komponieren);
}

std::vector<Listen_Eintrag> Druck_Dialog_Modell::Paper_OpenList() { return Auswahlliste(Papier_Namen, Papier_Anzahl); }

void Druck_Dialog_Modell::Paper_Click(int32_t item_data, int32_t index)
{
    Feld_Wählen(DM_Feld::Paper_Size, Papier_Nummern, item_data, index, true);
}

std::vector<Listen_Eintrag> Druck_Dialog_Modell::Bin_OpenList() { return Auswahlliste(Quelle_Namen, Quelle_Anzahl); }

void Druck_Dialog_Modell::Bin_Click(int32_t item_data, int32_t index)
{
    Feld_Wählen(DM_Feld::Default_Source, Quelle_Nummern, item_data, index, false);
}

void Druck_Dialog_Modell::Orientierung_Click(int16_t state)
{
    Get_dm();
    Dialog_DM.Set16(DM_Feld::Orientation, state == 1 ? 2 : 1);
    Set_dm(false);
    Set_Druck_Anzeige(true);
    Sichere_DD();
}

void Druck_Dialog_Modell::Color_Click(int16_t state)
{
    if (Aktives_Steuerelement != QStringLiteral("Color")) return;
    Get_dm();
    Dialog_DM.Set16(DM_Feld::Color, state == 1 ? 1 : 2);
    Set_dm(true);
    Plot();
}

void Druck_Dialog_Modell::Copies_LostFocus(double number)
{
    Get_dm();
    Dialog_DM.Set16(DM_Feld::Copies,
                    static_cast<int16_t>(std::clamp(Gerade_Runden(number), int32_t(INT16_MIN), int32_t(INT16_MAX))));
    Set_dm(false);
}

void Druck_Dialog_Modell::In_Datei_Click(int16_t value)
{
    if (Aktives_Steuerelement != QStringLiteral("In_Datei")) return;
    z_.Print_To_File = value;
    Anzeige.In_Datei = value != 0 ? 1 : 0;
    Sichere_DD();
}

void Druck_Dialog_Modell::Rand_LostFocus(int which, double number)
{
    float* rand[] = {&z_.Druck_Rand_Links, &z_.Druck_Rand_Rechts, &z_.Druck_Rand_Oben, &z_.Druck_Rand_Unten};
    if (which < 0 || which > 3) return;
    const auto wert = static_cast<float>(number);
    if (!std::isfinite(wert) || wert == *rand[which]) return;
    *rand[which] = wert;
    Set_Druck_Anzeige(true);
    Sichere_DD();
}

std::vector<Listen_Eintrag> Druck_Dialog_Modell::Qualität_OpenList()
{
    std::vector<Listen_Eintrag> liste;
    if (Aufloesung_Anzahl < 2) return liste;
    for (const auto& [x, y] : Aufloesungen) {
        QString text;
        if (x < 1)
            text = Qualität_Text(x).isEmpty() ? QString::number(x) : Qualität_Text(x);
        else
            text = QString::number(x) + QStringLiteral(" x ") + QString::number(y) + QStringLiteral(" dpi");
        liste.emplace_back(text, x);
    }
    return liste;
}

void Druck_Dialog_Modell::Qualität_Click(int32_t item_data, int32_t index)
{
    if (index < 0 || !Get_dm()) return;
    Dialog_DM.Set16(DM_Feld::Print_Quality, static_cast<int16_t>(item_data));
    Set_dm(false);
}

// ---- page choice and confirmation ----------------------------------------------------

void Druck_Dialog_Modell::Seitenwahl(int welche)
{
    if (auswahl_wache_) return;
    auswahl_wache_ = true;
    Anzeige.alle_Seiten = welche == 0 ? 1 : 0;
    Anzeige.aktuelle_Seite = welche == 1 ? 1 : 0;
    Anzeige.Grenzen_Seite = welche == 2 ? 1 : 0;
    Anzeige.Grenzen_Enabled = welche == 2;
    auswahl_wache_ = false;
}

void Druck_Dialog_Modell::Grenzen_KeyPress(int16_t& key_ascii)
{
    if (key_ascii == 8) return;
    if (key_ascii < 0 || key_ascii > 127 || !QStringLiteral("0123456789-,").contains(QChar(key_ascii))) key_ascii = 0;
}

std::vector<uint8_t> Druck_Dialog_Modell::Seiten_Aus_Grenzen(const QString& text, int32_t anzahl)
{
    std::vector<uint8_t> seiten(size_t(std::max(anzahl, 0)) + 1, 0);
    const QStringList stücke = Str_Trim(text).split(u',');
    for (const QString& roh : stücke) {
        const QString stück = Str_Trim(roh);
        if (stück.isEmpty()) break;
        const qsizetype strich = stück.indexOf(u'-');
        int64_t anfang = Anfangszahl(Str_Trim(strich < 0 ? stück : stück.left(strich)));
        const QString ende_text = strich < 0 ? QString() : Str_Trim(stück.mid(strich + 1).section(u'-', 0, 0));
        if (!ende_text.isEmpty()) {
            int64_t ende = Anfangszahl(ende_text);
            if (ende < anfang) std::swap(anfang, ende);
            const int64_t von = std::max<int64_t>(anfang, 1), bis = std::min<int64_t>(ende, anzahl);
            for (int64_t s = von; s <= bis; ++s) seiten[size_t(s)] = 1;
        } else if (anfang >= 1 && anfang <= anzahl) {
            seiten[size_t(anfang)] = 1;
        }
    }
    return seiten;
}

void Druck_Dialog_Modell::Drucken_Click()
{
    Warten_Auf_Ende();
    const int32_t n = z_.Anzahl_Seiten;
    z_.Druck_Seiten.assign(size_t(std::max(n, 0)) + 1, 0);
    if (Anzeige.alle_Seiten != 0) {
        for (int32_t s = 1; s <= n; ++s) z_.Druck_Seiten[size_t(s)] = 1;
    } else if (Anzeige.aktuelle_Seite != 0) {
        if (z_.Akt_Seite >= 1 && z_.Akt_Seite <= n) z_.Druck_Seiten[size_t(z_.Akt_Seite)] = 1;
    } else if (Anzeige.Grenzen_Seite != 0) {
        z_.Druck_Seiten = Seiten_Aus_Grenzen(Anzeige.Grenzen, n);
    }
    z_.Dialog_Result = QStringLiteral("drucken");
    Anzeige.Verborgen = true;
}

void Druck_Dialog_Modell::umgekehrte_Ausgabe_Click(int16_t value)
{
    if (Aktives_Steuerelement != QStringLiteral("umgekehrte_Ausgabe")) return;
    z_.Print_Reverse = value;
    Anzeige.umgekehrte_Ausgabe = value != 0 ? 1 : 0;
    Sichere_DD();
    Plot();
}

void Druck_Dialog_Modell::Anfang_Click()
{
    z_.Akt_Seite = z_.Anzahl_Seiten > 0 ? 1 : 0;
    Plot();
}

void Druck_Dialog_Modell::Ende_Click()
{
    z_.Akt_Seite = z_.Anzahl_Seiten;
    Plot();
}

void Druck_Dialog_Modell::Tab_Gewählt(int32_t seite)
{
    z_.Akt_Seite = std::clamp(seite, std::min(1, z_.Anzahl_Seiten), z_.Anzahl_Seiten);
    Plot();
}

// ---- titles ------------------------------------------------------------------------------

void Druck_Dialog_Modell::Überschriften_Click() { Anzeige.Überschriften = Anzeige.Überschriften != 0 ? 0 : 1; }

void Druck_Dialog_Modell::Text_GotFocus(int n)
{
    if (n < 1 || n > 4) return;
    text_referenz_[size_t(n - 1)] = Ohne_Endblanks(Anzeige.Text[size_t(n - 1)]);
}

QString Druck_Dialog_Modell::Text_LostFocus(int n, const QString& text)
{
    if (n < 1 || n > 4) return text;
    const QString kurz = Ohne_Endblanks(text);
    Anzeige.Text[size_t(n - 1)] = kurz;
    if (kurz != text_referenz_[size_t(n - 1)]) {
        text_referenz_[size_t(n - 1)] = kurz;
        QString* feld[] = {&z_.Druck_Kopf_Dialog.Text1, &z_.Druck_Kopf_Dialog.Text2, &z_.Druck_Kopf_Dialog.Text3,
                           &z_.Druck_Kopf_Dialog.Text4};
        *feld[n - 1] = kurz;
        Set_Druck_Anzeige(true);
    }
    return kurz;
}

namespace {
int16_t* Flag_Feld(Druck_Kopf_Daten& k, int n)
{
    int16_t* felder[] = {&k.Text1_Flag, &k.Text2_Flag, &k.Text3_Flag, &k.Text4_Flag, &k.Line_Flag};
    return n >= 1 && n <= 5 ? felder[n - 1] : nullptr;
}
QString Flag_Name(int n)
{
    return n == 5 ? QStringLiteral("Line_Flag") : QStringLiteral("Text%1_Flag").arg(n);
}
}  // namespace

void Druck_Dialog_Modell::Flag_Click(int n, int16_t value)
{
    int16_t* feld = Flag_Feld(z_.Druck_Kopf_Dialog, n);
    if (!feld || Aktives_Steuerelement != Flag_Name(n)) return;
    *feld = value != 0 ? 1 : 0;
    Anzeige.Flag[size_t(n - 1)] = *feld;
    Set_Druck_Anzeige(true);
}

void Druck_Dialog_Modell::Flag_GotFocus(int n, int16_t value)
{
    if (n < 1 || n > 3) return;
    flag_referenz_[size_t(n - 1)] = Str_Value(value);
}

void Druck_Dialog_Modell::Flag_LostFocus(int n, int16_t value)
{
    int16_t* feld = Flag_Feld(z_.Druck_Kopf_Dialog, n);
    if (!feld || n > 3) return;
    const int16_t v = value != 0 ? 1 : 0;
    if (int32_t(Str_Val(flag_referenz_[size_t(n - 1)])) == v) return;
    *feld = v;
    Anzeige.Flag[size_t(n - 1)] = v;
    // Composes only when the click's own composition did not already make
    // this job.
    Set_Druck_Anzeige(true);
}

QString Druck_Dialog_Modell::Return_Ziel(const QString& c) const
{
    static const std::pair<const char16_t*, const char16_t*> ziele[] = {
        {u"Drucker", u"Paper"}, {u"Port", u"Paper"},     {u"Paper", u"Bin"},    {u"Bin", u"Qualität"},
        {u"R_links", u"R_oben"}, {u"R_rechts", u"R_unten"}, {u"Grenzen", u"Drucken"}, {u"Text1", u"Text2"},
        {u"Text2", u"Text3"},    {u"Text4", u"Text1"}};
    if (c == QStringLiteral("Qualität")) return Anzeige.Copies_Enabled ? QStringLiteral("Copies") : QString();
    for (const auto& [von, nach] : ziele)
        if (c == QStringView(von)) return QString::fromUtf16(nach);
    return {};
}
